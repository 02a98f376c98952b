// A window onto content that is larger than it.
#pragma once

#include "platform/input/EventTrigger.h"

namespace pemby {

enum class ScrollMovement {
    Unrestricted,
    Elastic,  ///< Gives at its ends and springs back.
    Clamped
};

/// Moves `content` within `viewport` by drag, inertia and wheel, also during a pause.
class ScrollView : public Component {
public:
    Ref<GameObject> viewport;
    Ref<GameObject> content;  ///< A child of the viewport. Its frame is what scrolls: size it, or let a layout fit it.
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    Vec2 velocity;  ///< Units a second.
    /// Thumbs that show the position while there is something to scroll. Either may be missing.
    Ref<GameObject> horizontalBar;
    Ref<GameObject> verticalBar;
    /// With the normalized position, at the end of a frame in which the content moved.
    Event<Vec2> onValueChanged;

    /// From 0 at the left and the bottom to 1 at the right and the top. Content that fits is at the top left.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first, so they may follow its filling at once.
    void SetHorizontalPosition(float normalized) { SetPosition(&Vec2::x, normalized); }
    void SetVerticalPosition(float normalized) { SetPosition(&Vec2::y, normalized); }
    /// Scrolls no further than needed to show an object of the content.
    void Reveal(const GameObject& item);

protected:
    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    using Axis = float Vec2::*;

    /// The axes along which it may move.
    std::vector<Axis> Axes() const;
    /// The positions of the content at which it leaves no gap.
    Rect Range() const;
    /// How far a position along an axis lies outside the range that the movement allows.
    float Overshoot(Axis axis, float position) const;
    Vec2 ToViewport(Vec2 world) const;
    void SetPosition(Axis axis, float normalized);
    void Shift(Vec2 distance);
    void BeginDrag(const PointerEventData& pointer);
    void Drag(const PointerEventData& pointer);
    void Wheel(const PointerEventData& pointer);
    void Coast(Axis axis);
    void PlaceBar(const Ref<GameObject>& bar, Axis axis) const;

    bool dragging_ = false;
    Vec2 grip_;  ///< From the pointer to the content, while dragging.
    Vec2 lastPosition_;
};

struct ScrollViewDef {
    Vec2 at;
    Frame frame = Frame::Stretched();
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool bars = false;
};

/// Builds "<name>/Viewport/Content". The content hangs from the top left corner, starts at the viewport's size, and
/// keeps to that across the direction of scrolling.
ScrollView& AddScrollView(GameObject& parent, std::string name = "Scroll View", const ScrollViewDef& def = {});

}  // namespace pemby
