// The answer tiles that float down a lane, and the spawner that sends them.
#pragma once

#include "games/quest/moving_jump/Categories.h"
#include "kit/Word.h"
#include "kit/widgets/WordCard.h"

namespace pemby::Moving_jump {

void ShowWord(const WordCard& card, const Word& word, Form form);

/// One tile.
class AnswerArea : public Component {
public:
    Word _me;
    float speed = 3;                        ///< Units a second, downwards.
    std::vector<Ref<GameObject>> answerBg;  ///< One of them is shown.
    Ref<WordCard> face;

    /// For the stage `value`, whose word number `count` it carries.
    void setConfig(int value, int count);
    void OnAnswerClick();
    void ResetLoop() { Object().Destroy(); }

protected:
    void Update() override;

private:
    int roundIndex = 0;
};

/// Sends the examples down its lane in turn, until the scene ends.
class AnswerManager : public Component {
public:
    Template _answerArea;  ///< One tile, with an `AnswerArea`.

    /// Starts the lane of the stage `value`.
    void setConfig(int value);
    /// Passes over the words that this lane leaves out, and sends the next.
    void letterCompare();
    void setExample();

    /// Of its tiles, in units a second.
    float setSpeed() const { return speed_; }

private:
    const Word& NextWord() const;
    void MoveOn();

    int count = 0;  ///< The example that is next.
    int roundIndex = 0;
    float speed_ = 0;
};

}  // namespace pemby::Moving_jump
