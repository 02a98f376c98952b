// The root of an interface.
#pragma once

#include "platform/draw/Camera.h"
#include "platform/draw/Drawable.h"

namespace pemby {

/// Where canvases usually lie among the sprites, whose orders stay between the first two.
namespace CanvasOrder {
constexpr int kBehindWorld = -1000;
constexpr int kScreen = 1000;
constexpr int kControls = 2000;
constexpr int kPopup = 3000;
constexpr int kLoading = 4000;
}  // namespace CanvasOrder

/// Pins its object to the view of whichever camera is the main one, so that its frame is the screen and its children
/// still have true world positions. It is at least 1280 by 720 units, and grows along one side to fit the screen.
class Canvas : public SortingGroup, public IPlacement {
public:
    explicit Canvas(int order = CanvasOrder::kScreen) : SortingGroup(order) {}

    Vec2 referenceResolution{1280, 720};
    /// When set, scales by the screen's width (0), its height (1) or between, instead of always holding the reference.
    std::optional<float> matchWidthOrHeight;

    Affine PlacedMatrix() const override;
    Vec2 PlacedSize() const override;

protected:
    void OnAttach() override;
};

Canvas& AddCanvas(GameObject& parent, std::string name = "Canvas", int order = CanvasOrder::kScreen);

}  // namespace pemby
