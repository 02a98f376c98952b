// What the developer's screens and loaders need to be told.
#pragma once

#include <string>
#include <vector>

namespace pemby {

struct DeveloperSettings {
    /// Set by the app when it starts.
    static DeveloperSettings current;

    std::string server = "https://localhost:8443";  ///< The developer's test server, without a closing "/".
    std::vector<std::string> bundles;               ///< What the bundle screen downloads from its "/bundles/".
    std::string googleAccount;  ///< The address that the desktop's Google sign-in gives; without one it fails.
};

inline DeveloperSettings DeveloperSettings::current;

}  // namespace pemby
