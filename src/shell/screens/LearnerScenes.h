// The builders of the learner's screens. Each is in its own folder, beside the component that runs it.
#pragma once

#include "platform/scene/Scene.h"

namespace pemby {

void BuildIntro(Scene& scene);
void BuildNetworkGuide(Scene& scene);
void BuildWifiGuide(Scene& scene);
void BuildBookSelect(Scene& scene);
void BuildMainMenu(Scene& scene);

void BuildLesson(Scene& scene);
void BuildPhonics(Scene& scene);
void BuildSong(Scene& scene);
void BuildListen(Scene& scene);
void BuildGameBox(Scene& scene);
void BuildLessonHome(Scene& scene);

void BuildSettings(Scene& scene);

}  // namespace pemby
