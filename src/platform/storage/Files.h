// Reading and writing files safely, and the app's two folders.
#pragma once

#include <filesystem>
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

/// Writes beside the file, syncs and renames, so that it is whole whenever the app is stopped. Makes missing folders.
/// Throws an error that names the file, and then leaves the old one as it was.
void Replace(const Path& file, std::string_view bytes);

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
