/*
 * Assembles an archive in two strings that grow together, the entries and the directory that
 * points into them, and closes it with the end record. Fields are written as given, which is how a
 * wrong checksum or an odd name gets in.
 */
#include "support/ZipBytes.h"

#include <sys/stat.h>
#include <zlib.h>

namespace pemby {
namespace {

constexpr size_t kFormatVersion = 20;
// The high byte names the system, and it makes readers take the upper half of the attributes as a
// Unix mode, without which links would not be recognised.
constexpr size_t kMadeOnUnix = 3 << 8;
constexpr size_t kUtf8Names = 1 << 11;

std::string Little(size_t value, int bytes) {
    // Lowest byte first, so 258 in two bytes gives 2, 1. Higher bytes are dropped, which also
    // trims the inverted checksum to 32 bits.
    std::string text;
    for (int i = 0; i < bytes; ++i) text += char(value >> (8 * i));
    return text;
}

/// What an entry's own header and its line of the directory have in common.
std::string Description(const ZipItem& item) {
    const size_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(item.bytes.data()), item.bytes.size());
    // Method 0 means stored, which is why the same size is written twice below.
    const std::string methodAndTime(6, '\0');
    return Little(kFormatVersion, 2) + Little(kUtf8Names, 2) + methodAndTime +
           Little(item.wrongChecksum ? ~checksum : checksum, 4) + Little(item.bytes.size(), 4) +
           Little(item.bytes.size(), 4) + Little(item.name.size(), 2) + Little(0, 2);
}

}  // namespace

std::string MakeZip(const std::vector<ZipItem>& items) {
    std::string entries;
    std::string directory;
    for (const ZipItem& item : items) {
        const std::string description = Description(item);
        const size_t mode = (item.link ? S_IFLNK : item.name.ends_with('/') ? S_IFDIR : S_IFREG) | 0755;
        // The size of `entries` is this entry's offset, so this must come before the entry is
        // appended. After a first entry with a 5-byte name and 10 bytes of content, the second
        // starts at 4 + 26 + 5 + 10 = 45.
        directory += "PK\1\2" + Little(kMadeOnUnix | kFormatVersion, 2) + description + Little(0, 6) +
                     Little(mode << 16, 4) + Little(entries.size(), 4) + item.name;
        entries += "PK\3\4" + description + item.name + item.bytes;
    }
    return entries + directory + "PK\5\6" + Little(0, 4) + Little(items.size(), 2) + Little(items.size(), 2) +
           Little(directory.size(), 4) + Little(entries.size(), 4) + Little(0, 2);
}

}  // namespace pemby
