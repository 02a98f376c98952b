// The screen, and the camera that decides which part of the world it shows.
#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Service.h"
#include "platform/scene/GameObject.h"

namespace pemby {

/// The aspect ratio that everything is designed for.
constexpr float kDesignAspect = 16.0f / 9;
/// Canvas units in one world unit under the usual camera: 720 of them span its 10 units.
constexpr float kCanvasUnit = 72;
/// The largest screen that the app is made for, a large tablet's. Nothing need be decoded larger than it shows it.
constexpr Vec2 kLargestScreen{2560, 1600};

class Camera;

/// Screen positions are pixels from the bottom left corner.
class Screen : public Service<Screen> {
public:
    explicit Screen(Vec2 size) : size_(size) {}

    static Vec2 Size() { return Current().size_; }
    static float Aspect() { return Size().x / Size().y; }
    static void Resize(Vec2 size) { Current().size_ = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

    /// The part of the world that is shown: the main camera's view, or a usual camera's when there is none.
    static Rect View();
    static Affine WorldToScreen();
    static Vec2 ToWorld(Vec2 pixel) { return WorldToScreen().Inverse().Point(pixel); }
    static Vec2 ToScreen(Vec2 world) { return WorldToScreen().Point(world); }

private:
    friend class Camera;

    Vec2 size_;
    std::vector<Camera*> cameras_;  ///< The live ones, in the order in which they came on.
};

/// An orthographic camera. The one that came on last shows everything that is active in every scene.
class Camera : public Component {
public:
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    /// On a screen narrower than this the view grows taller instead of losing its sides; 0 never does.
    float minAspect = kDesignAspect;
    Color background = Palette::kInk;

    /// Null when no camera is on.
    static Camera* Main();

    /// What it shows of the world.
    Rect View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The usual camera: at the origin, showing 17.8 by 10 units at 16:9, and tagged "MainCamera".
Camera& AddCamera(GameObject& parent);

}  // namespace pemby
