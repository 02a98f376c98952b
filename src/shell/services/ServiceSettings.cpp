#include "shell/services/ServiceSettings.h"

namespace pemby {

ServiceSettings ServiceSettings::Defaults() {
    return {
        .server = "https://" PEMBY_SERVER_HOST ":8443/backend",
        .videoServer = "https://" PEMBY_SERVER_HOST "/data/videosnook/",
        .pinFile = "certificates/server.pem",
        .level = PEMBY_LEVEL,
    };
}

}  // namespace pemby
