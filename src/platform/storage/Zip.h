// Zip archives, read without trusting them. Usable from any thread.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

namespace pemby {

/// An archive that is refused or damaged, a file that cannot be written, or a cancelled extraction.
struct ZipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every operation throws `ZipError` when it fails. Whatever is read has passed its checksum and has its stated size.
class ZipReader {
public:
    /// Told the share done, 0 to 1, after every block. Returning false cancels.
    using Progress = std::function<bool(float)>;

    /// `password` is used for the entries that are encrypted.
    static ZipReader Open(const Path& archive, const std::string& password = {});
    static ZipReader FromBytes(std::string bytes);

    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    /// In archive order. A folder's name ends in "/".
    std::vector<std::string> Names() const;
    bool Has(std::string_view name) const;
    std::string Read(std::string_view name) const;

    /// Streams every entry into `folder`, which is made if missing, in constant memory, and syncs the result to disk.
    /// Nothing is written if any entry is a link, is absolute or would leave `folder`. A later failure leaves what was
    /// written so far: extract into a folder of its own, and move that into place.
    void ExtractTo(const Path& folder, const Progress& progress = {}) const;

private:
    struct Archive;
    explicit ZipReader(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;
};

struct ZipSource {
    std::string name;  ///< Ends in "/" for a folder, which has no `file`.
    Path file;
};

/// Packs at the highest compression, and encrypts (AES-256) when there is a password. Throws `ZipError`, and then
/// leaves `archive` as it was.
void WriteZip(const Path& archive, const std::vector<ZipSource>& entries, const std::string& password = {});

}  // namespace pemby
