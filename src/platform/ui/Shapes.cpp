/*
 * Builds the rounded parts of controls by scaling and layering stock pictures. `AddFormBox` calls
 * `AddRounded` twice, first for the outline and then for the inside that leaves a thin line of it
 * showing.
 */
#include "platform/ui/Shapes.h"

namespace pemby {
namespace {

// The corners of the pictures at their own size.
constexpr float kPillRadius = 36;
constexpr float kFrameRadius = 26;

constexpr float kLineWidth = 2.5f;
constexpr float kRingRadius = 16;

}  // namespace

Image& AddRounded(GameObject& parent, std::string name, float radius, ImageDef def) {
    // Shrinks or grows the picture's corners, 36 at their own size, to the wanted radius: 14 gives
    // 14 / 36, about 0.39. This replaces a `borderScale` that the caller put in `def`.
    def.borderScale = radius / kPillRadius;
    Image& image = AddImage(parent, "kit/ui/pill", def);
    image.Object().name = std::move(name);
    return image;
}

GameObject& AddFormBox(GameObject& parent, std::string name, Vec2 at, const Frame& frame) {
    const ImageDef outline{.at = at, .frame = frame, .color = Form::kLine, .raycastTarget = true};
    GameObject& box = AddRounded(parent, std::move(name), Form::kRadius, outline).Object();
    // The radius shrinks by the same 2.5 as the sides, from 14 to 11.5, so that the line keeps its
    // width round the corners.
    AddRounded(box, "Background", Form::kRadius - kLineWidth, {.frame = Frame::Stretched(kLineWidth)});
    return box;
}

GameObject& AddFocusRing(GameObject& control, float gap) {
    // The negative margin pushes the ring outwards, past the control's edges by `gap`.
    const ImageDef def{
        .frame = Frame::Stretched(-gap), .color = Palette::kSky, .borderScale = kRingRadius / kFrameRadius};
    GameObject& ring = AddImage(control, "kit/ui/frame", def).Object();
    ring.name = "Focus Ring";
    ring.SetActive(false);
    return ring;
}

GameObject& AddFrame(GameObject& parent, std::string name, const Frame& frame, Vec2 at) {
    GameObject& child = parent.AddChild(std::move(name), at);
    child.frame = frame;
    return child;
}

}  // namespace pemby
