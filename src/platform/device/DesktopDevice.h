// A Linux desktop in the role of the handset.
#pragma once

#include <sys/types.h>

#include <optional>

#include "platform/device/Device.h"

namespace pemby {

struct DesktopDeviceDef {
    std::string version;
    /// What to report about the network. Without it: Wi-Fi while there is a route to `server`, and otherwise none.
    std::optional<Reachability> network;
    std::string server;  ///< A URL.
};

/// Every way of leaving the app closes the window, and the music volume is that of the app's own mixer.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(DesktopDeviceDef def) : def_(std::move(def)) {}

    // For the window's loop.

    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

    bool IsAndroid() const override { return true; }
    std::string AppVersion() const override { return def_.version; }

    void Quit() override { quitRequested_ = true; }
    bool FinishAffinity() override;
    /// The app only steps back on its way out, so the window has nothing to do.
    void MoveTaskToBack() override {}
    void ExitProcess(int code) override;
    void KeepScreenAwake(bool awake) override;

    /// Hands web addresses, and nothing else, to the desktop's browser.
    void OpenUrl(const std::string& url) override;
    bool LaunchApp(const std::string& /*package*/) override { return false; }

    Path DocumentsFolder() const override;
    Path ExternalStorageDirectory() const override { return Folders::Persistent(); }
    std::vector<Path> ListDirectories(const Path& root) const override;

    Reachability InternetReachability() const override;

    int MusicVolume() const override { return volume_; }
    void SetMusicVolume(int volume) override;
    int MaxMusicVolume() const override { return kVolumeSteps; }

private:
    static constexpr int kVolumeSteps = 15;

    DesktopDeviceDef def_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    int volume_ = kVolumeSteps;
    std::vector<pid_t> openers_;  ///< Started for links and not yet waited for.
};

}  // namespace pemby
