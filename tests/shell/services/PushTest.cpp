/*
 * Feeds a fake push client from another thread and checks that its lines can be read for one
 * frame, that the token stays out of the log, and that late callbacks do no harm.
 */
#include <thread>

#include "shell/services/NimboMansger.h"
#include "support/Headless.h"

namespace pemby {
namespace {

// Keeps the handlers it is given so that a test can fire them at will.
struct FakePush : DesktopPushClient {
    void OnToken(std::function<void(const std::string&)> handler) override { token = handler; }
    void OnMessage(std::function<void(const PushMessage&)> handler) override { message = handler; }

    std::function<void(const std::string&)> token;
    std::function<void(const PushMessage&)> message;
};

TEST(Push, LinesFromOtherThreadsAreKeptForAFrameAndTheTokenIsNotLogged) {
    const auto push = std::make_shared<FakePush>();
    {
        Headless app;
        app.Show([&](Scene& scene) { scene.Add("Push").Add<NimboMansger>(push); });
        std::jthread([&] {
            push->token("secret");
            push->message({.from = "school"});
        }).join();
        EXPECT_EQ(NimboMansger::instance->addMessage(),
                  "Received Registration Token: secret \nReceived a new message from: school Title:  Message:  \n");
        EXPECT_FALSE(app.Logged("secret"));
        app.Step();
        EXPECT_EQ(NimboMansger::instance->addMessage(), "");
    }
    // The client outlives the app here, so its stored handler must cope with the receiver being
    // gone.
    push->token("after the app has ended");
}

}  // namespace
}  // namespace pemby
