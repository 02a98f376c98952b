// The wheel game: answers turn on a wheel, and the child sends a walker off in time to meet the right one.
#pragma once

#include "games/catch/common/TargetRunner.h"

namespace pemby::RollingObject {

class MoveManager;
class PlayerMgr;
class RotationManager;
class StageManager;

/// Only PHONICS_IMAGE and the last three have questions.
enum class StudyType {
    STUDY = 0,
    TEXT_IMAGE = 1,
    PHONICS_IMAGE = 2,
    BLANK_PHONICS = 3,
    BLANK_PHONICS_M = 4,
    IMAGE_IMAGE = 5,
    SOUND_IMAGE = 6,
    IMAGE_PHONICS_FIRST = 7
};

/// It loads its words in its start step, so it must start before its counter.
class GameManager : public Catch::TargetRunner {
public:
    static inline Ref<GameManager> inst;

    StudyType studyType = StudyType::STUDY;
    float targetSpeed = 2;   ///< The `speed` of the round's wheel.
    float speedDf = 2;       ///< The `speed` of the scroller during a walk.
    Ref<GameObject> ending;  ///< The game's own; without one, the kit celebrates.
    SpritePtr speakerImage;
    Ref<MoveManager> moveManager;
    Ref<PlayerMgr> playerMgr;

    void SetGame(int round) override;
    void NextQuiz(int round) override;
    void playQuizSound();

    /// The start button.
    void PlayClick();
    void isPauseClick();

    std::string QuestionText() const;
    /// Whether a target of that name answers the question.
    bool Accepts(const std::string& name) const;
    void chackAni(bool right);
    /// A wrong target or a hammer.
    void KnockOut();
    void Correct();
    /// Sets the stage up for another try.
    void Wrong();
    void StopChack() const;
    void objListAllDispose() const;
    void End();

protected:
    void OnCreate() override;
    void Start() override;

private:
    // Each asks the round's question, and gives the words of the wheel.
    Words AskLetter();
    Words AskPicture();
    Words AskSound();
    Words AskInitial();
    void Ask(const Word& question, SpritePtr picture);
    /// Whether the lists can seat the round's answer.
    bool CanAsk() const;
    /// Goes on to the next stage, or to the end, without a candy.
    void PassOver();

    Words wordInfoExample;
    Words phonicsInfo;
    Ref<StageManager> curStageManager;
    Ref<RotationManager> curRotationManager;
    bool isPause = false;
    GameState curGameState = GameState::READY;  ///< The state that a pause has put aside.
    bool isPlayerClick = true;                  ///< The start button is armed.
};

}  // namespace pemby::RollingObject
