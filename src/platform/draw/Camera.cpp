/*
 * Works out which world rectangle is shown and how it maps to pixels, from the camera at the back
 * of the list that enabling and disabling keep.
 */
#include "platform/draw/Camera.h"

namespace pemby {
namespace {

// At 4:3, a half height of 5 with `minAspect` 16:9 gives a height of 10 * 1.33 = 13.3 and a width
// of 17.8, as on a 16:9 screen.
Rect ViewOf(Vec2 centre, float halfHeight, float minAspect) {
    const float height = 2 * std::max(halfHeight, 0.01f) * std::max(1.0f, minAspect / Screen::Aspect());
    return Rect::Around(centre, {height * Screen::Aspect(), height});
}

}  // namespace

Rect Screen::View() {
    constexpr float kUsualHalfHeight = 5;
    const Camera* camera = Camera::Main();
    return camera ? camera->View() : ViewOf({}, kUsualHalfHeight, kDesignAspect);
}

Affine Screen::WorldToScreen() {
    const Rect view = View();
    // Height alone sets the scale, since the view has the screen's aspect.
    const float scale = Size().y / view.Size().y;
    return {{scale, 0}, {0, scale}, -view.min * scale};
}

Camera* Camera::Main() {
    const auto& cameras = Screen::Current().cameras_;
    return cameras.empty() ? nullptr : cameras.back();
}

Rect Camera::View() const {
    return ViewOf(Object().Position(), orthographicSize, minAspect);
}

void Camera::OnEnable() {
    Screen::Current().cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Screen::Current().cameras_, this);
}

Camera& AddCamera(GameObject& parent) {
    GameObject& object = parent.AddChild("Main Camera");
    object.tag = "MainCamera";
    return object.Add<Camera>();
}

}  // namespace pemby
