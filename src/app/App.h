// Starting the app in a running engine.
#pragma once

#include <string>

#include "app/SceneList.h"
#include "kit/DeveloperSettings.h"
#include "shell/services/ServiceSettings.h"

namespace pemby {

struct AppDef {
    std::string firstScene = SceneList::kFirst;  ///< Empty loads none.
    ServiceSettings services = ServiceSettings::Defaults();
    DeveloperSettings developer;
};

/// Creates the app-wide objects, connects the layers and asks for the first scene.
void StartApp(const AppDef& def);

}  // namespace pemby
