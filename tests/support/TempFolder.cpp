/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "support/TempFolder.h"

#include <cstdlib>

namespace pemby {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pembynook-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pemby
