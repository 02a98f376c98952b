/*
 * Sizes a canvas in its own units from the screen's shape, then scales and centres it on the
 * camera's view.
 */
#include "platform/ui/Canvas.h"

namespace pemby {

void Canvas::OnAttach() {
    Object().placement = this;
}

Vec2 Canvas::PlacedSize() const {
    const Vec2 screen = Screen::Size();
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    // A screen of 2560 by 1080 has ratios 2 and 1.5; dividing by the smaller gives about 1707 by
    // 720.
    if (!matchWidthOrHeight) return screen / std::min(byWidth, byHeight);
    return screen / (byWidth * std::pow(byHeight / byWidth, *matchWidthOrHeight));
}

Affine Canvas::PlacedMatrix() const {
    const Rect view = Screen::View();
    const float scale = view.Size().y / PlacedSize().y;
    return {{scale, 0}, {0, scale}, view.Centre()};
}

Canvas& AddCanvas(GameObject& parent, std::string name, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(order);
}

}  // namespace pemby
