// The bridge to Google sign-in, with clients that answer late and from another thread.

#include <gmock/gmock.h>

#include <thread>

#include "accounts/google/SkyvaneGoogleAuth.h"
#include "support/Headless.h"

namespace pemby {
namespace {

using PembyNook::SkyvaneGoogleAuth;
using testing::ElementsAre;

// Keeps each callback instead of calling it, so a test decides when the answer comes and from
// which thread. The number of dialogs also tells how often the user was asked.
struct SlowSignIn : DesktopSignInClient {
    SlowSignIn() : DesktopSignInClient("") {}
    SignedInUser LocalUser() const override { return user; }
    void Authenticate(std::function<void(bool)> done) override { dialogs.push_back(std::move(done)); }
    void SignOut() override { user = {}; }

    SignedInUser user;
    std::vector<std::function<void(bool)>> dialogs;
};

// Answers at once, inside the call. Tokens and sign-outs go into one list, so their order can be
// checked too.
struct RecordingAuth : DesktopAuthClient {
    void SignIn(const Credential& credential, std::function<void(Outcome, const std::string&)> done) override {
        calls.push_back(credential.idToken);
        done(Outcome::Done, "");
    }
    void SignOut() override { calls.emplace_back("SignOut"); }

    std::vector<std::string> calls;
};

class GoogleAuth : public testing::Test {
protected:
    // The body runs after the initialisers of all members, so client and auth already exist when
    // they are handed to the bridge.
    GoogleAuth() {
        app.Show([this](Scene& scene) { bridge = scene.Add("Bridge").Add<SkyvaneGoogleAuth>(client, auth); });
        bridge->googleLogin += Unowned([this](const std::optional<UserM>& user) {
            handed.push_back(user ? fmt::format("{} {} {}", user->name, user->email_id, user->email_domain) : "none");
        });
    }

    Headless app;
    std::shared_ptr<SlowSignIn> client = std::make_shared<SlowSignIn>();
    std::shared_ptr<RecordingAuth> auth = std::make_shared<RecordingAuth>();
    Ref<SkyvaneGoogleAuth> bridge;
    std::vector<std::string> handed;
};

TEST_F(GoogleAuth, HandsTheAccountOverOnTheMainThreadAndAtOnceWhenSignedIn) {
    bridge->TryGoogleLogin();
    // The join makes sure that the callback has run to its end. The list is still empty
    // afterwards, so the answer waits for the next step of the main thread.
    std::thread(client->dialogs.at(0), false).join();
    EXPECT_TRUE(handed.empty());
    app.Step();

    bridge->TryGoogleLogin();
    client->user = {.authenticated = true, .email = "jun@example.com", .userName = "준"};
    std::thread(client->dialogs.at(1), true).join();
    app.Step();
    // The user is signed in by now, so the account is handed over without a step and without a
    // third dialog.
    bridge->TryGoogleLogin();
    EXPECT_THAT(handed, ElementsAre("none", "준 jun example.com", "준 jun example.com"));
    EXPECT_EQ(client->dialogs.size(), 2u);
}

TEST_F(GoogleAuth, SignsInToTheServiceOnceThereIsATokenAndNeverLogsIt) {
    bridge->TryGoogleLogout();
    // Started before there is a token: it has to keep waiting and sign in once one appears.
    bridge->StartCoroutine(bridge->TrySkyvaneLogin());
    app.Wait(1);
    EXPECT_TRUE(auth->calls.empty());

    client->user = {.authenticated = true, .idToken = "token-123"};
    app.Wait(1);
    bridge->TryGoogleLogout();
    EXPECT_THAT(auth->calls, ElementsAre("token-123", "SignOut"));
    EXPECT_FALSE(client->user.authenticated);
    EXPECT_TRUE(app.Logged("Success!"));
    EXPECT_FALSE(app.Logged("token-123"));
}

}  // namespace
}  // namespace pemby
