// A handset that does as a test says and records what the app asks of it.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/device/Device.h"

namespace pemby {

class FakeDevice : public Device {
public:
    // What it is like.

    bool android = true;
    bool hasActivity = true;
    std::string version = "1.0.0";
    Reachability network = Reachability::Wifi;
    std::set<std::string> installedApps;
    Path documents;  ///< "documents" in the persistent folder unless given.
    Path externalStorage = "/storage/emulated/0";
    std::map<Path, std::vector<Path>> directories;
    int maxVolume = 15;
    int volume = 15;

    // What was asked of it.

    bool quit = false;  ///< The app left, by quitting, finishing its activity or ending its process.
    std::optional<int> exitCode;
    bool screenAwake = false;
    std::vector<std::string> openedUrls;
    std::vector<std::string> launchedApps;
    /// In order: "Quit", "FinishAffinity", "MoveTaskToBack", "ExitProcess" and "LaunchApp".
    std::vector<std::string> calls;

    bool IsAndroid() const override { return android; }
    std::string AppVersion() const override { return version; }

    void Quit() override { Leave("Quit"); }
    bool FinishAffinity() override {
        if (hasActivity) Leave("FinishAffinity");
        return hasActivity;
    }
    void MoveTaskToBack() override { calls.emplace_back("MoveTaskToBack"); }
    void ExitProcess(int code) override {
        exitCode = code;
        Leave("ExitProcess");
    }
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }

    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool LaunchApp(const std::string& package) override {
        if (!installedApps.contains(package)) return false;
        calls.emplace_back("LaunchApp");
        launchedApps.push_back(package);
        return true;
    }

    Path DocumentsFolder() const override {
        return documents.empty() ? Folders::Persistent() / "documents" : documents;
    }
    Path ExternalStorageDirectory() const override { return externalStorage; }
    std::vector<Path> ListDirectories(const Path& root) const override {
        const auto found = directories.find(root);
        return found == directories.end() ? std::vector<Path>() : found->second;
    }

    Reachability InternetReachability() const override { return network; }

    int MusicVolume() const override { return volume; }
    void SetMusicVolume(int steps) override { volume = std::clamp(steps, 0, maxVolume); }
    int MaxMusicVolume() const override { return maxVolume; }

private:
    void Leave(std::string call) {
        quit = true;
        calls.push_back(std::move(call));
    }
};

}  // namespace pemby
