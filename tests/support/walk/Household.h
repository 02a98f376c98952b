// A device and the local server, as they last from one start of the app to the next.
#pragma once

#include <optional>

#include "app/SceneList.h"
#include "support/LocalServer.h"
#include "support/walk/Visit.h"

namespace pemby {

/// Begins with an empty data folder, and a server with the sample that a test may change.
class Household {
    TempFolder content_;
    TempFolder data_;

public:
    explicit Household(Vec2 screen = {1280, 720}, Path screenshots = {});

    LocalServer server;
    bool lockStep = true;  ///< For the apps that are started.
    const std::shared_ptr<MemoryKeyStore> keyStore = std::make_shared<MemoryKeyStore>();

    /// Ends the running app, if there is one, and starts it anew.
    Visit& Start(const std::string& firstScene = SceneList::kFirst, std::uint64_t seed = 1);

    const Path& DataFolder() const { return data_.path(); }
    /// Puts a file at an address below the server's base, such as "upload/pembynook/PembyNookL1.zip", or takes it away.
    void Publish(const std::string& address, std::string_view bytes) const;
    void Withdraw(const std::string& address) const;
    /// Changes a version record: "VerConfig1" for a pack, "AppVersionL1" for the app.
    void Announce(const std::string& record, const std::string& version) const;

private:
    Path Served(const std::string& address) const { return content_.path() / "public/backend" / address; }

    Vec2 screen_;
    Path screenshots_;
    std::optional<Visit> visit_;
};

}  // namespace pemby
