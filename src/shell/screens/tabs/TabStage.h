// What every lesson tab is built on.
#pragma once

#include "shell/screens/common/Place.h"

namespace pemby {

class TabManager;

/// Canvas units at the top of the screen that a tab leaves to its header.
constexpr float kTabHeaderHeight = 140;

struct TabDef {
    PlaceDef place;
    std::string_view title;
    std::string_view korean;
};

/// Builds the place, the pop-up and a header with the back button and the title, all on the canvas that it returns, and
/// gives them to `manager`. The header lies in front of whatever is added later.
GameObject& AddTabStage(Scene& scene, TabManager& manager, const TabDef& def);

}  // namespace pemby
