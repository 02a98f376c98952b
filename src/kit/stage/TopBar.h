// The looks of the top bar.
#pragma once

#include "kit/rounds/TopBarManager.h"

namespace pemby {

/// A canvas with the candy row, the music switch and a button "back" that is not wired yet.
TopBarManager& AddTopBar(GameObject& parent, const std::string& music);

}  // namespace pemby
