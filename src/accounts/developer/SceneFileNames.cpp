#include "accounts/developer/SceneFileNames.h"

#include "platform/core/Strings.h"

namespace pemby {
namespace {

using Openers = std::vector<std::string_view>;

/// Where the inner name's group may open, by how the name ends, in the order in which they are looked for.
Openers InnerOpeners(std::string_view name) {
    if (name.ends_with("_M)")) return {"_M(", "_M (", "_G(", "_G ("};
    if (name.ends_with("_G)")) return {"_G(", "_G (", "_M(", "_M ("};
    if (name.ends_with("_S)")) return {"_S(", "_S ("};
    return {};
}

std::optional<std::string_view> FirstPresent(const Openers& openers, std::string_view name) {
    const auto found = std::ranges::find_if(openers, [&](std::string_view opener) { return Contains(name, opener); });
    return found == openers.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

bool NamesBook(std::string_view name, std::string_view book) {
    for (size_t at = name.find(book); at != std::string_view::npos; at = name.find(book, at + 1)) {
        if (!ParseInt(name.substr(at + book.size(), 1))) return true;
    }
    return false;
}

std::optional<CopiedScenes> SplitCopiedScenes(const std::string& name) {
    const auto inner = FirstPresent(InnerOpeners(name), name);
    if (!inner) return std::nullopt;
    const std::string_view outer = FirstPresent({"_M(", "_M (", "_G(", "_G (", "_S(", "_S ("}, name).value();
    const size_t start = name.rfind(*inner) + inner->size();
    return CopiedScenes{name.substr(start, name.size() - start - 1),
                        name.substr(0, name.find(outer) + outer.size() - 1)};
}

}  // namespace pemby
