// Puts the child's top bar on a screen.
#pragma once

#include "shell/screens/tabs/Tab.h"
#include "shell/screens/tabs/TopBarABManager.h"

namespace pemby {

/// Canvas units at the top of the screen that a tab leaves to its header.
constexpr float kTabHeaderHeight = 140;
/// Where the header lies on its canvas: in front of whatever else the screen adds.
constexpr int kTabHeaderOrder = 100;

/// The bar with its gate, and this tab's stage of the tutorial for an account that has yet to see it. The screen
/// becomes the current tab, and the one to which the story returns.
TopBarABManager& AddChildTopBar(GameObject& canvas, Tab tab);

}  // namespace pemby
