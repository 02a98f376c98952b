// Makes a row of three cards come to rest on one of them after every drag.
#pragma once

#include "kit/widgets/MoveEvent.h"
#include "platform/media/Audio.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace pemby::Choice {

/// Goes on the object of a `ScrollView` whose content has a `GridLayout` and shows its middle card at x = 0.
class PagingScrollViewController : public Component {
public:
    float animationDuration = 0.3f;
    /// The slopes, per second, with which the slide sets off and arrives.
    float key1OutTangent = 0.1f;
    float key2InTangent = 0;
    float scrollSensitivity = 0.1f;  ///< The shortest drag that changes the card, as a share of the screen's width.
    ClipPtr scrollPagingSound;
    MoveEvent onPageChange;  ///< When a slide to another card has ended. The subscriber puts the row back to x = 0.

protected:
    void OnAttach() override;
    void Start() override;
    void LateUpdate() override;

    /// Just before `onPageChange`, with +1 for the next card and -1 for the previous one.
    virtual void PageChange(int /*direction*/) {}

private:
    void OnBeginDrag();
    void OnEndDrag(const PointerEventData& pointer);
    /// The share of the way that the slide has covered at `t`, from 0 to 1.
    float AnimationCurve(float t) const;

    Ref<ScrollView> scrollRect_;
    Ref<GridLayout> grid_;
    bool isAnimating = false;
    float elapsed_ = 0;
    Vec2 initialPosition;
    Vec2 destPosition;
    int direction = 0;  ///< The card that the row is sliding to; 0 is the middle one, and no change.
};

}  // namespace pemby::Choice
