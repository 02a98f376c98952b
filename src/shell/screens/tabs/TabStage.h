// What every lesson tab is built on.
#pragma once

#include "shell/screens/common/Place.h"
#include "shell/screens/tabs/ChildTopBar.h"

namespace pemby {

class TabManager;

struct TabDef {
    Tab tab;
    PlaceDef place;
    std::string_view title;
    std::string_view korean;
};

/// Builds the place, the pop-up and a header, all on the canvas that it returns, and gives them to `manager`. The
/// header is the child's top bar. Without an account it is a back button and the title, except on the tab that back
/// leads to.
GameObject& AddTabStage(Scene& scene, TabManager& manager, const TabDef& def);

}  // namespace pemby
