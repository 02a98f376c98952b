#include "games/choice/gameboy/GamaManager.h"

#include "games/choice/common/ExampleQuiz.h"
#include "kit/AudioManager.h"
#include "kit/Instance.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby::Gameboy {
namespace {

// Seconds.
constexpr float kIntroSoundDelay = 1.5f;
constexpr float kIntroTime = 4;
constexpr float kQuizDelay = 0.1f;
constexpr float kAfterCandy = 2.5f;

/// In the opening spin: the places that the left reel rolls, and how many more each further reel does.
constexpr int kOpeningPlaces = 7;
constexpr int kOpeningStagger = 3;

constexpr float kQuizFontSize = 36;

}  // namespace

void GamaManager::Start() {
    if (const std::string& file = Instance::instance->jsonFileName; !file.empty()) {
        wordInfo = Utils::LoadFromJSON(file, "word");
        shadow_wordInfo = Utils::LoadFromJSON(file, "_word");
    }
    // A round for each question, also where the reels' list is longer or shorter.
    const int questions = int(Questions().size());
    count->SetMaxCount(questions);
    Utils::DifferRandom(wordInfo);
    Utils::DifferRandom(shadow_wordInfo);
    listTempWord = wordInfo;
    // With more candies than rounds the game could not end.
    if (isMaterial || maxRound == -1 || maxRound > questions) maxRound = questions;
    if (!isMaterial) TopBarManager::instance->SetCandyMax(maxRound);

    Invoke(&GamaManager::GoButton, kIntroTime);
    Log::Info("intro");
    Utils::Invoke(Bind([this] { AudioManager::Instance->PlayEffAudio(introSound, 1); }), kIntroSoundDelay);
    SpinReels(kOpeningPlaces, kOpeningStagger);
}

void GamaManager::SetGameState(GameState state) {
    _gameState = state;
    for (const Ref<LayerController>& reel : reels) reel->isReady = state == GameState::PLAY;
    if (state == GameState::END) Utils::Invoke(Bind(&GamaManager::End), kAfterCandy);
}

bool GamaManager::Spinning() const {
    return std::ranges::any_of(reels, [](const Ref<LayerController>& reel) { return reel->isIntro; });
}

const Words& GamaManager::Questions() const {
    return Rules().asks == Asks::SecondPicture ? shadow_wordInfo : wordInfo;
}

const Word& GamaManager::QuizWord() const {
    return Questions().at(size_t(round));
}

std::string GamaManager::QuizAnswer() const {
    return Rules().lineUp == LineUp::Halves ? ReplaceAll(QuizWord().name, "/", "") : QuizWord().name;
}

void GamaManager::GoButton() {
    if (_gameState != GameState::READY && _gameState != GameState::WAIT) return;
    SetGameState(GameState::PLAY);
    count->SetCount(1);
}

void GamaManager::SetGame(int receivedRound) {
    if (_gameState == GameState::READY || Spinning()) return;
    round = receivedRound;
    // A teacher may move on before the last question's reels have been dealt.
    Utils::Invoke(nullptr, 0);
    for (const Ref<LayerController>& reel : reels) reel->Reset(layerPosition->Position());
    gameboy->listMatchObject.clear();
    quizText->style.fontSize = kQuizFontSize;
    quizText->Object().SetActive(false);
    quizSprite->Object().SetActive(false);
    introImage->SetActive(false);
    Invoke(&GamaManager::SetQuiz, kQuizDelay);
}

void GamaManager::SetQuiz() {
    const Word& quiz = QuizWord();
    // The reels have the word, but a line-up of it may still not make it, as four letters on three reels.
    if (GameBoyObject::Read(Words(reels.size(), quiz), Rules().lineUp) != QuizAnswer()) {
        const Function end = Bind([this] { SetGameState(GameState::END); });
        return RoundPass::instance->Pass(round, isMaterial,
                                         fmt::format("no line-up of the reels makes \"{}\"", quiz.name),
                                         {.clear = quizWindow->Bind([this] { quizWindow->SetActive(false); }),
                                          .next = Bind([this, end] { count->IsMax() ? end() : count->NextCount(); }),
                                          .end = end});
    }
    quizWindow->SetActive(true);
    SetGameState(GameState::PLAY);
    quizSprite->sprite = quiz.image;
    quizText->text = Text::Escape(quiz.name);
    (Rules().asks == Asks::Name ? quizText->Object() : quizSprite->Object()).SetActive(true);
    Choice::Say(quiz, Bind(&GamaManager::DealReels));
    Log::Info("Quiz : {}", quiz.name);
}

void GamaManager::SayQuizAgain() {
    if (_gameState == GameState::PLAY && !Questions().empty()) Choice::Say(QuizWord());
}

void GamaManager::ShuffleFor(const LayerController& reel, const std::vector<std::string>& firstWords) {
    Utils::DifferRandom(listTempWord);
    const bool byHalves = reel.matchPosition == MatchPosition::RIGHT && Contains(listTempWord.at(0).name, "/");
    // Once round at the most: when all words are alike, or end alike, none will do.
    for (size_t tries = 0; tries < listTempWord.size(); ++tries) {
        const std::string& first = listTempWord.front().name;
        if (byHalves) {
            const std::string candidate = JoinHalves(firstWords.front(), first);
            Log::Info("{}{}", tries == 0 ? "" : "retry - ", candidate);
            if (!SameLetters(candidate, QuizAnswer())) return;
        } else if (std::ranges::none_of(firstWords,
                                        [&](const std::string& name) { return SameLetters(name, first); })) {
            return;
        }
        std::ranges::rotate(listTempWord, listTempWord.begin() + 1);
    }
}

void GamaManager::DealReels() {
    // A question from a second list that is out of step with the first may be a word that the reels lack.
    if (!FindLetter(listTempWord, QuizWord().name)) listTempWord.push_back(QuizWord());
    // A reel of a single item would stop with it below the window: with two, it comes round.
    const int copies = listTempWord.size() == 1 ? 2 : 1;
    std::vector<std::string> firstWords;
    for (const Ref<LayerController>& reel : reels) {
        ShuffleFor(*reel, firstWords);
        for (int copy = 0; copy < copies; ++copy) {
            for (const Word& word : listTempWord) reel->Append(word);
        }
        firstWords.push_back(listTempWord.front().name);
    }
    // That brings each reel's first item into the window.
    const int items = int(listTempWord.size()) * copies;
    SpinReels(items - 1, items);
}

void GamaManager::SpinReels(int firstPlaces, int furtherPlaces) {
    for (int i = 0; const Ref<LayerController>& reel : reels) reel->Spin(firstPlaces + furtherPlaces * i++);
    gameboy->isIntro = true;
}

void GamaManager::Succeed(const Word& word) {
    SetGameState(GameState::WAIT);
    Choice::Say(word, Bind(&GamaManager::Cheer));
    matched.Raise();
}

void GamaManager::Cheer() {
    if (isMaterial) return;
    // After a round that was passed over, the last round is not the last candy.
    if (!TopBarManager::instance->GetCandy() || count->IsMax()) return SetGameState(GameState::END);
    Utils::Invoke(count->Bind(&Count::NextCount), kAfterCandy);
}

void GamaManager::End() {
    if (!isMaterial) EndingEffect::instance->ShowEffect();
    for (const Ref<LayerController>& reel : std::exchange(reels, {})) reel->Object().Destroy();
}

}  // namespace pemby::Gameboy
