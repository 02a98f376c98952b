/*
 * Does file work through system calls and turns their failures into exceptions that carry errno
 * and the path. Replace and the public Rename and SyncFolder share the small helpers above them,
 * which return false on failure and report each finished step to the watcher. The functions of
 * Folders work out the default places of the app's data.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/storage/Descriptor.h"

namespace pemby {
namespace {

using Files::DiskStep;

[[noreturn]] void Fail(std::string_view action, const Path& file) {
    // Saved before the formatting, which may change errno. Call this while errno still holds the
    // reason of the failure.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

std::function<void(DiskStep, const Path&)>& Watcher() {
    static std::function<void(DiskStep, const Path&)> watcher;
    return watcher;
}

void Done(DiskStep step, const Path& subject) {
    if (Watcher()) Watcher()(step, subject);
}

bool WriteAndSync(const Path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    // Without the sync, a power cut after the rename could leave the new name on a file whose
    // bytes are missing.
    if (out.fd < 0 || !out.Write(bytes) || fsync(out.fd) != 0) return false;
    Done(DiskStep::SyncFile, file);
    return true;
}

bool Renamed(const Path& from, const Path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return false;
    Done(DiskStep::Rename, to);
    return true;
}

bool FolderSynced(const Path& folder) {
    const Descriptor in(folder, O_RDONLY | O_DIRECTORY);
    if (in.fd < 0 || fsync(in.fd) != 0) return false;
    Done(DiskStep::SyncFolder, folder);
    return true;
}

}  // namespace

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::string Files::Read(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.fd < 0) Fail("read", file);
    std::string bytes;
    std::array<char, 1 << 16> block;
    for (ssize_t count = 0; (count = read(in.fd, block.data(), block.size())) != 0;) {
        // An interrupted read is neither an error nor the end: it passes both tests and is tried
        // again.
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(block.data(), size_t(count));
    }
    return bytes;
}

std::string Files::ReadText(const Path& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = Read(file);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void Files::Replace(const Path& file, std::string_view bytes) {
    // If the folder cannot be made, opening the file in it fails below and reports that, so this
    // error can be dropped.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // In the same folder and so on the same file system, where a rename swaps the file in one
    // step.
    const Path beside = file.string() + ".part";
    if (WriteAndSync(beside, bytes) && Renamed(beside, file)) {
        // Until then a power cut could take the new name away again. Past the rename the new file is in place, and a
        // folder that cannot be synced leaves it there.
        FolderSynced(file.parent_path().empty() ? Path(".") : file.parent_path());
        return;
    }
    const int reason = errno;
    unlink(beside.c_str());
    errno = reason;
    Fail("write", file);
}

// Does not sync the folder; a caller that needs the new name to survive a power cut calls
// SyncFolder afterwards.
void Files::Rename(const Path& from, const Path& to) {
    if (!Renamed(from, to)) Fail("rename " + from.string() + " to", to);
}

void Files::SyncFolder(const Path& folder) {
    if (!FolderSynced(folder)) Fail("sync", folder);
}

void Files::WatchDisk(std::function<void(DiskStep, const Path&)> watcher) {
    Watcher() = std::move(watcher);
}

std::optional<Path> Files::Inside(const Path& root, std::string_view name) {
    // System calls stop at a zero byte, so the name opened would be shorter than the name checked.
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    const Path relative = Path(name).lexically_normal();
    // Once normalised, a name that climbs out begins with "..": "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and does not. Joining an absolute name would discard `root`
    // altogether.
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) return std::nullopt;
    return relative.empty() ? root : root / relative;
}

Path Files::JoinInside(const Path& root, std::string_view name) {
    if (const auto joined = Inside(root, name)) return *joined;
    throw std::runtime_error(fmt::format("the name \"{}\" would leave {}", name, root.string()));
}

Path Folders::DefaultInstallation() {
    // A program at /opt/app/bin/run gives /opt/app/share/pembynook. Throws if the link cannot be
    // read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/pembynook";
}

Path Folders::DefaultPersistent() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "pembynook";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/pembynook";
}

}  // namespace pemby
