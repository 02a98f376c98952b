// Reading and writing files safely, and the app's two folders.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Service.h"

namespace pemby {

using Path = std::filesystem::path;

namespace Files {

/// Whether a regular file is there. Never throws.
bool Exists(const Path& file);

/// The file's bytes. Throws an error that names the file.
std::string Read(const Path& file);
/// The same without a UTF-8 byte-order mark.
std::string ReadText(const Path& file);

/// Writes beside the file, syncs and renames, then syncs the folder, so that it is whole whenever the app is stopped or
/// the power fails. Makes missing folders. Throws an error that names the file, and then leaves the old one as it was.
void Replace(const Path& file, std::string_view bytes);

/// Gives a file or folder another name, in place of whatever had that name. Throws an error that names both.
void Rename(const Path& from, const Path& to);
/// Makes the names in a folder last through a power cut. Throws an error that names it.
void SyncFolder(const Path& folder);

/// The steps that make a change to the disk last, in the order in which they must come.
enum class DiskStep {
    SyncFile,    ///< The file's bytes are on the disk.
    Rename,      ///< The file is under its new name, which is the one told.
    SyncFolder,  ///< The folder's names are on the disk.
};
/// Told of each step of the functions above once it is done. Empty by default; a test that cannot cut the power sees
/// the order of the steps through it. Set it while no file is being written.
void WatchDisk(std::function<void(DiskStep, const Path&)> watcher);

/// `root` joined with a name that came from outside; nothing when the name is absolute or would leave `root`.
std::optional<Path> Inside(const Path& root, std::string_view name);
/// The same, throwing for such a name.
Path JoinInside(const Path& root, std::string_view name);

}  // namespace Files

class Folders : public Service<Folders> {
public:
    Folders(Path installation, Path persistent)
        : installation_(std::move(installation)), persistent_(std::move(persistent)) {}

    /// What came with the app: pictures, rigs, sounds, fonts, scene files and built-in lists.
    static const Path& Installation() { return Current().installation_; }
    /// What the app keeps between runs.
    static const Path& Persistent() { return Current().persistent_; }

    /// `share/pembynook` beside the folder of the running program.
    static Path DefaultInstallation();
    /// `$XDG_DATA_HOME/pembynook`.
    static Path DefaultPersistent();

private:
    Path installation_;
    Path persistent_;
};

}  // namespace pemby
