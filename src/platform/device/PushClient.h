// The door to the handset's push-messaging service.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pemby {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::optional<Notification> notification;
};

/// Handlers may be called on any thread, for as long as the client lives.
class PushClient {
public:
    static constexpr int kAvailable = 0;

    virtual ~PushClient() = default;

    virtual void OnToken(std::function<void(const std::string& token)> handler) = 0;
    virtual void OnMessage(std::function<void(const PushMessage&)> handler) = 0;
    virtual void SetTokenRegistrationOnInit(bool enabled) = 0;
    /// Reports `kAvailable`, or the service's code for what is missing.
    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    /// The name under which the service knows this app.
    virtual std::string DefaultApp() const = 0;
};

/// No push service reaches a desktop: nothing is missing, and no token or message ever comes.
class DesktopPushClient : public PushClient {
public:
    void OnToken(std::function<void(const std::string&)> /*handler*/) override {}
    void OnMessage(std::function<void(const PushMessage&)> /*handler*/) override {}
    void SetTokenRegistrationOnInit(bool /*enabled*/) override {}
    void CheckDependencies(std::function<void(int)> done) override { done(kAvailable); }
    std::string DefaultApp() const override { return "desktop"; }
};

}  // namespace pemby
