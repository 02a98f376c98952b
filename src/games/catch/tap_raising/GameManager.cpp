/*
 * Runs the flying game: it shows a question, streams boxes and obstacles across the field, and
 * judges what the flyer touches. A round starts in NextQuiz, which makes sure that a fitting box
 * can come, restarts the spawner and gives back the steering. A contact arrives from TargetObj
 * through chackAni, which freezes the field, and the sounds that follow a box end in Correct or
 * Wrong. The state ties the parts together: WAIT holds the scenery still, and objListAllDispose
 * sets PLAY again.
 */
#include "games/catch/tap_raising/GameManager.h"

#include "games/catch/common/Spelling.h"
#include "games/catch/tap_raising/PlayerMgr.h"
#include "games/catch/tap_raising/TargetObj.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/widgets/WordCard.h"
#include "platform/core/Log.h"

namespace pemby::TapRaising {
namespace {

constexpr int kBoxesPerObstacle = 3;
constexpr const char* kRed = "<color=#FF0000>";
constexpr const char* kEndRed = "</color>";

}  // namespace

void GameManager::OnCreate() {
    inst = this;
    LoadRounds();
    extraWord = Load("www");
    // The stream gets its own copy, because Correct takes words out of it while findWords and
    // SendsAnAnswer still need the full wordInfo.
    listWord = wordInfo;
    Utils::DifferRandom(listWord);
    if (Rules().secondList) wordInfoB = Load("wordB");
    Utils::DifferRandom(wordInfoB);
    if (Rules().asks != Asks::Word) phonicsInfo = Load("phonics");
}

void GameManager::NextQuiz(int /*round*/) {
    if (!SendsAnAnswer()) return PassOver();
    RestartSpawner();
    player->Release();
    ShowQuestion();
    Catch::Say(Rules().asks == Asks::Initial ? findPhonics(AskedLetter()) : Question());
}

// A word that has answered leaves the stream with every word of its name, and a second list may ask a word that the
// first lacks: then the word itself comes.
bool GameManager::SendsAnAnswer() {
    const auto answers = [this](const Word& word) { return Accepts(word); };
    if (Question().name.empty()) return false;
    // Boxes carry letters here, so the stream of words does not matter. A letter that "phonics"
    // lacks is not made up, and the round is passed over.
    if (Rules().HasBlank()) return std::ranges::any_of(phonicsInfo, answers);
    if (std::ranges::any_of(listWord, answers)) return true;
    // The loaded list still holds what earlier rounds took out of the stream, so it is searched
    // before the question itself is added.
    const auto answer = std::ranges::find_if(wordInfo, answers);
    listWord.push_back(answer != wordInfo.end() ? *answer : Question());
    return true;
}

// A teacher chooses the rounds, and steps on from one that asks nothing.
void GameManager::PassOver() {
    const Function end = Bind([this] { SetGameState(GameState::END); });
    RoundPass::instance->Pass(Round(), isMaterial, "the word list cannot ask it",
                              {.clear = Bind([this] {
                                   spawner.Stop();
                                   if (questionImg) questionImg->sprite = nullptr;
                                   blankTxt->text.clear();
                                   questionTxt->text.clear();
                               }),
                               .next = Bind([this, end] { count->IsMax() ? end() : count->NextCount(); }),
                               .end = end});
}

void GameManager::ShowQuestion() const {
    const Word& question = Question();
    const Catch::Cut cut = Catch::CutAt(question.name, Rules().Letter());
    if (questionImg) questionImg->sprite = question.image;
    if (Rules().HasBlank()) blankTxt->text = Text::Escape(cut.letter);
    switch (Rules().asks) {
        case Asks::Word: questionTxt->text = Text::Escape(question.name); break;
        case Asks::Initial: questionTxt->text = Text::Escape(cut.letter); break;
        case Asks::FirstBlank: questionTxt->text = Text::Escape(cut.after); break;
        case Asks::LastBlank:
            // The gap is drawn at the end of the text instead: "cat" shows as "ca" and the dots.
            // Hiding the panel also steers CheckQuizAnswer to its second branch.
            blankTxt->Object().Parent()->SetActive(false);
            questionTxt->text = Text::Escape(cut.before) + "<mark=#000000>....</mark>";
    }
}

void GameManager::PlayQuestionSound() {
    if (Rules().secondList) {
        Catch::Say(Question());
    } else if (Rules().HasBlank()) {
        Catch::Say(findWords(Question().name));
    } else {
        Catch::Say(findPhonics(questionTxt->Plain()));
    }
}

Word GameManager::findPhonics(std::string_view name) const {
    const Word* letter = FindLastLetter(phonicsInfo, name);
    return letter ? *letter : Word();
}

Word GameManager::findWords(std::string_view name) const {
    Log::Info("findWords {}", name);
    return Catch::LastNamed(wordInfo, name);
}

std::string GameManager::AskedLetter() const {
    return LetterAt(Question().name, Rules().Letter());
}

bool GameManager::Accepts(const Word& word) const {
    // One letter decides: the first, or the last where that one is blank. If the question is
    // "apple", a box with "ant" is right too.
    return SameLetters(LetterAt(word.name, Rules().Letter()), AskedLetter());
}

void GameManager::chackAni(bool right) {
    Log::Info("GM chackAni :{}", right);
    // The state alone would not hold the stream: the flyer's rePlay sets PLAY while the sounds may
    // still run, and no box may come before Wrong or NextQuiz restarts the spawner.
    spawner.Stop();
    SetGameState(GameState::WAIT);
    for (const Ref<GameObject>& target : targetList) target->Get<TargetObj>()->MoveStop();
    player->chackAni(right);
}

void GameManager::AnswerRight(TargetObj& box) {
    // With a first blank the box carries a letter, so the word to take out of the stream is the
    // question's.
    const std::string removeWord = Rules().asks == Asks::FirstBlank ? Question().name : box.word.name;
    // The chain may end after the box has gone, so it holds copies of the words and a Ref that is
    // tested before use.
    const Function finish = Bind([this, removeWord, object = Ref<GameObject>(box.Object())] {
        Correct(removeWord);
        if (object) objListDispose(*object);
    });
    correctSoundEffect->PlayRandomSoundEffect(Bind([this, word = box.word, finish] {
        if (Rules().HasBlank()) CheckQuizAnswer(AskedLetter());
        Catch::Say(word, finish);
    }));
}

// The chain belongs to the manager: the flyer's return may clear the box away before its word has been spoken.
void GameManager::AnswerWrong(const Word& word) {
    wrongSoundEffect->PlayRandomSoundEffect(Bind([this, word] { Catch::Say(word, Bind(&GameManager::Wrong)); }));
}

void GameManager::CheckQuizAnswer(const std::string& wordShow) {
    if (blankTxt && blankTxt->Object().Parent()->ActiveSelf()) {
        blankTxt->text = kRed + Text::Escape(wordShow) + kEndRed;
    } else if (Rules().asks == Asks::LastBlank) {
        questionTxt->text = WordText::Wrapped(RoundWord().name, Catch::kLastLetter, kRed, kEndRed);
    }
}

void GameManager::Correct(const std::string& removeWord) {
    const auto isAnswered = [&](const Word& word) { return word.name == removeWord; };
    // Duplicates go too: with two entries named "cat", `removed` is 2 and the line below is logged
    // twice.
    const size_t removed = Rules().keepsWords ? 0 : std::erase_if(listWord, isAnswered);
    for (size_t i = 0; i < removed; ++i) Log::Info("리스트에서 제거 한다.:{}", removeWord);
    Log::Info("{}  Correct :{}", removeWord, listWord.size());
    if (Reward()) player->Release();
}

void GameManager::Wrong() {
    RestartSpawner();
    PlayQuestionSound();
}

void GameManager::objListDispose(GameObject& object) {
    Log::Info("objListDispose");
    object.Destroy();
    std::erase(targetList, Ref<GameObject>(object));
}

void GameManager::objListAllDispose() {
    Log::Info("objListAllDispose");
    // The list is emptied before the targets are destroyed, so nothing that runs meanwhile can
    // find them in it.
    for (const Ref<GameObject>& target : std::exchange(targetList, {})) target->Destroy();
    SetGameState(GameState::PLAY);
}

void GameManager::RestartSpawner() {
    // Two streams at once would double the boxes and share the same counters.
    spawner.Stop();
    spawner = StartCoroutine(Spawn());
}

// Clears the field, then sends three boxes and an obstacle in turn. The counters are members, so a
// restart after two boxes goes on with the third.
Routine GameManager::Spawn() {
    objListAllDispose();
    for (;;) {
        co_await Until([this] { return gameState() == GameState::PLAY; });
        Catch::TopUp(listWord, extraWord, _num);
        obstacleNum < kBoxesPerObstacle ? SendBox() : SendObstacle();
        co_await Seconds(SendingGap());
    }
}

// Walks the source in a circle: from 0, a list of three gives the entries 1, 2, 0. If `num` is 4
// and the list has shrunk to two, it goes back to 0.
void GameManager::SendBox() {
    const Words& source = Rules().HasBlank() ? phonicsInfo : listWord;
    // Counted even when there is nothing to send, so that the obstacle's turn still comes.
    ++obstacleNum;
    if (source.empty()) return;
    // The list may have shrunk below `num` since the last box.
    num = num + 1 < source.size() ? num + 1 : 0;
    Send(targetObj).setWord(source.at(num));
}

void GameManager::SendObstacle() {
    obstacleNum = 0;
    // `nNum` starts at 0, so obstacleObj2 comes first, and then the two alternate.
    Send(nNum == 1 ? obstacleObj1 : obstacleObj2).setObjType(Catch::ObjType::Obstacle);
    nNum = 1 - nNum;
}

// The target joins targetList at once, so that a freeze or a clearing reaches it. The callers then
// give it its word or type.
TargetObj& GameManager::Send(const Template& kind) {
    TargetObj& target = *Object().Instantiate(kind).Get<TargetObj>();
    target.MoveStart();
    targetList.emplace_back(target.Object());
    return target;
}

}  // namespace pemby::TapRaising
