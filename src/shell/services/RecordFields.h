// What the content server's records are made of.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pemby {

/// A text that is absent (null in JSON) until it is given a value. An absent one reads as empty, which is all that most
/// readers need to know.
class NullableText : public std::string {
public:
    NullableText() = default;
    NullableText(std::string text) : std::string(std::move(text)), given_(true) {}
    NullableText(const char* text) : std::string(text), given_(true) {}

    bool IsAbsent() const { return !given_ && empty(); }

private:
    bool given_ = false;
};

/// A list that is absent until it has been loaded.
template <class Record>
using List = std::optional<std::vector<Record>>;

/// What every page of a list says about itself; the counts are decimal texts.
struct Page {
    NullableText contents_type_code;
    NullableText totalCount;
    NullableText totalPage;
    NullableText pageNum;
    NullableText rowCount;
};

}  // namespace pemby
