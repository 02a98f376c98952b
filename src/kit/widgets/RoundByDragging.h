// Turns a quick sideways swipe over empty screen into "next" or "previous".
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace pemby {

/// A press that begins on the interface or on a collider belongs to that, and is ignored up to its release.
class RoundByDragging : public Component {
public:
    float dragDistance = 200;  ///< Screen pixels that a swipe must cover.
    float dragTime = 1;        ///< Seconds of game time that it may take.
    Event<> startFunction;     ///< At the start of a press that counts.
    Event<> nextFunction;      ///< After a swipe to the left.
    Event<> prevFunction;      ///< After a swipe to the right.

protected:
    void Update() override;
    void OnDisable() override { watching_ = false; }
    /// Asked as the finger goes down.
    virtual bool PressCounts() const;

private:
    bool watching_ = false;
    float startX_ = 0;
    float elapsed_ = 0;
};

}  // namespace pemby
