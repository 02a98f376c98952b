// Fits a game's canvases, and the scenery behind them, to the shape of the screen.
#pragma once

#include "platform/ui/Canvas.h"

namespace pemby::Choice {

/// The canvases match the width of a screen narrower than 16:10, and the height of any other. The camera does the
/// same, so that what is on a canvas keeps its place in the scenery.
class ScreenMatch : public Component {
public:
    std::vector<Ref<Canvas>> canvasScalers;
    Ref<Camera> camera;

protected:
    void Start() override { Fit(); }
    /// A window can change its shape at any time.
    void Update() override { Fit(); }

private:
    void Fit() const;
};

}  // namespace pemby::Choice
