// What an edition of the app, or its command line, says about the services.
#pragma once

#include <string>

#include "platform/storage/Files.h"

namespace pemby {

struct ServiceSettings {
    std::string server;       ///< The content server's base address, "/backend" included.
    std::string videoServer;  ///< What a movie's file name is appended to.
    /// The pinned certificate. Its fallback stands beside it, with "_2020" before the extension. A relative path is
    /// within the installation.
    Path pinFile;
    int level = 1;  ///< The learning level that this edition installs.

    /// The values that the app was built with.
    static ServiceSettings Defaults();
};

}  // namespace pemby
