/*
 * Loads the word lists, keeps the question and sends hurdles and quiz items towards the runner.
 * Start fills and shuffles the lists and sets WAIT; after a short delay start2 wakes the runner
 * and begins the endless loop of MakeObject, which makes an item only once the state is PLAY.
 * Questions go through ShowQuestion, which shows the notice and keeps its word for QuizSound to
 * say. SetGameState is where the state changes, and END also sends the runner to the goal and
 * hides the question.
 */
#include "games/catch/jump_touch/GameManager.h"

#include "games/catch/common/StreamItem.h"
#include "games/catch/jump_touch/CatchObject.h"
#include "games/catch/jump_touch/DinoController.h"
#include "kit/AudioManager.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "platform/core/Log.h"

namespace pemby::JumpTouch {
namespace {

using namespace Catch;

constexpr float kStartDelay = 0.5f;
/// How often an item is of the same kind as the one before it.
constexpr float kSameKindShare = 0.3f;

}  // namespace

// The task decides the lists: PHONICS_IMAGE is FindInitial and loads word, phonics and extra,
// while SHADOW_IMAGE is FindPicture and loads word and shadow.
void GameManager::LoadLists() {
    wordInfo = LoadWords("word");
    if (studyType == StudyType::SHADOW_IMAGE) shadowInfo = LoadWords("shadow");
    if (task() == Task::FindLetter || task() == Task::FindInitial) phonicsInfo = LoadWords("phonics");
    if (task() == Task::FindInitial) extraInfo = LoadWords("extra");
}

void GameManager::Start() {
    LoadLists();
    // The rounds are counted from the list as loaded, before STUDY replaces it.
    RoundPass::instance->SetRounds(int(wordInfo.size()));
    if (studyType == StudyType::STUDY) {
        wordInfo = StudyList(wordInfo);
    } else {
        SetMax();
    }
    if (task() != Task::TakeAll) isQuiz = true;
    quizWindow->Object().SetActive(task() != Task::TakeAll);
    Utils::DifferRandom(wordInfo);
    if (studyType == StudyType::BLANK_PHONICS_M) MiddleNum = 1;
    SetGameState(GameState::WAIT);
    Invoke(&GameManager::start2, kStartDelay);
}

void GameManager::OnDestroy() {
    Log::Info("OnDestroy");
}

void GameManager::start2() {
    dinoController->Object().SetActive(true);
    StartCoroutine(MakeObject());
    Object().Broadcast(&IMoving::MoveStart);
}

void GameManager::SetGameState(GameState state) {
    _gameState = state;
    SendMotion(Object(), state);
    if (state != GameState::END) return;
    dinoController->GoalIn();
    quizWindow->Hide();
}

Routine GameManager::MakeObject() {
    // Read once, so a change of makeSpeed does not reach a loop that is already running.
    const float interval = makeSpeed;
    for (;;) {
        co_await Until([this] { return _gameState == GameState::PLAY; });
        const Ref<GameObject> item = Object().Instantiate(isQuiz ? quizObject : hurdleObject);
        // An item that has stood still through an answer must draw away first, or the next could not be jumped.
        const float clearX = item->Position().x - CatchObject::kSpeed * (interval - 2 * Time::kStep);
        item->Get<CatchObject>()->MoveStart();
        // A draw above 0.3 changes the kind, so about seven items in ten differ from the one
        // before.
        if (Random::Range(0.0f, 1.0f) > kSameKindShare) isQuiz = !isQuiz;
        co_await Seconds(interval);
        // An item that never halted is past clearX about two steps before the interval ends, so
        // this holds the loop only after a halt. An item destroyed or switched off ends the wait
        // at once.
        co_await Until([item, clearX] { return !item || !item->ActiveSelf() || item->Position().x <= clearX; });
    }
}

void GameManager::DestroyItems() const {
    // Picks by component, because the scrolling strips and the Pursuer are children too and must
    // stay.
    for (const CatchObject* item : Object().AllInChildren<CatchObject>()) item->Object().Destroy();
}

int GameManager::CheckedLetter() const {
    if (studyType == StudyType::BLANK_PHONICS_E) return kLastLetter;
    return studyType == StudyType::BLANK_PHONICS_M ? MiddleNum : 0;
}

void GameManager::ShowQuestion(const Notice& notice, const Word& spoken) {
    // A copy, so the word can still be said after wordInfo has been reordered or shortened.
    asked_ = spoken;
    quizWindow->Show(notice);
}

void GameManager::BlankQuizWindowSetting(int setNum, bool blank) {
    const Word& word = WordAt(wordInfo, setNum);
    if (studyType == StudyType::BLANK_PHONICS_E) return ShowLastLetter(word, blank);
    // MiddleNum is 1 in BLANK_PHONICS_M, set by Start, and otherwise keeps its initial 0, which
    // cuts at the first letter.
    const Cut name = CutAt(word.name, MiddleNum);
    ShowQuestion(blank ? Notice::Blank(word.image, name) : Notice::Filled(word.image, name), word);
}

// One text, whose unseen first letters keep a place for the picture.
void GameManager::ShowLastLetter(const Word& word, bool blank) {
    const Cut name = CutAt(word.name, kLastLetter);
    const std::string letter = Text::Escape(name.letter);
    const std::string end = blank ? fmt::format("<mark=#{}>  {} </mark>", blankBoxColor, letter)
                                  : fmt::format("<color=red>{} </color>", letter);
    ShowQuestion({.text = "<mark=#00000000><color=#00000000>imi</color></mark> " + Text::Escape(name.before) + end},
                 word);
    SpriteRenderer& picture = *quizWindow->quizWindowSprite;
    picture.sprite = word.image;
    picture.Object().localPosition.x += picture.fit.x / 2;
}

void GameManager::ImgWindowSetting(int setNum) {
    const Word& word = WordAt(wordInfo, setNum);
    ShowQuestion({.picture = word.image}, word);
}

void GameManager::QuizSound() {
    Log::Info("QuizSound");
    AudioManager::Instance->PlayMultiAudio((task() == Task::TakeAll ? WordAt(wordInfo, quizNum) : asked_).audio, 1);
}

}  // namespace pemby::JumpTouch
