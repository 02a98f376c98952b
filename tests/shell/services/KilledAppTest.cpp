// Kills the app after each change that it makes to its data folder in turn, and starts it again on what is left.

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/ServicesApp.h"
#include "support/ZipBytes.h"

namespace pemby {
namespace {

using testing::AnyOf;

constexpr int kCannotTrace = 77;
const std::vector<std::string> kNames{"Book/a.txt", "Book/b.txt", "Game/JSON/c.json", "d.txt"};

std::string TextOf(const std::string& name, const std::string& version) {
    return name + version + std::string(20'000, '.');
}

/// Saves settings that name the version, and installs it.
std::string SaveAndInstall(ServicesApp& app, const std::string& version) {
    std::vector<ZipItem> items;
    for (const std::string& name : kNames) items.push_back({name, TextOf(name, version)});
    app.Publish("1", version, MakeZip(items));
    app.net().SaveToMySetting({.uid = version});
    return app.CheckPack("1");
}

/// The names and sizes below a folder that the network thread may be changing meanwhile.
std::map<Path, std::uintmax_t> Listing(const Path& folder) {
    std::map<Path, std::uintmax_t> sizes;
    std::error_code ignored;
    for (const Path& path : std::filesystem::recursive_directory_iterator(folder))
        sizes[path] = file_size(path, ignored);
    return sizes;
}

[[noreturn]] void UpdateUnderTrace(const Path& data, const Path& scratch) {
    setenv("TMPDIR", scratch.c_str(), 1);  // A killed process removes no temporary folder.
    ServicesApp app({.persistent = data});
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kCannotTrace);
    raise(SIGSTOP);
    _exit(SaveAndInstall(app, "new") == "NEW_OK" ? 0 : 1);
}

/// Runs an update in another process, one system call at a time. Gives its exit code, or nothing when it was killed.
std::optional<int> UpdateUntilChange(const Path& data, int fatalChange) {
    const TempFolder scratch;
    auto listing = Listing(data);
    const pid_t child = fork();
    if (child == 0) UpdateUnderTrace(data, scratch.path());
    int status = 0;
    for (int changes = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status);) {
        const auto previous = std::exchange(listing, Listing(data));
        if (listing != previous && ++changes == fatalChange) {
            kill(child, SIGKILL);
        } else {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        }
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

void ExpectWholeFilesAndARepeatedInstall(const Path& data) {
    ServicesApp app({.persistent = data});
    EXPECT_THAT(std::string(app.net().LoadMysettingFromFile().uid), AnyOf("old", "new"));
    for (const std::string& name : kNames) {
        const std::string text = Files::Read(data / "Resources" / name);
        EXPECT_TRUE(text == TextOf(name, "old") || text == TextOf(name, "new")) << name;
    }
    EXPECT_THAT(SaveAndInstall(app, "new"), AnyOf("NEW_OK", "PRE_OK"));
    for (const std::string& name : kNames)
        EXPECT_TRUE(Files::Read(data / "Resources" / name) == TextOf(name, "new")) << name;
    EXPECT_EQ(FilesIn(data).size(), kNames.size() + 2) << "only the pack, its version and the settings are left";
}

TEST(KilledApp, StartsWithWholeFilesAndRepeatsTheInstall) {
    const TempFolder installed;
    {
        ServicesApp app({.persistent = installed.path()});
        ASSERT_EQ(SaveAndInstall(app, "old"), "NEW_OK");
    }
    int change = 1;
    for (;; ++change) {
        SCOPED_TRACE(change);
        const TempFolder data;
        copy(installed.path(), data.path(), std::filesystem::copy_options::recursive);
        const std::optional<int> exitCode = UpdateUntilChange(data.path(), change);
        if (exitCode == kCannotTrace) GTEST_SKIP() << "this system does not let a process be traced";
        ExpectWholeFilesAndARepeatedInstall(data.path());
        if (!exitCode) continue;
        EXPECT_EQ(exitCode, 0);
        break;
    }
    EXPECT_GT(change, 20) << "the update was interrupted at too few moments";
}

}  // namespace
}  // namespace pemby
