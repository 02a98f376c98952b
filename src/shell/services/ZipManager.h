// Unpacks level packs into the content root, and packs folders.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/storage/Files.h"

namespace pemby {

class ZipManager {
public:
    /// Raised with "ok" after a whole extraction.
    static inline Event<const std::string&> ZipComp;

    /// Adds the archive's files to the folder, in place of those of the same name. The folder is not touched until the
    /// whole archive has been read and checked, and each of its files is whole at every moment. Logs a failure.
    static bool UnZipFiles(const Path& zipFilePath, const Path& unZipTargetFolderPath, const std::string& password,
                           bool isDeleteZipFile);

    /// Every entry's name begins with the folder's own. Logs a failure.
    static bool ZipFiles(const Path& targetFolderPath, const Path& zipFilePath, const std::string& password,
                         bool isDeleteFolder);

    /// The folder's files, then those of its sub-folders. An empty folder is listed as its path and "/".
    static std::vector<std::string> GenerateFileList(const Path& Dir);
};

}  // namespace pemby
