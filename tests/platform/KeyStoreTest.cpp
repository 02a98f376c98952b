// The desktop's key store. Each test runs itself again in a process with a home and a session bus of its own, so that
// the keyring of whoever runs the tests is never touched.
#include "platform/storage/KeyStore.h"

#include "support/ServicesApp.h"

namespace pemby {
namespace {

constexpr const char* kPassword = "비밀 correct horse";

/// What the process has been started to do; empty in the test run itself.
std::string Step() {
    const char* step = std::getenv("PEMBY_KEY_STORE_STEP");
    return step ? step : "";
}

/// `launcher` is a command that runs its arguments.
bool RunStep(const std::string& step, const Path& home, std::string_view launcher) {
    const std::string command = fmt::format(
        "env -i PATH=\"$PATH\" HOME='{0}' XDG_RUNTIME_DIR='{0}' PEMBY_KEY_STORE_STEP={1} {2} '{3}' "
        "--gtest_filter=SystemKeyStore.{4} >'{0}/log' 2>&1",
        home.string(), step, launcher, std::filesystem::read_symlink("/proc/self/exe").string(),
        testing::UnitTest::GetInstance()->current_test_info()->name());
    const bool passed = std::system(command.c_str()) == 0;
    const std::string log = Files::Read(home / "log");
    EXPECT_THAT(log, testing::HasSubstr("[  PASSED  ] 1 test"));
    return passed;
}

/// The password that the app has after starting with the system's key store and the usual data folder.
std::string PasswordOfTheApp() {
    ServicesApp app({.persistent = Folders::DefaultPersistent(), .keyStore = nullptr});
    return app.net().LoadMysettingFromFile().upw;
}

TEST(SystemKeyStore, KeepsASecretFromOneLoginToTheNextAndInNoFile) {
    if (Step() == "store") {
        const auto store = OpenSystemKeyStore("one");
        EXPECT_TRUE(store->Store("upw", "older") && store->Store("upw", kPassword));
        Files::Replace(Folders::DefaultPersistent() / "myset.json", fmt::format(R"({{"upw":"{}"}})", kPassword));
        EXPECT_EQ(PasswordOfTheApp(), kPassword);
    } else if (Step() == "load") {
        EXPECT_EQ(PasswordOfTheApp(), kPassword);
        const auto store = OpenSystemKeyStore("one");
        EXPECT_EQ(store->Load("upw"), kPassword);
        EXPECT_EQ(OpenSystemKeyStore("another")->Load("upw"), std::nullopt);
        store->Erase("upw");
        EXPECT_EQ(store->Load("upw"), std::nullopt);
    } else {
        constexpr std::string_view kLogin = R"(dbus-run-session -- sh -c '
            printf login | gnome-keyring-daemon --unlock --components=secrets &&
            gnome-keyring-daemon --start --components=secrets && exec "$@"' sh)";
        const TempFolder home;
        ASSERT_TRUE(RunStep("store", home.path(), kLogin));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home / ".local")) {
            if (!entry.is_regular_file()) continue;
            EXPECT_EQ(Files::Read(entry.path()).find(kPassword), std::string::npos) << entry.path();
        }
        EXPECT_TRUE(RunStep("load", home.path(), kLogin));
    }
}

TEST(SystemKeyStore, KeepsNothingWithoutASessionBus) {
    if (Step().empty()) {
        EXPECT_TRUE(RunStep("alone", TempFolder().path(), ""));
        return;
    }
    const auto store = OpenSystemKeyStore("one");
    EXPECT_FALSE(store->Store("upw", kPassword));
    EXPECT_EQ(store->Load("upw"), std::nullopt);
    store->Erase("upw");
}

}  // namespace
}  // namespace pemby
