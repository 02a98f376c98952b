// The scenes of the accounts and the parents' area.
#pragma once

#include "platform/scene/Scene.h"

namespace pemby::PembyNook {

void BuildAccountScene(Scene& scene);
void BuildParentPage(Scene& scene);
void BuildBookStore(Scene& scene);
void BuildGuide(Scene& scene);
void BuildCurriculum(Scene& scene);

}  // namespace pemby::PembyNook
