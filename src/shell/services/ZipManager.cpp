#include "shell/services/ZipManager.h"

#include <set>

#include "platform/core/Log.h"
#include "platform/storage/Json.h"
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

/// Moves the files in, and then makes their new names last.
void MoveAll(const std::vector<Move>& moves) {
    std::set<Path> folders;
    for (const auto& [from, to] : moves) {
        Files::Rename(from, to);
        folders.insert(to.parent_path());
    }
    for (const Path& folder : folders) Files::SyncFolder(folder);
}

/// Beside the target, and so on the same disk: the archive is unpacked here whole before anything is moved.
Path StagingOf(const Path& target) {
    return target.string() + ".unpacking";
}

/// Beside the target: while it is there, the staging folder holds a whole archive, part of which may have been moved.
Path MarkOf(const Path& target) {
    return target.string() + ".installing";
}

Path RecordFile(const Path& target, const InstallRecord& record) {
    return Files::JoinInside(target.parent_path(), record.name);
}

bool Recorded(const Path& target, const InstallRecord& record) {
    return record.name.empty() ||
           (Files::Exists(RecordFile(target, record)) && Files::Read(RecordFile(target, record)) == record.text);
}

/// Clears the mark once the record holds its text. Otherwise the start that comes next writes it.
void ClearMark(const Path& target, const InstallRecord& record) {
    if (!Recorded(target, record)) return;
    std::filesystem::remove(MarkOf(target));
    Files::SyncFolder(target.parent_path());
}

/// The staging folder begins empty, whatever a stopped run has left in it. Unless the mark says that part of it may
/// already have been moved, it is taken away at the end, whichever way that comes.
struct Staging {
    explicit Staging(const Path& target) : path(StagingOf(target)) { fs::remove_all(path); }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging() {
        std::error_code ignored;
        if (!owedToTheMark) fs::remove_all(path, ignored);
    }

    const Path path;
    bool owedToTheMark = false;
};

bool Unpack(const Path& archive, const Path& folder, const std::string& password, const InstallRecord& record) {
    try {
        const Path target = Resolved(folder);
        Staging staging(target);
        ZipReader::Open(archive, password).ExtractTo(staging.path);
        // The files are on the disk, and so must their names be before the mark says that they can be moved.
        Files::SyncFolder(staging.path);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(staging.path)) {
            if (entry.is_directory()) Files::SyncFolder(entry.path());
        }
        std::vector<Move> moves;
        PlanMerge(staging.path, target, moves);
        Files::Replace(MarkOf(target), Json::Object({{"record", record.name}, {"text", record.text}}).Dump());
        staging.owedToTheMark = true;
        MoveAll(moves);
        staging.owedToTheMark = false;
        return true;
    } catch (const std::exception& error) {
        Log::Error("UnZipFiles: {}", error.what());
        return false;
    }
}

void FinishMoves(const Path& target) {
    const Path mark = MarkOf(target);
    const Json note = Json::Parse(Files::Read(mark));
    const InstallRecord record{note["record"].AsText(), note["text"].AsText()};
    Log::Info("UnZipFiles: an unpacking into {} was stopped, and is finished now", target.string());
    if (fs::is_directory(StagingOf(target))) {
        std::vector<Move> moves;
        PlanMerge(StagingOf(target), target, moves);
        MoveAll(moves);
        fs::remove_all(StagingOf(target));
    }
    if (!Recorded(target, record)) Files::Replace(RecordFile(target, record), record.text);
    ClearMark(target, record);
}

}  // namespace

bool ZipManager::UnZipFiles(const Path& zipFilePath, const Path& unZipTargetFolderPath, const std::string& password,
                            bool isDeleteZipFile, const InstallRecord& record) {
    if (!Files::Exists(zipFilePath)) return false;
    Log::Info("UnZipFiles: {}", zipFilePath.string());
    const bool whole = Unpack(zipFilePath, unZipTargetFolderPath, password, record);
    Log::Info("UnZipFiles: END");
    // Before the event, so that a subscriber who throws or is killed leaves no archive behind.
    std::error_code ignored;
    if (isDeleteZipFile) fs::remove(zipFilePath, ignored);
    if (!whole) return false;
    ZipComp.Raise("ok");
    try {
        ClearMark(Resolved(unZipTargetFolderPath), record);
    } catch (const std::exception& error) {
        Log::Error("UnZipFiles: {}", error.what());
    }
    return true;
}

void ZipManager::FinishCutOff(const Path& unZipTargetFolderPath) {
    try {
        const Path target = Resolved(unZipTargetFolderPath);
        if (Files::Exists(MarkOf(target))) {
            FinishMoves(target);
        } else if (fs::exists(StagingOf(target))) {
            // The unpacking was stopped before it moved anything.
            Log::Info("UnZipFiles: an unpacking into {} was stopped, and is undone now", target.string());
            fs::remove_all(StagingOf(target));
        }
    } catch (const std::exception& error) {
        Log::Error("UnZipFiles: {}", error.what());
    }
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
