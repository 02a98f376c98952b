// Registers the app with the push service, so that notices can reach the device.
#pragma once

#include <memory>
#include <string>

#include "platform/device/PushClient.h"
#include "platform/scene/Component.h"

namespace pemby {

class NimboMansger : public Component {
public:
    static inline Ref<NimboMansger> instance;

    explicit NimboMansger(std::shared_ptr<PushClient> client);

    /// A line for everything that the service has reported since the last frame.
    std::string addMessage() const;
    /// Empty until the service has been found complete.
    std::string app() const;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    /// What the client's threads write to; they may do so after this component has gone.
    struct Inbox;

    std::shared_ptr<PushClient> client_;
    std::shared_ptr<Inbox> inbox_;
};

}  // namespace pemby
