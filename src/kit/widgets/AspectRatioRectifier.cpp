/*
 * Enlarges the main camera's view where the design's width must be kept, then shifts the camera so
 * that the chosen edge stays in place.
 */
#include "kit/widgets/AspectRatioRectifier.h"

#include "kit/Utils.h"
#include "platform/draw/Camera.h"

namespace pemby {

void AspectRatioRectifier::Start() {
    Camera& mainCamera = Utils::getMainCamera();
    const Vec2 cameraPos = mainCamera.Object().Position();
    const float defaultHeight = mainCamera.orthographicSize;
    const float defaultWidth = defaultAspectRatio * defaultHeight;
    const float aspect = Screen::Aspect();
    const bool maintainWidth =
        maintainType == Type::Auto ? aspect <= defaultAspectRatio : maintainType == Type::maintainWidth;

    mainCamera.minAspect = 0;
    if (maintainWidth) mainCamera.orthographicSize = defaultWidth / aspect;
    // On a 4:3 screen, a design of half-height 5 and ratio 1.6 keeps its half-width of 8, so the
    // half-height becomes 6; with `adaptPosition` 1 the camera moves down by 1 and the top edge
    // stays.
    const Vec2 halfView = Vec2{aspect, 1} * mainCamera.orthographicSize;
    mainCamera.Object().SetPosition(cameraPos + (Vec2{defaultWidth, defaultHeight} - halfView) * float(adaptPosition));
}

}  // namespace pemby
