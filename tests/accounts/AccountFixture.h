// The whole app at the account screen, against the local server.
#pragma once

#include <gmock/gmock.h>

#include "accounts/common/Requests.h"
#include "platform/core/Strings.h"
#include "platform/net/WebRequest.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"
#include "support/ServicesApp.h"
#include "support/walk/Household.h"
#include "support/walk/ParentSteps.h"

namespace pemby {

using namespace ParentSteps;
using PembyNook::Account;
using PembyNook::Net;

inline constexpr const char* kUnreachable = "서버에 연결하지 못했습니다.\n잠시 후 다시 시도해 주세요.";
inline constexpr const char* kBadAddress = "이메일 형식에 맏지않습니다.";
inline constexpr const char* kPasswordsDiffer = "비밀번호/비밀번호 확인이 다릅니다.";

/// Every test ends with a search for errors, and for its passwords in the log and the data folder.
class AccountFixture : public testing::Test {
protected:
    Visit& app() { return *app_; }
    static EduDataController& store() { return *EduDataController::instance; }

    void Start(const std::string& scene = SceneNames::kAccount) {
        if (app_) Inspect();
        app_ = &home.Start(scene);
    }
    void StartAtLogin() {
        Start();
        CloseNotices(app());
    }
    void StartAtParentPage() {
        StartAtLogin();
        SignUp(app(), parent);
        LogInToParentPage(app(), parent);
    }
    /// Runs `steps` while the server is away.
    void Offline(const std::function<void()>& steps) {
        home.server.Stop();
        steps();
        home.server.Start();
    }
    long Sent(const std::string& kind) { return std::ranges::count(app().LogLines(), "DataLoad.." + kind); }

    void TearDown() override {
        if (app_) Inspect();
    }

    Household home;
    Parent parent;
    std::vector<std::string> secrets{parent.password, PercentEncode(parent.password)};

private:
    void Inspect() {
        EXPECT_THAT(app().TakeErrors(), testing::IsEmpty());
        const auto files = FilesIn(home.DataFolder());
        for (const std::string& secret : secrets) {
            EXPECT_FALSE(app().Logged(secret)) << "a password is in the log";
            for (const auto& [name, bytes] : files) EXPECT_FALSE(Contains(bytes, secret)) << "a password in " << name;
        }
    }

    Visit* app_ = nullptr;
};

}  // namespace pemby
