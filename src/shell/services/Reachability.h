// Whether there is a network, in words for the user.
#pragma once

#include <string>

namespace pemby {

/// Sets `message` to the text for the network that the device reports, and logs it. False when there is none.
bool CheckReachability(std::string& message);

}  // namespace pemby
