/*
 * Moves one cell of a reel and answers taps on it. RollState decides the motion: a started cell
 * falls evenly, a stopped one glides to the height it was given. A cell that reaches the reel's
 * exit height removes itself and has its parent send in a new one at the top, which keeps the
 * column filled.
 */
#include "games/quest/jackpot/Roll.h"

#include "games/quest/jackpot/QuestManager.h"
#include "kit/widgets/Effects.h"

namespace pemby::_Game_Jackpot_Jackpot {
namespace {

/// The share of the way to its stop that a cell covers in a second, for each unit of its speed.
constexpr float kGlide = 0.2f;

}  // namespace

void Roll::RollStart() {
    RS = RollState::START;
    isOrder = false;
    speed = kSpinSpeed;
}

void Roll::RollStop(float height) {
    RS = RollState::STOP;
    isOrder = true;
    stopY = height;
}

void Roll::Update() {
    if (RS == RollState::READY || RS == RollState::END) return;
    float& y = Object().localPosition.y;
    // The glide covers a share of the way that is left, so it slows down near stopY. At speed 5
    // the share is 5 * 0.2 = 1 per second, or 2% in a frame of 0.02 seconds.
    y = RS == RollState::STOP ? Lerp(y, stopY, speed * kGlide * Time::Delta()) : y - speed * Time::Delta();
    if (y > _parent->ExitHeight()) return;
    Remove();
    RollEnd();
}

void Roll::Remove() {
    // END makes Update return at once, so a removed cell cannot ask for a second replacement.
    RS = RollState::END;
    Object().SetActive(false);
    Object().Destroy();
}

void Roll::RollEnd() {
    _parent->setMakeRoll(RollState::START, 0);
}

std::string Roll::returnText(const std::string& wordValue) {
    return GameManager::instance->spelling.MissingLetter(wordValue);
}

void Roll::OnRollMouseDown() {
    const GameManager& game = *GameManager::instance;
    QuestManager& quest = *QuestManager::Instance;
    const ReelMode mode = _parent->positionMode;
    const std::string& word = quest.questWord.name;
    const bool fits =
        mode == ReelMode::Quest ? orderName == word : !_parent->IsBlank() || orderName == returnText(word);

    // Nothing is judged in here. The word is said at most: for the right picture during play, or
    // for a teacher who taps a fitting cell in SET or GAMEOVER.
    if (game.GS != GameState::START || mode == ReelMode::Quest) {
        const bool reviewing = game.IsTeacherMode() && (game.GS == GameState::SET || game.GS == GameState::GAMEOVER);
        if (fits && (reviewing || game.GS == GameState::START)) quest.onQuestDown();
        return;
    }
    if (_parent->IsBlank() && fits) {
        card->text->color = RollControl::fontColor;
        background->color = RollControl::yellowColor;
        Effects::Sparkle(Object());
    } else if (_parent->IsBlank()) {
        Effects::Wiggle(Object());
    }
    if (mode == ReelMode::First) quest.onFirstDown(orderName);
    if (mode == ReelMode::Middle) quest.onMiddleDown(orderName);
    if (mode == ReelMode::Last) quest.onLastDown(orderName);
}

}  // namespace pemby::_Game_Jackpot_Jackpot
