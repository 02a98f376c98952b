// The narrow door to the handset: its activity, links, storage, network and volume.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Service.h"
#include "platform/storage/Files.h"

namespace pemby {

enum class Reachability { None, Carrier, Wifi };

class Device {
public:
    /// The one that the running engine was given.
    static Device& Current();

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    virtual bool IsAndroid() const = 0;
    /// The version name of the installed build, such as "1.0.0".
    virtual std::string AppVersion() const = 0;

    /// Asks the app to end after this frame. This and the three below return to their caller.
    virtual void Quit() = 0;
    /// Closes the app's activity and those beneath it; false when there is no activity.
    virtual bool FinishAffinity() = 0;
    /// Puts the app behind the others.
    virtual void MoveTaskToBack() = 0;
    virtual void ExitProcess(int code) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;

    /// Shows a page outside the app.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Starts another app; false when it is not installed.
    virtual bool LaunchApp(const std::string& package) = 0;

    virtual Path DocumentsFolder() const = 0;
    virtual Path ExternalStorageDirectory() const = 0;
    /// The full paths of the folders in one of the handset's storage roots; none when it cannot be read.
    virtual std::vector<Path> ListDirectories(const Path& root) const = 0;

    virtual Reachability InternetReachability() const = 0;

    /// The music stream's volume, in steps from 0 to `MaxMusicVolume()`. Everything that the app plays follows it.
    virtual int MusicVolume() const = 0;
    virtual void SetMusicVolume(int volume) = 0;
    virtual int MaxMusicVolume() const = 0;
};

/// Makes a device the current one for as long as the engine runs.
class DeviceSlot : public Service<DeviceSlot> {
public:
    explicit DeviceSlot(Device* given) : device(given) {}

    Device* const device;
};

inline Device& Device::Current() {
    Device* device = DeviceSlot::Current().device;
    if (!device) throw std::logic_error("the engine was given no device");
    return *device;
}

}  // namespace pemby
