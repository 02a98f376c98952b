// Unpacks level packs into the content root, and packs folders.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/storage/Files.h"

namespace pemby {

/// A file beside the folder that an archive is unpacked into, and the text that it holds once the archive's files are
/// all in place, such as the version of a pack.
struct InstallRecord {
    std::string name;
    std::string text;
};

class ZipManager {
public:
    /// Raised with "ok" after a whole extraction.
    static inline Event<const std::string&> ZipComp;

    /// Adds the archive's files to the folder, in place of those of the same name. The folder is not touched until the
    /// whole archive has been read and checked, and each of its files is whole at every moment. Before the first file
    /// is moved in, a mark beside the folder is written durably, and it is cleared once `record` holds its text, which
    /// a subscriber of `ZipComp` writes. A stop in between is finished by `FinishCutOff`. Logs a failure.
    static bool UnZipFiles(const Path& zipFilePath, const Path& unZipTargetFolderPath, const std::string& password,
                           bool isDeleteZipFile, const InstallRecord& record = {});

    /// Whatever moment an unpacking into this folder was stopped at, leaves the folder with either all of its old files
    /// or all of the archive's, and the record with the text that goes with them, and takes away what the unpacking
    /// had begun beside it. For the start, before anything reads the folder. Logs a failure.
    static void FinishCutOff(const Path& unZipTargetFolderPath);

    /// Every entry's name begins with the folder's own. Logs a failure.
    static bool ZipFiles(const Path& targetFolderPath, const Path& zipFilePath, const std::string& password,
                         bool isDeleteFolder);

    /// The folder's files, then those of its sub-folders. An empty folder is listed as its path and "/".
    static std::vector<std::string> GenerateFileList(const Path& Dir);
};

}  // namespace pemby
