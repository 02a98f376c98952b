/*
 * Judges the picked rockets and leads a solved round to its reward. A right piece is praised, and
 * after its sound the quest manager moves the rocket; once both columns have theirs, that side
 * calls ConfirmSound. The cheer, the candy and the departure follow, and the question's exit calls
 * NextRound. A wrong piece ends in FailGameContiune, which opens picks again.
 */
#include "games/quest/word_puzzle_match/GameManager.h"

#include "games/quest/word_puzzle_match/QuestManager.h"
#include "kit/Utils.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "platform/core/Strings.h"

namespace pemby::WordPuzzleMatch {
namespace {

/// Seconds from the second piece's move to the candy.
constexpr float kCheerTime = 2;

}  // namespace

void GameManager::Start() {
    StartUp(*QuestManager::instance, "_word", "phonics");
}

void GameManager::GameStart() {
    PlayerIdleAni();
    VelmoGameState = GameState::START;
}

void GameManager::QuestCheckWordConfirm(const Word& userAnswer, const Word& adminAnswer, const std::string& pickedAt) {
    if (!TakePick(userAnswer, adminAnswer, ", " + pickedAt)) return;
    position = pickedAt;
    QuestManager& quest = *QuestManager::instance;
    // Of the six position names only "TL", "CL" and "BL" contain an L.
    const bool left = Contains(position, "L");
    if (UserWord.name != QuestWord.name) {
        quest.Refuse(position);
        wrongSound();
    } else if (left ? quest.isLeftCheck() : quest.isRightCheck()) {
        // This column already has its piece, so the tap is neither praised nor refused, and picks
        // just open again.
        VelmoGameState = GameState::START;
    } else {
        quest.Praise(position);
        // The callback carries its own copy of the position, which does not depend on the member
        // that the next pick overwrites.
        correctSoundEffect->PlayRandomSoundEffect(quest.Bind([&quest, left, box = position] {
            left ? quest.LeftRocketCheckMotion(box) : quest.RightRocketCheckMotion(box);
        }));
    }
}

void GameManager::wrongSound() {
    PlayerFailAni();
    wrongSoundEffect->PlayRandomSoundEffect(Bind(&GameManager::FailGameContiune));
}

void GameManager::ConfirmSound() {
    PlayerSuccessAni();
    Utils::Invoke(Bind(&GameManager::correctSound), kCheerTime);
}

void GameManager::correctSound() {
    QuestManager::instance->OutRocketMotion();
    // NextRound reads isCandy after the departure: without a candy, and outside teacher mode, the
    // game ends there.
    if (!IsTeacherMode()) isCandy = TopBarManager::instance->GetCandy();
}

void GameManager::NextRound() {
    // The counter ignores a step past the teacher's last round.
    IsTeacherMode() || isCandy ? QuestManager::instance->_countManager->NextCount() : EndingScene();
}

void GameManager::EndingScene() {
    EndingEffect::instance->ShowEffect();
}

void GameManager::Trigger(std::string_view character, std::string_view etc) const {
    // Either figure may be absent, and the other still plays.
    if (characterPlayer) characterPlayer->SetTrigger(character);
    if (etcPlayer) etcPlayer->SetTrigger(etc);
}

}  // namespace pemby::WordPuzzleMatch
