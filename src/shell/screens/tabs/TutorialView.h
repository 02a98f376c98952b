// What the tutorial shows: Pemby with a pointing finger, the lines, and the pictures that go with them.
#pragma once

#include "shell/screens/tabs/ChildTopBar.h"

namespace pemby {

/// Runs the tab's stage when an account that has chosen a child has not finished the tutorial. Only the bar takes the
/// pointer meanwhile, so the last tab is a short cut to the end.
void AddTutorialIfDue(GameObject& canvas, TopBarABManager& bar, Tab tab);

}  // namespace pemby
