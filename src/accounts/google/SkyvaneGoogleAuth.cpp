#include "accounts/google/SkyvaneGoogleAuth.h"

#include <atomic>

#include "accounts/common/Requests.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/KeyStore.h"

namespace pemby::PembyNook {
namespace {

void LogOutcome(AuthClient::Outcome outcome, const std::string& error) {
    switch (outcome) {
        case AuthClient::Outcome::Cancelled:
            return Log::Error("The sign-in to the authentication service was cancelled.");
        case AuthClient::Outcome::Failed:
            return Log::Error("The sign-in to the authentication service failed: {}", error);
        case AuthClient::Outcome::Done: return Log::Info("Success!");
    }
}

}  // namespace

void SkyvaneGoogleAuth::Start() {
    signIn_->Initialize({.requestIdToken = true, .requestEmail = true});
    signIn_->SetDebugLog(true);
    signIn_->Activate();
}

void SkyvaneGoogleAuth::TryGoogleLogin() {
    userG = {};
    if (signIn_->LocalUser().authenticated) {
        HandOver();
    } else {
        StartCoroutine(SignIn());
    }
}

Routine SkyvaneGoogleAuth::SignIn() {
    enum class State { Waiting, Failed, SignedIn };
    // The client's thread may write it after this component has gone.
    const auto state = std::make_shared<std::atomic<State>>(State::Waiting);
    signIn_->Authenticate([state](bool success) { *state = success ? State::SignedIn : State::Failed; });
    co_await Until([&state] { return *state != State::Waiting; });

    if (*state == State::Failed) {
        googleLogin.Raise(std::nullopt);
        co_return;
    }
    Log::Info("GoogleLogin Success : {}  ", signIn_->LocalUser().id);
    HandOver();
}

void SkyvaneGoogleAuth::HandOver() {
    const SignedInUser user = signIn_->LocalUser();
    userG = WithAddress(user.email);
    userG.name = user.userName;
    googleLogin.Raise(userG);
}

void SkyvaneGoogleAuth::TryGoogleLogout() {
    if (!signIn_->LocalUser().authenticated) return;
    signIn_->SignOut();
    auth->SignOut();
}

Routine SkyvaneGoogleAuth::TrySkyvaneLogin() {
    co_await Until([this] { return !signIn_->LocalUser().idToken.empty(); });
    auth->SignIn(auth->GoogleCredential(signIn_->LocalUser().idToken), LogOutcome);
}

std::optional<std::string> GoogleLinkPassword(const std::string& address) {
    constexpr size_t kRandomBytes = 16;
    const std::string name = "google-link:" + ToLower(address);
    KeyStore& store = KeyStore::Current();
    if (auto kept = store.Load(name)) return kept;

    std::string password;
    for (const char byte : Cipher::RandomBytes(kRandomBytes)) password += fmt::format("{:02x}", std::uint8_t(byte));
    if (store.Store(name, password)) return password;
    Log::Warning("There is no key store, so no Google account can be linked.");
    return std::nullopt;
}

}  // namespace pemby::PembyNook
