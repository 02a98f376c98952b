// The puff game's window, which shows the question and then reveals its answer.
#pragma once

#include "games/catch/common/QuizBoard.h"
#include "kit/Word.h"

namespace pemby::ExhaustFumes {

class QuizObject : public Component {
public:
    Ref<Catch::QuizBoard> board;
    SpritePtr speakerSp;  ///< Without it, Sound_To_Pic shows the picture at once.
    bool isSet = false;   ///< A word with a missing letter is shown, and the next `SetWord` reveals that letter.

    const Word& word() const { return _word; }
    void SetWord(const Word& word);
    void OnClickWordSprite();

private:
    Catch::Notice Question() const;
    /// The text of the answer.
    std::string Revealed() const;

    Word _word;
};

}  // namespace pemby::ExhaustFumes
