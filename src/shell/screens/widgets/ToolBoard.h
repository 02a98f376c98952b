// The ground of the developer's screens.
#pragma once

#include "platform/scene/Scene.h"

namespace pemby {

/// A camera, the meadow and a titled board of 1140 by 640 canvas units, which is returned.
GameObject& AddToolBoard(Scene& scene, std::string title);

}  // namespace pemby
