// The scenes that play lesson movies.
#pragma once

#include "platform/scene/Scene.h"

namespace pemby {

/// "VideoSceneKivo", to which the learner's screens go.
void BuildVideoSceneKivo(Scene& scene);
/// The same role on the plain player.
void BuildVideoScene(Scene& scene);
void BuildVideoTestScene(Scene& scene);

}  // namespace pemby
