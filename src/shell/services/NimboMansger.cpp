#include "shell/services/NimboMansger.h"

#include <mutex>

#include "kit/AppWide.h"
#include "platform/core/Log.h"

namespace pemby {

struct NimboMansger::Inbox {
    void Append(std::string_view line) {
        const std::scoped_lock guard(lock);
        addMessage += line;
    }

    void OnDependenciesChecked(int status, const PushClient& client) {
        if (status != PushClient::kAvailable) {
            Log::Error("Could not resolve all Skyvane dependencies: {}", status);
            Append("Could not resolve all Skyvane dependencies");
            return;
        }
        Append("스카이 베인 앱 초기화 완료 \n");
        std::string name = client.DefaultApp();
        const std::scoped_lock guard(lock);
        app = std::move(name);
    }

    void OnTokenReceived(const std::string& token) {
        Log::Info("Received Registration Token: ");
        Append(fmt::format("Received Registration Token: {} \n", token));
    }

    void OnMessageReceived(const PushMessage& message) {
        Log::Info("Received a new message from: {}", message.from);
        const auto [title, body] = message.notification.value_or(PushMessage::Notification{});
        Append(fmt::format("Received a new message from: {} Title: {} Message: {} \n", message.from, title, body));
    }

    std::mutex lock;
    std::string addMessage;
    std::string app;
};

NimboMansger::NimboMansger(std::shared_ptr<PushClient> client)
    : client_(std::move(client)), inbox_(std::make_shared<Inbox>()) {}

void NimboMansger::OnCreate() {
    KeepFirst(instance, *this);
}

void NimboMansger::Start() {
    client_->OnToken(std::bind_front(&Inbox::OnTokenReceived, inbox_));
    client_->OnMessage(std::bind_front(&Inbox::OnMessageReceived, inbox_));
    client_->SetTokenRegistrationOnInit(true);
    client_->CheckDependencies(
        [inbox = inbox_, client = client_.get()](int status) { inbox->OnDependenciesChecked(status, *client); });
}

void NimboMansger::Update() {
    const std::scoped_lock guard(inbox_->lock);
    inbox_->addMessage.clear();
}

std::string NimboMansger::addMessage() const {
    const std::scoped_lock guard(inbox_->lock);
    return inbox_->addMessage;
}

std::string NimboMansger::app() const {
    const std::scoped_lock guard(inbox_->lock);
    return inbox_->app;
}

}  // namespace pemby
