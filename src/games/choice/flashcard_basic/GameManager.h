// The basic word-card viewer's words.
#pragma once

#include "kit/Word.h"
#include "platform/scene/Component.h"

namespace pemby::FlashcardBasic {

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Words wordInfo;  ///< In content order.

protected:
    void OnCreate() override;
};

}  // namespace pemby::FlashcardBasic
