// Kills the app after each change that it makes to its data folder in turn, and at random moments of an install from
// the local server, and starts it again on what is left.

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "platform/core/Strings.h"
#include "server/ContentServer.h"
#include "shell/services/RecordJson.h"
#include "support/ServicesApp.h"
#include "support/ZipBytes.h"

namespace pemby {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Differs from the 0 and 1 with which the child reports its install, so the test can skip instead
// of fail.
constexpr int kCannotTrace = 77;
const std::vector<std::string> kNames{"Book/a.txt", "Book/b.txt", "Game/JSON/c.json", "d.txt"};

// The text holds the file's name and version, so a file left from the other version, or written to
// the wrong place, is noticed.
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
    // A file can vanish between being listed and being measured. With an error code the size then
    // becomes the largest value instead of an exception, and the same goes for folders.
    std::error_code ignored;
    for (const Path& path : std::filesystem::recursive_directory_iterator(folder))
        sizes[path] = file_size(path, ignored);
    return sizes;
}

[[noreturn]] void UpdateUnderTrace(const Path& data, const Path& scratch) {
    setenv("TMPDIR", scratch.c_str(), 1);  // A killed process removes no temporary folder.
    ServicesApp app({.persistent = data});
    // Tracing starts after the app is built. It covers the calling thread alone, so the network
    // thread runs on while this one is stopped. The stop below is the first that the parent waits
    // for.
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kCannotTrace);
    raise(SIGSTOP);
    // Ends the forked process without running the destructors and exit handlers that it inherited
    // from the test process.
    _exit(SaveAndInstall(app, "new") == "NEW_OK" ? 0 : 1);
}

