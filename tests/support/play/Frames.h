// Whether a level pack's pictures stay where a game shows them, whatever their shape: inside every clip around them,
// and, where no clip holds them and no box of their own, off the top bar.
#pragma once

#include <string>

#include "support/StepWatcher.h"

namespace pemby {

/// What is drawn past its place now, one line a picture; empty when nothing is. Only pictures from a level pack are
/// looked at: the app's own art is drawn to fit where it stands.
std::string PicturesOutOfPlace();

/// While it lives, every headless app is looked at every few frames, and the frame that finds a picture out of its
/// place throws an error that says which and where.
class FrameWatch : public StepWatcher {
protected:
    void Watch(Engine& engine) override;

private:
    int frames_ = 0;
};

}  // namespace pemby
