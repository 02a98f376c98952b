// The penalty game: a row of pictures passes the goal, and the child kicks a ball at the one that is asked for.
#pragma once

#include "games/catch/common/TargetRunner.h"
#include "kit/Letters.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"

namespace pemby::Shoot {

class Ball;

enum class GameCategory { Word_To_Pic = 0, Sound_To_Pic = 1 };

class GameManager : public Catch::SpawningRunner {
public:
    static inline Ref<GameManager> inst;

    GameCategory VelmoGameCategory = GameCategory::Word_To_Pic;
    Ref<Ball> ball;
    Ref<Text> questionTxt;
    Ref<SpriteRenderer> questionSp;
    SpritePtr speaker;
    Ref<Animator> striker;  ///< With the states "kick", "cheer" and "droop".

    void NextQuiz(int round) override;
    void QuestionSound() { Catch::Say(RoundWord()); }

    bool Accepts(const Word& word) const { return SameLetters(word.name, RoundWord().name); }
    /// Stops the ball at a contact.
    void chackAni(bool right);
    void Correct();
    /// Allows the next shot.
    void Wrong() { SetGameState(GameState::PLAY); }

protected:
    void OnCreate() override;
    void Start() override;

private:
    Routine Spawn();

    Words listWord;    ///< What the targets carry, round and round.
    size_t tgCnt = 0;  ///< The next of them.
};

}  // namespace pemby::Shoot
