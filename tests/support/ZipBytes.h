// Writes zip archives byte by byte, so that a test can have ones that no honest tool would make.
#pragma once

#include <string>
#include <vector>

namespace pemby {

struct ZipItem {
    std::string name;
    std::string bytes;  ///< Of a link: where it points.
    bool link = false;
    bool wrongChecksum = false;
};

/// The entries are stored without compression.
std::string MakeZip(const std::vector<ZipItem>& items);

}  // namespace pemby
