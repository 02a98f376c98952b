// The flag quiz's flow: the question, the countdown, and what follows a raised flag.
#pragma once

#include "games/quest/common/RoundStepping.h"
#include "games/quest/flag_up_down/Categories.h"
#include "platform/motion/Animator.h"

namespace pemby::FlagUpDown {

enum class GameState { READY = 0, START = 1, CHECK = 2, WAIT = 3, GAMEOVER = 4 };

/// The flag that went up; `None` when the time ran out.
enum class Hand { Left, Right, None };
enum class Reaction { Left_OK, Left_BAD, Right_OK, Right_BAD, IDLE, FAIL };

class GameManager : public Quest::RoundSteppingGame {
public:
    static inline Ref<GameManager> instance;

    /// Items are named like "apple_an". A flag says the second part, and is judged by the name of its picture.
    bool isAorAN = false;
    GameState GS = GameState::READY;
    GameCategory GCTG = GameCategory::Word_To_Pic;
    LetterStyle VelmoLetterStyle = LetterStyle::ToUpper;

    Ref<GameObject> timeCloud;  ///< Its first child is the text of the ticks that are left.
    Ref<Animator> _playAnimator;
    ClipPtr aoSound;  ///< The flag bearer's sigh.
    ClipPtr countSound;

    Words anwserWord;
    Words wordSound;  ///< The articles.

    /// Asks the round's question, for the first time or again.
    void GameStart();
    void timeCloudvisible();
    void QuestCheckWordConfirm(Hand _upHand, const std::string& _userAnswer, const std::string& _adminAnswer);
    /// Drops what the round before still had coming, but for the candy of a right flag: that is given at once.
    void LeaveForNewRound();
    /// For a round that cannot be asked: its candy's place stays empty, and the game goes on as after a right flag.
    /// Through the kit's rule for a round that cannot be made.
    void PassRound(std::string_view why);

protected:
    void OnCreate() override { instance = this; }
    void Start() override;

private:
    /// One more than the first number that the cloud shows.
    static constexpr int kCountFrom = 4;

    void AppConfig();
    void StartTimer();
    void CheckLimitTime();
    void AnitypePlayControll(Reaction _type);
    void IsSoundPlay(bool value, Hand _pos);
    void aoFailSound();
    void correctSound();
    void wrongSound();
    void DelayCandyCall();
    void DelayFailCall();
    void NextQuestWaitFor();
    void EndGame();

    bool isCandy = false;          ///< False once the last candy has been given.
    int MyLifeCount = 10'000'000;  ///< A time-out takes one.
    int countDown = kCountFrom;
};

}  // namespace pemby::FlagUpDown
