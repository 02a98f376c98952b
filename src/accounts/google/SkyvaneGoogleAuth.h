// The bridge from the platform's Google sign-in to an account record.
#pragma once

#include "platform/core/Event.h"
#include "platform/device/SignIn.h"
#include "platform/scene/Component.h"
#include "shell/services/AccountRecords.h"

namespace pemby::PembyNook {

class SkyvaneGoogleAuth : public Component {
public:
    SkyvaneGoogleAuth(std::shared_ptr<SignInClient> signIn, std::shared_ptr<AuthClient> authentication)
        : auth(std::move(authentication)), signIn_(std::move(signIn)) {}

    const std::shared_ptr<AuthClient> auth;
    UserM userG;
    /// Raised on the main thread; without a record when the sign-in failed.
    Event<const std::optional<UserM>&> googleLogin;

    void TryGoogleLogin();
    void TryGoogleLogout();
    /// Waits for the user's id token, and signs in to the authentication service with it.
    Routine TrySkyvaneLogin();

protected:
    void Start() override;

private:
    Routine SignIn();
    void HandOver();

    const std::shared_ptr<SignInClient> signIn_;
};

/// The password of an account that was made through Google sign-in, which the parent never sees. It is drawn at random
/// the first time, and kept in the key store; without one there is none to be had, since it could not last.
std::optional<std::string> GoogleLinkPassword(const std::string& address);

}  // namespace pemby::PembyNook
