// Sets up the app-wide services.
#pragma once

#include <memory>

#include "platform/device/PushClient.h"
#include "shell/services/ServiceSettings.h"

namespace pemby {

/// Creates the request layer with its busy indicator and quit pop-up, the pin and the push client. They need the
/// lesson data store beside them.
void StartServices(const ServiceSettings& settings,
                   std::shared_ptr<PushClient> push = std::make_shared<DesktopPushClient>());

}  // namespace pemby
