// Reading the tags of a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/Text.h"

namespace pemby {

struct LetterStyle {
    bool bold = false;
    float size = 1;  ///< In ems.
    std::optional<Color> color;
    std::optional<Color> mark;

    bool operator==(const LetterStyle&) const = default;
};

struct Markup {
    struct Span {
        size_t begin = 0;  ///< Bytes of `plain`.
        size_t end = 0;
        LetterStyle style;
    };

    /// Valid UTF-8: a byte that is not becomes "?", so offsets keep their meaning.
    std::string plain;
    std::vector<Span> spans;  ///< In order, and covering all of `plain`.

    /// A tag that is never closed holds to the end, and a closing tag that closes nothing is dropped. What goes beyond
    /// a few pages of text is cut off.
    static Markup Parse(std::string_view text, const TextStyle& style);

    /// The style of the byte at `offset`.
    LetterStyle StyleAt(size_t offset) const;
};

}  // namespace pemby
