#include "games/choice/common/Study.h"

#include <cctype>
#include <numeric>

#include "kit/AudioManager.h"
#include "kit/Deal.h"
#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/teacher/MaterialUIManager.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Strings.h"
#include "platform/motion/Tween.h"

namespace pemby::Olympics {
namespace {

/// Seconds from one box to the next.
constexpr float kBoxGap = 0.3f;

GameManager& Game() {
    return *GameManager::instance;
}

/// Lower case, without the marks around the letters: "g..." is the letter g.
std::string Plain(std::string_view name) {
    std::string plain;
    for (const char c : ToLower(name)) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ') plain += c;
    }
    return Trim(plain);
}

/// Whether `offered` is what `asked` asks for, as a child reads them: the same word, a word that begins with the
/// letter asked for or a letter that begins the word asked for, or a word that the sentence asked holds.
bool Answers(const Word& asked, const Word& offered) {
    const std::string question = Plain(asked.name);
    const std::string answer = Plain(offered.name);
    if (question.empty() || answer.empty()) return false;
    if (question.size() == 1 || answer.size() == 1) return question.front() == answer.front();
    return question == answer || (Contains(question, " ") && Contains(question, answer));
}

/// Whether an item's entry belongs to another item, in a list that has come out of step: it does not go with the
/// item's question or its entry `other` of another list, while they go together. Where no list can be told to be out
/// of step, the lists run in parallel as they should.
bool OutOfStep(const Word& entry, const Word& asked, const Word& other) {
    return Answers(asked, other) && !Answers(asked, entry) && !Answers(other, entry);
}

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    if (const std::string& launched = Instance::instance->jsonFileName; !launched.empty()) resourceJsonFile = launched;
    questions_ = Utils::LoadFromJSON(resourceJsonFile, "question");
    answers_ = Utils::LoadFromJSON(resourceJsonFile, "answer");
    words_ = Utils::LoadFromJSON(resourceJsonFile, "word");
    count->SetMaxCount(ItemCount());
}

void GameManager::Start() {
    TopBarManager::instance->SetCandyMax(ItemCount());
}

int GameManager::ItemCount() const {
    return int(std::min({questions_.size(), answers_.size(), words_.size()}));
}

const Word& GameManager::QuestionOf(int item) const {
    const Word& question = questions_.at(size_t(item));
    const Word& answer = answers_.at(size_t(item));
    const Word& word = words_.at(size_t(item));
    if (!Answers(word, answer) || Answers(question, word) || Answers(question, answer)) return question;
    const auto found = std::ranges::find_if(questions_, [&](const Word& other) { return Answers(other, word); });
    return found == questions_.end() ? word : *found;
}

const Word& GameManager::AnswerOf(int item) const {
    const Word& asked = QuestionOf(item);
    const Word& paired = PairedAnswerOf(item);
    if (Answers(asked, paired)) return paired;
    // The lists are out of step in another way: what is asked is answered by some entry of the answers or words.
    const auto goes = [&](const Word& other) { return Answers(asked, other); };
    if (const auto found = std::ranges::find_if(answers_, goes); found != answers_.end()) return *found;
    if (const auto found = std::ranges::find_if(words_, goes); found != words_.end()) return *found;
    return paired;
}

const Word& GameManager::PairedAnswerOf(int item) const {
    const Word& word = words_.at(size_t(item));
    const Word& answer = answers_.at(size_t(item));
    if (!OutOfStep(answer, questions_.at(size_t(item)), word)) return answer;
    const auto found = std::ranges::find_if(answers_, [&](const Word& other) { return Answers(word, other); });
    return found == answers_.end() ? word : *found;
}

bool GameManager::AnswersQuestionOf(int item, int other) const {
    return Answers(QuestionOf(item), AnswerOf(other));
}

const Word& GameManager::SolutionOf(int item) const {
    const Word& word = words_.at(size_t(item));
    const Word& answer = AnswerOf(item);
    return OutOfStep(word, questions_.at(size_t(item)), answer) ? answer : word;
}

void GameManager::SetGame(int round) {
    if (temp) Utils::StopAllCoroutines();
    studyManager->StudySetting(round);
}

void GameManager::OnClickPause() {
    gameState = gameState == GameState::PLAY ? GameState::REVIEW : GameState::PLAY;
}

void Example::SetExampleSetting(int item) {
    const Word& answer = Game().AnswerOf(item);
    exampleImage->sprite = answer.image;
    exampleText->text = Text::Escape(answer.name);
    exampleAudio = answer.audio;
    exampleNumber = item;
}

