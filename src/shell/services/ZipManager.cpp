#include "shell/services/ZipManager.h"

#include "platform/core/Log.h"
#include "platform/storage/Zip.h"

namespace pemby {
namespace {

namespace fs = std::filesystem;

struct Move {
    Path from;
    Path to;
};

/// The fewest renames that merge `from` into `to`. Throws when a file and a folder claim one name.
void PlanMerge(const Path& from, const Path& to, std::vector<Move>& moves) {
    const fs::file_status present = fs::symlink_status(to);
    const bool isFolder = fs::is_directory(from);
    if (fs::exists(present) && fs::is_directory(present) != isFolder) {
        throw std::runtime_error(fmt::format("{} is in the way", to.string()));
    }
    if (!fs::is_directory(present)) {
        moves.push_back({from, to});
        return;
    }
    for (const Path& entry : fs::directory_iterator(from)) PlanMerge(entry, to / entry.filename(), moves);
}

/// The folder's real path, without a separator at its end.
Path Resolved(const Path& folder) {
    const Path real = fs::weakly_canonical(fs::absolute(folder));
    return real.has_filename() ? real : real.parent_path();
}

/// A folder beside the target, and so on the same disk. It begins empty, whatever a stopped run has left in it.
struct Staging {
    explicit Staging(const Path& target) : path(target.string() + ".unpacking") { fs::remove_all(path); }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    const Path path;
};

bool Unpack(const Path& archive, const Path& folder, const std::string& password) {
    try {
        const Path target = Resolved(folder);
        const Staging staging(target);
        ZipReader::Open(archive, password).ExtractTo(staging.path);
        std::vector<Move> moves;
        PlanMerge(staging.path, target, moves);
        for (const auto& [from, to] : moves) fs::rename(from, to);
        return true;
    } catch (const std::exception& error) {
        Log::Error("UnZipFiles: {}", error.what());
        return false;
    }
}

}  // namespace

bool ZipManager::UnZipFiles(const Path& zipFilePath, const Path& unZipTargetFolderPath, const std::string& password,
                            bool isDeleteZipFile) {
    if (!Files::Exists(zipFilePath)) return false;
    Log::Info("UnZipFiles: {}", zipFilePath.string());
    const bool whole = Unpack(zipFilePath, unZipTargetFolderPath, password);
    Log::Info("UnZipFiles: END");
    // Before the event, so that a subscriber who throws or is killed leaves no archive behind.
    std::error_code ignored;
    if (isDeleteZipFile) fs::remove(zipFilePath, ignored);
    if (whole) ZipComp.Raise("ok");
    return whole;
}

bool ZipManager::ZipFiles(const Path& targetFolderPath, const Path& zipFilePath, const std::string& password,
                          bool isDeleteFolder) {
    std::error_code ignored;
    if (!fs::is_directory(targetFolderPath, ignored)) return false;
    try {
        const Path folder = Resolved(targetFolderPath);
        const size_t parentLength = (folder.parent_path() / "").string().size();
        std::vector<ZipSource> entries;
        for (const std::string& path : GenerateFileList(folder)) {
            entries.push_back({path.substr(parentLength), path.ends_with('/') ? Path() : Path(path)});
        }
        WriteZip(zipFilePath, entries, password);
    } catch (const std::exception& error) {
        Log::Error("ZipFiles: {}", error.what());
        return false;
    }
    if (isDeleteFolder) fs::remove_all(targetFolderPath, ignored);
    return true;
}

std::vector<std::string> ZipManager::GenerateFileList(const Path& Dir) {
    std::vector<std::string> list;
    std::vector<Path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(Dir)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else {
            list.push_back(entry.path().string());
        }
    }
    if (list.empty() && folders.empty()) list.push_back((Dir / "").string());
    for (const Path& folder : folders) std::ranges::move(GenerateFileList(folder), std::back_inserter(list));
    return list;
}

}  // namespace pemby
