// Reading the names of scene files, for the content checker.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pemby {

/// Whether `name` holds a book such as "L1B1", and not merely the start of another, such as "L1B10".
bool NamesBook(std::string_view name, std::string_view book);

/// A file that serves two scenes names both: "L1B1W1_Quiz_G(L1B2W1_Quiz_M)".
struct CopiedScenes {
    std::string inner;
    std::string outer;
};

/// Nothing for a plain name.
std::optional<CopiedScenes> SplitCopiedScenes(const std::string& name);

}  // namespace pemby