/// Runs an update in another process, one system call at a time. Gives its exit code, or nothing when it was killed.
std::optional<int> UpdateUntilChange(const Path& data, int fatalChange) {
    // Belongs to the parent, so it is removed even when the child is killed.
    const TempFolder scratch;
    // Taken before the fork, so that the first comparison has the untouched folder as its base.
    auto listing = Listing(data);
    const pid_t child = fork();
    if (child == 0) UpdateUnderTrace(data, scratch.path());
    int status = 0;
    // Waits at each stop of the child, and ends once the child has exited or been killed. After
    // the kill below the next wait collects the dead child, whose status is no longer a stop.
    for (int changes = 0; waitpid(child, &status, 0) == child && WIFSTOPPED(status);) {
        const auto previous = std::exchange(listing, Listing(data));
        // The counter grows just when names or sizes differ from the last stop. With fatalChange 1
        // the child dies at the first difference, and with a number beyond the last change it runs
        // to its end.
        if (listing != previous && ++changes == fatalChange) {
            kill(child, SIGKILL);
        } else {
            // Passing no signal drops the one that caused the stop, so the child does not stop
            // again for it.
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        }
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::string RecordedVersion(const Path& data) {
    return LoadRecord<UISResult>(data / "ConfigL1.json").message;
}

/// Every file of the pack is that of the recorded version, and only the pack, its version and the settings are there.
void ExpectOneVersionWholeAndNothingBehind(
    const Path& data, const std::vector<std::string>& names,
    const std::function<std::string(const std::string&, const std::string&)>& text) {
    // The version comes from the disk and not from the caller. Either version may have survived,
    // but all files must agree with the recorded one.
    const std::string version = RecordedVersion(data);
    for (const std::string& name : names)
        EXPECT_EQ(Files::Read(data / "Resources" / name), text(name, version)) << name;
    std::vector<std::string> top;
    for (const Path& entry : std::filesystem::directory_iterator(data)) top.push_back(entry.filename());
    // A directory iterator gives its entries in no particular order.
    std::ranges::sort(top);
    EXPECT_THAT(top, ElementsAre("ConfigL1.json", "Resources", "myset.json"));
    // The two added are ConfigL1.json and myset.json, so the four names of kNames make six files.
    // The list above finds strays at the top, and this count those inside Resources.
    EXPECT_EQ(FilesIn(data).size(), names.size() + 2);
}

/// Starts on what the killed update left, and checks against a server that offers the installed version, then the new.
void ExpectAStartToFinishOrUndoTheUpdate(const Path& data) {
    ServicesApp app({.persistent = data});
    // The settings are saved before the pack is installed, so uid may already be new while the
    // recorded version is still old.
    EXPECT_THAT(std::string(app.net().LoadMysettingFromFile().uid), AnyOf("old", "new"));
    ExpectOneVersionWholeAndNothingBehind(data, kNames, TextOf);
    // If old was recorded, offering old gives PRE_OK and then new gives NEW_OK. If new was
    // recorded, both offers give NEW_OK, because old is installed over it first.
    for (const char* offered : {"old", "new"}) {
        SCOPED_TRACE(offered);
        // A pack whose files are all in place is never fetched again.
        const std::string expected = RecordedVersion(data) == offered ? "PRE_OK" : "NEW_OK";
        EXPECT_EQ(SaveAndInstall(app, offered), expected);
        EXPECT_EQ(RecordedVersion(data), offered);
        ExpectOneVersionWholeAndNothingBehind(data, kNames, TextOf);
    }
}

TEST(KilledApp, StartsWithWholeFilesAndRepeatsTheInstall) {
    const TempFolder installed;
    {
        // The inner block closes this app before its folder is copied and before the first fork.
        ServicesApp app({.persistent = installed.path()});
        ASSERT_EQ(SaveAndInstall(app, "old"), "NEW_OK");
    }
    int change = 1;
    // Round n kills the update at its nth change, each time on a fresh copy of the installed
    // folder. The loop ends with the first round in which the update finishes, so change is then
    // one more than the number of changes seen in that round.
    for (;; ++change) {
        SCOPED_TRACE(change);
        const TempFolder data;
        copy(installed.path(), data.path(), std::filesystem::copy_options::recursive);
        const std::optional<int> exitCode = UpdateUntilChange(data.path(), change);
        if (exitCode == kCannotTrace) GTEST_SKIP() << "this system does not let a process be traced";
        ExpectAStartToFinishOrUndoTheUpdate(data.path());
        // No exit code means that the child was killed, so there may be later changes to try.
        if (!exitCode) continue;
        EXPECT_EQ(exitCode, 0);
        break;
    }
    // If no change were noticed, the first round would already finish and the loop would have
    // tested nothing.
    EXPECT_GT(change, 20) << "the update was interrupted at too few moments";
}

TEST(KilledApp, AStartTakesAwayWhatStoppedRunsLeftAndNothingElse) {
    const TempFolder data;
    const char* leftOvers[] = {"PembyNookL1.zip",
                               "PembyNookLR.zip",
                               "myset.json.part",
                               "ConfigL2.json.part",
                               "Resources.unpacking/Book/a.txt",
                               "BundleCache/x.versions/3.120.part"};
    // These resemble the leftovers in name or place, but a part file or a pack's archive inside
    // Resources is content, and a cached version without the part ending is complete.
    const char* kept[] = {"Resources/Book/a.part", "Resources/PembyNookL1.zip", "BundleCache/x.versions/3",
                          "ConfigL2.json", "other.zip"};
    for (const char* name : leftOvers) Files::Replace(data / name, "left");
    for (const char* name : kept) Files::Replace(data / name, "kept");
    // Building the app is all it takes, as no check or install is started.
    const ServicesApp app({.persistent = data.path()});
    for (const char* name : leftOvers) EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
    // The unpacking folder itself must go, not just the file in it.
    EXPECT_FALSE(std::filesystem::exists(data / "Resources.unpacking"));
    for (const char* name : kept) EXPECT_EQ(Files::Read(data / name), "kept") << name;
}

/// A pack of many small files, so that a kill may come during the download, the unpacking or the moves.
constexpr int kFilesOfABigPack = 150;

std::string BigTextOf(const std::string& name, const std::string& version) {
    return name + version + std::string(8'000, '.');
}

std::vector<std::string> BigNames() {
    std::vector<std::string> names;
    // Spreads the files over three folders, so number 4 becomes Book1/4.txt.
    for (int i = 0; i < kFilesOfABigPack; ++i) names.push_back(fmt::format("Book{}/{}.txt", i % 3, i));
    return names;
}

/// The local server as the program that it is, so that this process has none of its threads when it forks.
class ServerProcess {
public:
    ServerProcess() {
        const Path sample = server::ContentServerDef::DefaultContent();
        // Works on a small copy of the sample content, because Publish writes into this folder.
        std::filesystem::copy_file(sample / "catalogue.json", content_ / "catalogue.json");
        const std::string pin = "public/backend/upload/certifcheckimg.jpg";
        Files::Replace(content_ / pin, Files::Read(sample / pin));
        const Path program = Folders::DefaultInstallation().parent_path().parent_path() / "bin/pembynook-server";
        const Path options = state_ / "options";
        pid_ = fork();
        if (pid_ == 0) {
            execl(program.c_str(), "pembynook-server", "--content", content_.path().c_str(), "--state",
                  state_.path().c_str(), "--port", "0", "--options-file", options.c_str(), nullptr);
            // Reached only when execl failed. The child must not go on as a second copy of the
            // test.
            _exit(127);
        }
        // Port 0 lets the system choose a free port, so the address is known only once the server
        // has written its options file. The wait lasts about ten seconds at most.
        for (int tries = 0; !Files::Exists(options) && tries < 1000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::vector<std::string> words = Split(Files::Read(options), '\n');
        // The file holds a name and its value on alternate lines. The bound i + 1 leaves out a
        // last line that has no partner.
        for (size_t i = 0; i + 1 < words.size(); i += 2) options_[words[i]] = words[i + 1];
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        // Waits for the server to end before the members, and with them its two folders, are
        // destroyed.
        waitpid(pid_, nullptr, 0);
    }

    void Publish(const std::string& version) const {
        std::vector<ZipItem> items;
        for (const std::string& name : BigNames()) items.push_back({name, BigTextOf(name, version)});
        Files::Replace(content_ / "public/backend/upload/pembynook/PembyNookL1.zip", MakeZip(items));
        Files::Replace(content_ / "public/backend/data/pembynook/VerConfig1.json", ResultJson(version));
    }

    ServicesAppDef AppOn(const Path& data) const {
        // If the server did not write its options, at throws here instead of handing an empty
        // address to the app.
        return {.serverUrl = options_.at("--server"),
                .caFile = options_.at("--ca-file"),
                .pinFile = options_.at("--pin-file"),
                .persistent = data};
    }

private:
    const TempFolder content_;
    const TempFolder state_;
    pid_t pid_ = 0;
    std::map<std::string, std::string> options_;
};

/// Installs the published pack in another process, and kills it after `delay` unless it ended before.
void InstallInAChild(const ServerProcess& server, const Path& data, std::chrono::microseconds delay) {
    const pid_t child = fork();
    if (child == 0) {
        ServicesApp app(server.AppOn(data));
        app.net().SaveToMySetting({.uid = "new"});
        _exit(app.CheckPack("1") == "NEW_OK" ? 0 : 1);
    }
    // The clock starts right after the fork, so a short delay can hit the child while its app is
    // still starting.
    const auto end = std::chrono::steady_clock::now() + delay;
    // With WNOHANG a result of 0 means that the child still runs. Any other result ends the loop
    // without a kill, since a child that has been collected no longer owns its process id.
    while (waitpid(child, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        kill(child, SIGKILL);
        // Returns after the child is gone, so the folder no longer changes when the caller looks
        // at it.
        waitpid(child, nullptr, 0);
        break;
    }
}

TEST(KilledApp, RandomKillsOfARealInstallLeaveOneVersionWholeAndNothingBehind) {
    const ServerProcess server;
    const TempFolder installed;
    server.Publish("old");
    {
        // Closed at the end of this block, because a fork copies just the calling thread and would
        // leave locks held by the app's other threads locked in the child.
        ServicesApp app(server.AppOn(installed.path()));
        app.net().SaveToMySetting({.uid = "old"});
        ASSERT_EQ(app.CheckPack("1"), "NEW_OK");
    }
    server.Publish("new");
    const auto copyOfInstalled = [&](const TempFolder& data) {
        copy(installed.path(), data.path(), std::filesystem::copy_options::recursive);
    };
    // Times one complete install to learn how far the delays should reach. Copying and removing
    // the folder is counted too, so some delays may fall after the install has ended.
    const auto start = std::chrono::steady_clock::now();
    {
        const TempFolder data;
        copyOfInstalled(data);
        InstallInAChild(server, data.path(), std::chrono::seconds(30));
        ASSERT_EQ(RecordedVersion(data.path()), "new");
    }
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    // The fixed seed repeats the same random numbers, but the delays still vary with the measured
    // time.
    std::mt19937 random(25);
    std::map<std::string, int> found;
    for (int kill = 0; kill < 25; ++kill) {
        const auto delay =
            std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, whole.count())(random));
        SCOPED_TRACE(fmt::format("killed after {} us", delay.count()));
        const TempFolder data;
        copyOfInstalled(data);
        InstallInAChild(server, data.path(), delay);
        // Starting the app must finish or undo what the kill interrupted, before any pack is
        // checked. It lives for this round only, so its threads are gone at the next fork.
        ServicesApp app(server.AppOn(data.path()));
        ExpectOneVersionWholeAndNothingBehind(data.path(), BigNames(), BigTextOf);
        ++found[RecordedVersion(data.path())];
        // PRE_OK comes when the new version was already in place, and NEW_OK when the old one was
        // found and had to be updated.
        EXPECT_THAT(app.CheckPack("1"), AnyOf("NEW_OK", "PRE_OK"));
        ExpectOneVersionWholeAndNothingBehind(data.path(), BigNames(), BigTextOf);
        EXPECT_EQ(RecordedVersion(data.path()), "new");
    }
    // How many kills fell on either side depends on the machine, so the counts are reported and
    // not checked. A version that was not found counts as 0.
    RecordProperty("kept the old version", found["old"]);
    RecordProperty("found the new version", found["new"]);
}

}  // namespace
}  // namespace pemby
