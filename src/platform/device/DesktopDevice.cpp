/*
 * Plays the handset's part with SDL, the file system, the routing table and `xdg-open`. Requests
 * to leave only set state that the window's loop reads through `QuitRequested` and `ExitCode`, so
 * control returns to the caller. Reachability is judged locally, from the configured value or from
 * routes, without sending anything. Links are opened by child processes, whose ids are kept until
 * a later `OpenUrl` collects them.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL_video.h>
#include <netdb.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby {
namespace {

std::string HostOf(std::string_view url) {
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    if (url.starts_with('[')) return std::string(url.substr(1, url.find(']') - 1));
    return std::string(url.substr(0, url.find_first_of(":/?#")));
}

/// Connecting a datagram socket sends nothing; it only consults the routing table.
bool HasRoute(const addrinfo& address) {
    const int probe = socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool routed = connect(probe, address.ai_addr, address.ai_addrlen) == 0;
    close(probe);
    return routed;
}

/// Nothing when `host` is a name rather than an address.
std::optional<bool> HasRouteToAddress(const char* host) {
    // The numeric flags keep `getaddrinfo` from looking anything up, so a name fails at once
    // instead of blocking.
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* address = nullptr;
    if (getaddrinfo(host, "443", &hints, &address) != 0) return std::nullopt;
    const bool routed = HasRoute(*address);
    freeaddrinfo(address);
    return routed;
}

// A literal address gets its own answer, even a negative one; only names fall through to the
// default route, where either IPv4 or IPv6 is enough.
bool HasRouteTo(const std::string& host) {
    if (ToLower(host) == "localhost") return true;
    if (const auto routed = HasRouteToAddress(host.c_str())) return *routed;
    // Looking a name up can hold the frame for seconds. It is taken to lie beyond the default route, which is the only
    // one that leads to the addresses set aside for documentation.
    return HasRouteToAddress("203.0.113.1").value_or(false) || HasRouteToAddress("2001:db8::1").value_or(false);
}

}  // namespace

bool DesktopDevice::FinishAffinity() {
    Quit();
    return true;
}

void DesktopDevice::ExitProcess(int code) {
    // The code is stored before the loop is asked to stop; a later call replaces it.
    exitCode_ = code;
    Quit();
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::OpenUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    if (!lower.starts_with("https://") && !lower.starts_with("http://")) {
        Log::Warning("Only web links can be opened here, not {}", url);
        return;
    }
    // `waitpid` with `WNOHANG` returns 0 while a child still runs, so only those stay listed.
    // Collecting the finished ones here keeps them from piling up as zombies.
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address = url;
    // The argument array needs writable `char*` and a closing null, hence the local copies of both
    // strings.
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // `posix_spawnp` returns the error number itself rather than setting `errno`.
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Cannot open {}: {}: {}", url, program, std::generic_category().message(error));
        return;
    }
    openers_.push_back(opener);
}

Path DesktopDevice::DocumentsFolder() const {
    const char* home = std::getenv("HOME");
    return home ? Path(home) / "Documents" : Folders::Persistent();
}

std::vector<Path> DesktopDevice::ListDirectories(const Path& root) const {
    std::vector<Path> folders;
    std::error_code error;
    // A root that can't be opened gives no folders; an error midway ends the walk and keeps those
    // already found.
    for (std::filesystem::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        if (std::error_code ignored; entry->is_directory(ignored)) folders.push_back(entry->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(folders);
    return folders;
}

Reachability DesktopDevice::InternetReachability() const {
    if (def_.network) return *def_.network;
    return HasRouteTo(HostOf(def_.server)) ? Reachability::Wifi : Reachability::None;
}

void DesktopDevice::SetMusicVolume(int volume) {
    // Out-of-range requests are held to the ends: 20 becomes 15 and -3 becomes 0.
    volume_ = std::clamp(volume, 0, kVolumeSteps);
}

}  // namespace pemby
