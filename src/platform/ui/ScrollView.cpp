/*
 * Slides `content` behind `viewport` by drag, wheel or code, and lets it coast afterwards. `Range`
 * gives the positions at which no edge shows a gap, and `Overshoot` tells how far a position lies
 * outside them; the ways of moving are all built on these two. While a drag lasts, `LateUpdate`
 * measures its speed from `lastPosition_`, and after the release `Coast` spends that speed.
 * Layouts are applied before measuring, because the range depends on the content's size.
 */
#include "platform/ui/ScrollView.h"

#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Shapes.h"

namespace pemby {
namespace {

// Shares that apply in each frame.
constexpr float kSpeedKept = 0.965f;
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.18f;
constexpr float kSpeedFollow = 0.4f;

constexpr float kStopSpeed = 8;  ///< Units a second.
constexpr float kSettleDistance = 0.3f;
constexpr float kGive = 0.55f;  ///< How much of a pull past the end it follows at first.
constexpr float kWheelStep = 70;
constexpr float kRevealMargin = 12;

constexpr float kBarWidth = 7;
constexpr float kBarMargin = 4;
constexpr float kShortestBar = 0.1f;  ///< As a share of the view.
constexpr Color kBarColor = Palette::kInk.WithAlpha(0.3f);

/// The part of a pull that shows, which never reaches `limit`.
float Stretch(float pull, float limit) {
    // With a limit of 400, a pull of 100 shows as about 48 and one of 1000 as about 232. The `max`
    // avoids a division by zero in an empty view.
    return pull * kGive / (1 + std::abs(pull) * kGive / std::max(limit, 1.0f));
}

GameObject& AddBar(GameObject& view, std::string name, Vec2 side, Vec2 size, Vec2 at) {
    return AddRounded(view, std::move(name), kBarWidth / 2,
                      {.at = at, .frame = {size, side, side, side}, .color = kBarColor})
        .Object();
}

}  // namespace

void ScrollView::OnAttach() {
    OnPointer(Object(), EventTriggerType::BeginDrag, Bind(&ScrollView::BeginDrag));
    OnPointer(Object(), EventTriggerType::Drag, Bind(&ScrollView::Drag));
    OnPointer(Object(), EventTriggerType::EndDrag, Bind([this] { dragging_ = false; }));
    OnPointer(Object(), EventTriggerType::Scroll, Bind(&ScrollView::Wheel));
}

void ScrollView::OnDisable() {
    dragging_ = false;
    // Otherwise the list would coast on when it is enabled again.
    velocity = {};
}

std::vector<ScrollView::Axis> ScrollView::Axes() const {
    std::vector<Axis> axes;
    if (horizontal) axes.push_back(&Vec2::x);
    if (vertical) axes.push_back(&Vec2::y);
    return axes;
}

Rect ScrollView::Range() const {
    // Measured with the content at zero, so that rounding does not make the range move with it.
    const Vec2 position = std::exchange(content->localPosition, {});
    const Rect area = content->LocalMatrix().Bounds(content->Bounds());
    content->localPosition = position;

    const Rect view = viewport->Bounds();
    const Vec2 hidden = area.Size() - view.Size();
    const Vec2 home{view.min.x - area.min.x, view.max.y - area.max.y};
    // Content 200 taller than the view may move from its home, with the tops level, up by 200.
    // Content that is smaller than the view has no range and stays at the top left.
    return {{home.x - std::max(hidden.x, 0.0f), home.y}, {home.x, home.y + std::max(hidden.y, 0.0f)}};
}

float ScrollView::Overshoot(Axis axis, float position) const {
    if (movement == ScrollMovement::Unrestricted) return 0;
    const Rect range = Range();
    // Signed, and 0 within the range, so that subtracting it from a position clamps that position.
    return position - std::clamp(position, range.min.*axis, range.max.*axis);
}

Vec2 ScrollView::ToViewport(Vec2 world) const {
    return viewport->WorldMatrix().Inverse().Point(world);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 length = range.Size();
    const Vec2 gone = range.max - content->localPosition;
    // The left end is 0 and the top is 1. An axis with nothing to scroll reports these too, which
    // avoids dividing by zero.
    return {length.x > 0 ? gone.x / length.x : 0, length.y > 0 ? gone.y / length.y : 1};
}

void ScrollView::SetPosition(Axis axis, float normalized) {
    if (!std::isfinite(normalized)) return;
    ApplyLayout(*content);
    const Rect range = Range();
    const float position = range.max.*axis - range.Size().*axis * normalized;
    // Values outside 0 to 1 end at the nearer end, unless the movement is unrestricted.
    content->localPosition.*axis = position - Overshoot(axis, position);
    velocity.*axis = 0;
}

void ScrollView::Shift(Vec2 distance) {
    for (const Axis axis : Axes()) {
        const float position = content->localPosition.*axis + distance.*axis;
        content->localPosition.*axis = position - Overshoot(axis, position);
    }
    velocity = {};
}

void ScrollView::Reveal(const GameObject& item) {
    ApplyLayout(*content);
    const Rect area = (viewport->WorldMatrix().Inverse() * item.WorldMatrix()).Bounds(item.Bounds());
    const Rect view = viewport->Bounds();
    Vec2 distance;
    for (const Axis axis : Axes()) {
        // The first term lifts an item that is too low, the second lowers one that is too high. In
        // a view from -300 to 0, an item from -350 to -300 moves up by 62 and ends 12 above the
        // lower edge. For the first item the margin asks for more than there is, and `Shift` cuts
        // it off.
        distance.*axis = std::max(view.min.*axis + kRevealMargin - area.min.*axis, 0.0f) +
                         std::min(view.max.*axis - kRevealMargin - area.max.*axis, 0.0f);
    }
    Shift(distance);
}

void ScrollView::BeginDrag(const PointerEventData& pointer) {
    dragging_ = Live();
    // Taken from where the press began, so that the way the pointer went before the drag was
    // recognised is not lost.
    grip_ = content->localPosition - ToViewport(Screen::ToWorld(pointer.pressPosition));
}

void ScrollView::Drag(const PointerEventData& pointer) {
    if (!dragging_) return;
    const Vec2 wanted = ToViewport(pointer.world) + grip_;
    for (const Axis axis : Axes()) {
        const float pull = Overshoot(axis, wanted.*axis);
        const float shown = movement == ScrollMovement::Elastic ? Stretch(pull, viewport->Size().*axis) : 0;
        // Without a pull this is just the wanted position. Past an end, elastic content shows a
        // shortened pull, and clamped content stays at the end.
        content->localPosition.*axis = wanted.*axis - pull + shown;
    }
}

void ScrollView::Wheel(const PointerEventData& pointer) {
    if (!Live()) return;
    // A mouse has one wheel, which also turns a list that only scrolls sideways.
    const float sideways = vertical ? pointer.scroll.x : pointer.scroll.x - pointer.scroll.y;
    Shift(Vec2{sideways, pointer.scroll.y} * -kWheelStep);
}

void ScrollView::Coast(Axis axis) {
    float& position = content->localPosition.*axis;
    float& speed = velocity.*axis;
    // Without inertia the speed is dropped at once, yet the spring below still brings the content
    // back.
    speed = inertia && std::abs(speed) > kStopSpeed ? speed * kSpeedKept : 0;
    position += speed * Time::kStep;
    const float past = Overshoot(axis, position);
    if (past == 0) return;
    const bool springs = movement == ScrollMovement::Elastic && std::abs(past) > kSettleDistance;
    // From 50 past the end, one frame goes back 9, the next 18 percent of what remains. Within
    // `kSettleDistance` it takes the whole rest, since shares alone would never arrive.
    position -= springs ? past * kSpringBack : past;
    speed *= springs ? kSpeedKeptPastEnd : 0;
}

void ScrollView::PlaceBar(const Ref<GameObject>& bar, Axis axis) const {
    if (!bar) return;
    const float hidden = Range().Size().*axis;
    bar->SetActive(hidden > kSettleDistance);
    if (!bar->ActiveSelf()) return;
    const float view = viewport->Size().*axis;
    // A view of 300 with 900 hidden gives a bar of a quarter. The bar's own size along the axis is
    // 0, so its anchors alone set its length and place: at the top they are 0.75 and 1.
    const float length = std::max(view / (view + hidden), kShortestBar);
    bar->frame.anchorMin.*axis = Lerp(0.0f, 1 - length, NormalizedPosition().*axis);
    bar->frame.anchorMax.*axis = bar->frame.anchorMin.*axis + length;
}

void ScrollView::LateUpdate() {
    ApplyLayout(*content);
    // A finger that comes down on a moving list stops it.
    if (Input::PointerDown() && viewport->Bounds().Contains(ToViewport(Input::PointerWorld()))) velocity = {};
    if (dragging_) {
        // Blending evens out jumpy pointer steps, and a finger that rests before letting go brings
        // the speed down towards 0.
        velocity = Lerp(velocity, (content->localPosition - lastPosition_) / Time::kStep, kSpeedFollow);
    } else {
        for (const Axis axis : Axes()) Coast(axis);
    }
    PlaceBar(horizontalBar, &Vec2::x);
    PlaceBar(verticalBar, &Vec2::y);
    // Stores the position for the next frame's speed and, in the same step, finds out whether it
    // changed. Coming last, it lets listeners see bars that are already in place.
    if (std::exchange(lastPosition_, content->localPosition) != content->localPosition) {
        onValueChanged.Raise(NormalizedPosition());
    }
}

ScrollView& AddScrollView(GameObject& parent, std::string name, const ScrollViewDef& def) {
    GameObject& object = AddFrame(parent, std::move(name), def.frame, def.at);
    auto& view = object.Add<ScrollView>();
    view.horizontal = def.horizontal;
    view.vertical = def.vertical;
    view.movement = def.movement;

    view.viewport = AddFrame(object, "Viewport", Frame::Stretched());
    view.viewport->Add<Image>().raycastTarget = true;
    view.viewport->Add<Clip>();
    const Vec2 scrolls{float(def.horizontal), float(def.vertical)};
    // On an axis that scrolls, the anchors meet at the left or top edge and the size is the
    // content's own; on the other, size 0 and spread anchors make the content follow the viewport.
    view.content = AddFrame(*view.viewport, "Content",
                            {object.Size() * scrolls, {0, scrolls.y}, {1 - scrolls.x, 1}, Anchor::kTopLeft});

    if (def.bars && def.horizontal) {
        view.horizontalBar = AddBar(object, "Scrollbar Horizontal", Anchor::kBottom, {0, kBarWidth}, {0, kBarMargin});
    }
    if (def.bars && def.vertical) {
        view.verticalBar = AddBar(object, "Scrollbar Vertical", Anchor::kRight, {kBarWidth, 0}, {-kBarMargin, 0});
    }
    return view;
}

}  // namespace pemby
