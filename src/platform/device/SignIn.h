// The doors to the handset's Google sign-in and to the authentication service.
#pragma once

#include <functional>
#include <string>

namespace pemby {

struct SignInConfiguration {
    bool requestIdToken = false;
    bool requestEmail = false;
};

struct SignedInUser {
    bool authenticated = false;
    std::string email;
    std::string userName;
    std::string id;
    std::string idToken;  ///< A secret. It may arrive after the sign-in.
};

class SignInClient {
public:
    virtual ~SignInClient() = default;

    virtual void Initialize(const SignInConfiguration& configuration) = 0;
    virtual void SetDebugLog(bool enabled) = 0;
    /// Makes it the platform's sign-in.
    virtual void Activate() = 0;
    virtual SignedInUser LocalUser() const = 0;
    /// `done` may be called on any thread.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;
};

class AuthClient {
public:
    struct Credential {
        std::string idToken;
    };
    enum class Outcome { Cancelled, Failed, Done };

    virtual ~AuthClient() = default;

    virtual Credential GoogleCredential(const std::string& idToken) const = 0;
    /// `done` may be called on any thread.
    virtual void SignIn(const Credential& credential, std::function<void(Outcome, const std::string& error)> done) = 0;
    virtual void SignOut() = 0;
};

/// No sign-in service reaches a desktop. This signs in the address that a developer gave it, and without one fails.
class DesktopSignInClient : public SignInClient {
public:
    explicit DesktopSignInClient(std::string address) : address_(std::move(address)) {}

    void Initialize(const SignInConfiguration& /*configuration*/) override {}
    void SetDebugLog(bool /*enabled*/) override {}
    void Activate() override {}
    SignedInUser LocalUser() const override { return user_; }
    void Authenticate(std::function<void(bool)> done) override {
        const std::string name = address_.substr(0, address_.find('@'));
        if (!address_.empty()) user_ = {.authenticated = true, .email = address_, .userName = name, .id = name};
        done(user_.authenticated);
    }
    void SignOut() override { user_ = {}; }

private:
    std::string address_;
    SignedInUser user_;
};

class DesktopAuthClient : public AuthClient {
public:
    Credential GoogleCredential(const std::string& idToken) const override { return {idToken}; }
    void SignIn(const Credential& /*credential*/, std::function<void(Outcome, const std::string&)> done) override {
        done(Outcome::Failed, "no authentication service is connected");
    }
    void SignOut() override {}
};

}  // namespace pemby
