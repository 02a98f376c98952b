// The words and the letter cards of the phonics word-card viewer, which are built into the app.
#pragma once

#include <map>

#include "kit/Word.h"
#include "platform/scene/Component.h"

namespace pemby::FlashCardBasicPhonics {

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Words wordInfo;
    std::map<std::string, Word> phonicsInfo;  ///< Each letter's card, under its capital and under its small letter.

protected:
    void OnCreate() override;
};

}  // namespace pemby::FlashCardBasicPhonics