int Example::BoxNumber() const {
    return ParseInt(Split(Object().name, '_').at(1)).value();
}

void Example::OnEnable() {
    constexpr float kShakeTime = 0.3f;
    constexpr float kStrength = 0.1f;
    constexpr float kSwings = 3;
    Tweens::Value(*this, 1, 0, kShakeTime, [this](float left) {
        const float swing = kStrength * left * std::cos(kPi * kSwings * left);
        Object().localScale = {1 + swing, 1 - swing};
    }).SetEase(Ease::Linear);
}

void StudyManager::Start() {
    answerNumer.resize(size_t(Game().ItemCount()));
    std::iota(answerNumer.begin(), answerNumer.end(), 0);
    Utils::DifferRandom(answerNumer);
}

void StudyManager::StudySetting(int count) {
    nowAnswer = answerNumer.at(size_t(count));
    if (std::exchange(startOn, true)) {
        checkIn_ = answerCorrect_ = boxesShown_ = false;
        Utils::StopAllCoroutines();
        Utils::ActiveOff(example, 0);
        ResetAnimation();
    }
    ShowQuestion();
}

void StudyManager::CallExample() {
    if (!startOn) return;
    // No other box may answer the question too.
    const auto mayJoin = [this](int item) { return IsCandidate(item) && !Game().AnswersQuestionOf(nowAnswer, item); };
    const auto alike = [this](int a, int b) { return a == b || LookAlike(Game().AnswerOf(a), Game().AnswerOf(b)); };
    std::vector<int> items =
        Deal::Distractors(Deal::IndicesWhere(Game().ItemCount(), mayJoin), nowAnswer, kBoxes - 1, alike);
    dealtBoxes_ = int(items.size()) + 1;
    items.insert(items.begin() + Random::Range(0, dealtBoxes_), nowAnswer);
    for (size_t box = 0; box < items.size(); ++box) example.at(box)->SetExampleSetting(items[box]);
    OnDealt();
}

void StudyManager::ShowBoxes() {
    boxesShown_ = true;
    Utils::ActiveOn(std::span(example).first(size_t(dealtBoxes_)), 0, true, kBoxGap);
}

void StudyManager::QuizSound() {
    if (startOn) AudioManager::Instance->PlayEffAudio(Question().audio, 1);
}

void StudyManager::OnClickExample(const Example& box) {
    // After the right answer the app's one pending call leads to the next round, and a callback would cancel it.
    if (IsPaused() || Game().gameState != GameState::PLAY || answerCorrect_) {
        return AudioManager::Instance->PlayEffAudio(box.exampleAudio, 1);
    }
    if (checkIn_ || !boxesShown_) return;
    checkIn_ = true;
    OnBoxTaken();
    PlayThen(box.exampleAudio, 1, Bind([this, &box] { Judge(box); }));
}

void StudyManager::Judge(const Example& box) {
    selectedBox_ = box.BoxNumber();
    SetAnswerCheck(box.exampleNumber);
    Unlock();
}

void StudyManager::SetAnswerCheck(int item) {
    GameObject& box = example.at(size_t(selectedBox_))->Object();
    if (item != nowAnswer) {
        Effects::Wiggle(box);
        return Fail();
    }
    answerCorrect_ = true;
    candiesRemain_ = TopBarManager::instance->GetCandy();
    Effects::Sparkle(box);
    Success();
}

void StudyManager::AfterSuccess() {
    Unlock();
    const bool goesOn = candiesRemain_ && !Game().count->IsMax();
    if (!Game().isMatarial) return goesOn ? Game().count->NextCount() : EndGame();
    if (goesOn) AwaitTeacher();
}

void StudyManager::EndGame() {
    EndingEffect::instance->ShowEffect();
}

const Word& StudyManager::Question() const {
    return Game().QuestionOf(nowAnswer);
}

const Word& StudyManager::Solution() const {
    return Game().SolutionOf(nowAnswer);
}

bool StudyManager::SamePicture(const Word& one, const Word& other) {
    return one.image && other.image && one.image->name == other.image->name;
}

void StudyManager::Restart(Animator& animator, std::string_view state) {
    animator.Rebind();
    animator.Play(state);
}

void StudyManager::PlayThen(const ClipPtr& clip, float volume, Function finished) {
    if (!clip) return Utils::Invoke(std::move(finished), 0);
    AudioManager::Instance->PlayEffAudio(clip, volume, std::move(finished));
}

}  // namespace pemby::Olympics
