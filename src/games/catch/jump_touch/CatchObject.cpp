#include "games/catch/jump_touch/CatchObject.h"

#include "games/catch/jump_touch/DinoController.h"
#include "games/catch/jump_touch/GameManager.h"
#include "games/catch/jump_touch/UIManager.h"
#include "kit/Deal.h"
#include "kit/Letters.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Log.h"

namespace pemby::JumpTouch {
namespace {

using namespace Catch;

/// How often a picture is drawn by chance although the answer is due.
constexpr float kChanceShare = 0.3f;
/// PHONICS_IMAGE ends with this many words left, so that there is always a choice.
constexpr int kWordsLeftOver = 2;

GameManager& Game() {
    return *GameManager::inst;
}

/// Whether the lists hold a letter with which a word begins.
bool HasInitialAmongLetters(const Word& word) {
    return FindLetter(Game().phonicsInfo, FirstLetter(word.name)) != nullptr;
}

/// Whether the question of `word` can be shown, and a picture or letter that answers it.
bool CanAsk(const Word& word) {
    const GameManager& game = Game();
    switch (game.task()) {
        case Task::FindPicture:
            return game.studyType != StudyType::SHADOW_IMAGE || FindWord(game.shadowInfo, word.name) != nullptr;
        case Task::FindLetter:
            return FindLetter(game.phonicsInfo, LetterAt(word.name, game.CheckedLetter())) != nullptr;
        default: return true;
    }
}

/// A word that the lists cannot ask goes by, and the stream brings the next.
void PassOverWhatCannotBeAsked() {
    GameManager& game = Game();
    for (; game.quizNum < game.WordCount() && !CanAsk(game.wordInfo[size_t(game.quizNum)]); ++game.quizNum) {
        const std::string why = fmt::format("the letters or silhouettes of the word list cannot ask \"{}\"",
                                            game.wordInfo[size_t(game.quizNum)].name);
        RoundPass::instance->Pass(game.quizNum, bool(game.uIManager), why, {});
    }
}

bool QuestionsAreUsedUp() {
    const GameManager& game = Game();
    if (game.task() != Task::FindInitial) return game.WordCount() <= game.quizNum;
    // The extra words make a choice for the last questions, but questions of their own only while candies are left.
    const TopBarManager& candies = *TopBarManager::instance;
    return game.WordCount() <= kWordsLeftOver || candies.candyCount >= candies.candyMax() ||
           std::ranges::none_of(game.wordInfo, HasInitialAmongLetters);
}

void AskFirstInitial() {
    GameManager& game = Game();
    for (const Word& word : game.wordInfo) {
        if (const Word* letter = FindLetter(game.phonicsInfo, FirstLetter(word.name))) {
            game.quizNum = int(letter - game.phonicsInfo.data());
            return game.ShowQuestion({.text = Text::Escape(letter->name)}, *letter);
        }
    }
}

void RemoveWord(const Word& word) {
    GameManager& game = Game();
    game.wordInfo.erase(std::ranges::find(game.wordInfo, word));
    if (game.WordCount() <= kWordsLeftOver && !std::exchange(game.extraEdded, true)) {
        std::ranges::copy(game.extraInfo, std::back_inserter(game.wordInfo));
    }
}

}  // namespace

void CatchObject::OnCreate() {
    Object().Get<Collider>()->onEnter += Bind([this](Collider& other) {
        if (other.Object().GetInParent<DinoController>()) Touch();
    });
}

void CatchObject::MoveStart() {
    if (catchObjectRenderer && !catchImages.empty()) catchObjectRenderer->sprite = Random::Pick(catchImages);
    Object().Get<Rigidbody>()->velocity = {-kSpeed, 0};
    if (wordSprite) PassOverWhatCannotBeAsked();
    if (wordSprite && QuestionsAreUsedUp()) {
        Game().SetGameState(GameState::END);
        Log::Info("end");
    } else if (wordSprite) {
        ChooseContent();
    }
    StartCoroutine(wordSprite ? ScreenOut() : ScreenOutNull());
}

void CatchObject::MoveStop() {
    Object().Get<Rigidbody>()->velocity = {};
}

// By the slot that the picture is drawn in, not by the picture: a narrow one would go while the runner can still reach
// it, since the view's middle is ahead of the runner.
float CatchObject::ExitX() const {
    return Screen::View().Centre().x - wordSprite->fit.x;
}

Routine CatchObject::ScreenOut() {
    co_await Until([this] { return Object().Position().x < ExitX(); });
    Object().Destroy();
}

Routine CatchObject::ScreenOutNull() {
    co_await Until([this] { return Object().Position().x < -Screen::View().Size().x / 2; });
    Object().Destroy();
}

const Word& CatchObject::Shown() const {
    return WordAt(Game().task() == Task::FindLetter ? Game().phonicsInfo : Game().wordInfo, thisNum);
}

void CatchObject::PlaySound() {
    Say(Shown());
}

void CatchObject::ChooseContent() {
    switch (Game().task()) {
        case Task::TakeAll: ChooseUncaught(); break;
        case Task::FindPicture: ChoosePicture(); break;
        case Task::FindLetter: ChooseLetter(); break;
        case Task::FindInitial: ChooseForInitial(); break;
    }
    wordSprite->sprite = Shown().image;
}

void CatchObject::Rotate(int count) {
    thisNum = Game().rotateNum < count ? Game().rotateNum : 0;
    Game().rotateNum = thisNum + 1;
}

void CatchObject::ChooseUncaught() {
    const GameManager& game = Game();
    thisNum = game.quizNum;
    if (game.studyType == StudyType::STUDY) return;
    // Every word may have been caught when a teacher steps back, or when a list repeats a name; then any will do.
    for (int tried = 0; tried <= game.WordCount(); ++tried) {
        Rotate(game.WordCount());
        if (std::ranges::count(game.answeredList, Shown().name) == 0) break;
    }
}

void CatchObject::ChoosePicture() {
    GameManager& game = Game();
    const Word& asked = WordAt(game.wordInfo, game.quizNum);
    const bool byShadow = game.studyType == StudyType::SHADOW_IMAGE;
    if (!byShadow) {
        game.ShowQuestion({.text = Text::Escape(asked.name)}, asked);
    } else if (const Word* shadow = FindWord(game.shadowInfo, asked.name)) {
        game.ShowQuestion({.picture = shadow->image}, *shadow);
    }

    const auto isFresh = [&](int place) { return !byShadow || place != game.rotateNum; };
    game.isAnswer = !game.isAnswer && isFresh(thisNum) && Random::Range(0.0f, 1.0f) > kChanceShare;
    if (game.isAnswer) {
        thisNum = game.quizNum;
    } else {
        thisNum = Deal::IndexWhere(game.WordCount(), isFresh).value_or(game.quizNum);
        game.isQuiz = !game.isQuiz;
    }
    if (byShadow) game.rotateNum = thisNum;
}

void CatchObject::ChooseLetter() {
    GameManager& game = Game();
    if (game.studyType == StudyType::IMAGE_PHONICS) {
        game.ImgWindowSetting(game.quizNum);
    } else {
        game.BlankQuizWindowSetting(game.quizNum, true);
    }
    Rotate(int(game.phonicsInfo.size()));
}

void CatchObject::ChooseForInitial() {
    Rotate(Game().WordCount());
    AskFirstInitial();
}

void CatchObject::Touch() {
    GameManager& game = Game();
    DinoController& runner = *game.dinoController;
    if (game.gameState() != GameState::PLAY) return;
    game.SetGameState(GameState::WAIT);
    if (Contains(Object().name, "Hurdle")) {
        Object().Get<Collider>()->SetEnabled(false);
        return runner.Crash(Object());
    }
    runner.SetIsCorrect(IsRight());
    if (runner.isCorrect()) {
        Accept();
    } else {
        PlaySound();
        runner.Wrong(Object());
    }
    if (game.uIManager) game.uIManager->RoundCheck(game.quizNum);
}

bool CatchObject::IsRight() const {
    const GameManager& game = Game();
    switch (game.task()) {
        case Task::TakeAll: return true;
        // A list may hold a word twice.
        case Task::FindPicture: return Shown().name == WordAt(game.wordInfo, game.quizNum).name;
        case Task::FindLetter:
            return SameLetters(LetterAt(WordAt(game.wordInfo, game.quizNum).name, game.CheckedLetter()), Shown().name);
        case Task::FindInitial:
            return thisNum < game.WordCount() &&
                   SameLetters(FirstLetter(Shown().name), WordAt(game.phonicsInfo, game.quizNum).name);
    }
    return false;
}

void CatchObject::Accept() {
    GameManager& game = Game();
    const Word answer = game.task() == Task::FindLetter ? WordAt(game.wordInfo, game.quizNum) : Shown();
    if (effect) effect->SetActive(true);
    if (game.task() == Task::TakeAll) game.quizWindow->Show({.text = Text::Escape(answer.name)});
    if (game.task() == Task::FindLetter) game.BlankQuizWindowSetting(game.quizNum, false);
    if (game.studyType == StudyType::PRACTICE) game.answeredList.push_back(answer.name);
    if (game.studyType != StudyType::STUDY) TopBarManager::instance->GetCandy();
    // The manager holds the step: an item caught as it crosses its exit is gone before the word has been said.
    Say(answer, game.Bind([caught = Ref<GameObject>(Object())] { Resume(caught); }));
    if (game.task() == Task::FindInitial) {
        RemoveWord(answer);
    } else {
        ++game.quizNum;
    }
}

void CatchObject::Resume(const Ref<GameObject>& caught) {
    GameManager& game = Game();
    const bool takesAll = game.task() == Task::TakeAll;
    if (takesAll) game.quizWindow->Hide();
    game.SetGameState(GameState::PLAY);
    game.dinoController->SetIsCorrect(false);
    if (!takesAll) {
        game.DestroyItems();
    } else if (caught) {
        caught->Destroy();
    }
}

}  // namespace pemby::JumpTouch
