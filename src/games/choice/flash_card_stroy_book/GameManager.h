// Makes the story book's pages from its word list.
#pragma once

#include "games/choice/flash_card_stroy_book/MaterialBtn.h"

namespace pemby::FlashCardStroyBook {

class GameManager : public Component, public ICount {
public:
    static inline Ref<GameManager> inst;

    Ref<Count> count;
    Ref<MaterialBtn> Btn;
    Ref<GameObject> imageLayer;  ///< The parent of the pages.
    Template imageObj;           ///< One page, with an `ImageChanger`.
    int round = 0;

    void SetGame(int receivedRound) override { round = receivedRound; }
    void Quit();

protected:
    void OnCreate() override;

private:
    Word Readable(Word page) const;

    Words wordInfo;   ///< A page each. The book opens at the second, and the first comes last.
    Words _wordInfo;  ///< Their after pictures.
};

}  // namespace pemby::FlashCardStroyBook
