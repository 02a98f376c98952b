// A toy balloon that can be pulled about and popped.
#pragma once

#include "kit/teacher/NavigationButtonManager.h"
#include "platform/input/EventTrigger.h"

namespace pemby::FlashCardPhonics {

/// Add it after the navigation buttons, which know their pictures only from their start step on.
class BalloonManager : public Component {
public:
    Ref<GameObject> balloonPanel;  ///< The balloon's parent, which a drag moves.
    Ref<GameObject> balloon;       ///< Takes the press, and has the animator on or below it.
    Ref<NavigationButtonManager> navigation;
    ClipPtr popSound;

    void OnClickBalloon();
    /// At the end of the pop.
    void FullyPop();
    void ShowReplay(bool show) const;

protected:
    void OnCreate() override;
    void Start() override { ShowReplay(false); }

private:
    void OnPress(const PointerEventData& pointer) { lastPosition = pointer.world; }
    void OnDrag(const PointerEventData& pointer);

    Vec2 lastPosition;
};

}  // namespace pemby::FlashCardPhonics
