/*
 * Splits text with inline tags into plain letters and spans of style. `Parse` cuts and repairs the
 * text, then `Parser` reads it from left to right: a known tag changes one of four stacks, and
 * other letters are appended in the style that the stacks and the given `TextStyle` yield. The
 * spans follow each other without gaps, and their offsets count bytes of the plain text.
 */
#include "platform/draw/Markup.h"

#include <glib.h>

#include <charconv>

#include "platform/core/Strings.h"

namespace pemby {
namespace {

constexpr size_t kMaxTextBytes = size_t{32} * 1024;
constexpr size_t kMaxTagBytes = 32;
/// The range of a size tag, in ems.
constexpr float kMinSize = 0.05f;
constexpr float kMaxSize = 8;

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"black", 0x000000}, {"blue", 0x0000ff},   {"green", 0x008000}, {"grey", 0x808080},   {"orange", 0xffa500},
    {"red", 0xff0000},   {"purple", 0x800080}, {"white", 0xffffff}, {"yellow", 0xffff00},
};

std::string ValidUtf8(std::string_view text) {
    std::string valid(text);
    const char* end = valid.data() + valid.size();
    // A failed check moves `at` to the first bad byte, which becomes a question mark, and checking
    // goes on from there. The length stays the same, so the pointers remain good.
    for (const char* at = valid.data(); !g_utf8_validate(at, end - at, &at);) valid[size_t(at - valid.data())] = '?';
    return valid;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kColorNames) {
        if (value == name) return Color::Hex(rgb);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t number = 0;
    const char* end = value.data() + value.size();
    // Refuses the value unless every character after the # is a hexadecimal digit. Eight digits
    // just fit the 32 bits; the last two are the alpha, so #ff000080 is red at 128/255.
    if (std::from_chars(value.data() + 1, end, number, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(number) : Color::Hex(number >> 8).WithAlpha(float(number & 255) / 255);
}

std::optional<float> ParseSize(std::string_view value, float fontSize) {
    const bool percent = value.ends_with('%');
    const std::optional<float> number = ParseFloat(value.substr(0, value.size() - (percent ? 1 : 0)));
    if (!number || fontSize <= 0) return std::nullopt;
    // Both forms end up in ems: with a font size of 32, "48" and "150%" both give 1.5.
    return std::clamp(*number / (percent ? 100 : fontSize), kMinSize, kMaxSize);
}

/// The values of the open tags of one kind.
template <class T>
class Nesting {
public:
    /// False for an opening tag without a usable value.
    bool Apply(bool closing, std::optional<T> value) {
        // A closing tag with nothing open changes nothing but still counts as a tag, so it doesn't
        // show up in the text.
        if (closing && !open_.empty()) open_.pop_back();
        if (!closing && value) open_.push_back(*value);
        return closing || value;
    }
    std::optional<T> Innermost() const { return open_.empty() ? std::nullopt : std::optional<T>(open_.back()); }

private:
    std::vector<T> open_;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : style_(style) {}

    Markup Read(std::string_view text) && {
        while (!text.empty()) {
            // The limit includes both brackets. A tag whose end lies further off is shown as
            // letters.
            const size_t close = style_.richText && text[0] == '<' ? text.substr(0, kMaxTagBytes).find('>') : text.npos;
            if (close != text.npos && ApplyTag(ToLower(text.substr(1, close - 1)))) {
                text.remove_prefix(close + 1);
            } else {
                // Searches from the second character, so that a bracket which opens no tag is
                // taken as a letter and the loop always moves on.
                const std::string_view letters = text.substr(0, text.find('<', 1));
                Append(letters);
                text.remove_prefix(letters.size());
            }
        }
        return std::move(markup_);
    }

private:
    /// False when it is no tag.
    bool ApplyTag(std::string_view tag) {
        if (tag == "lt") {
            Append("<");
            return true;
        }
        const bool closing = tag.starts_with('/');
        const size_t equals = closing ? tag.npos : tag.find('=');
        const std::string_view name = closing ? tag.substr(1) : tag.substr(0, equals);
        const std::string value = equals == tag.npos ? "" : ReplaceAll(tag.substr(equals + 1), "\"", "");
        if (name == "b" && equals == tag.npos) return bold_.Apply(closing, true);
        if (name == "size") return size_.Apply(closing, ParseSize(value, style_.fontSize));
        if (name == "color") return color_.Apply(closing, ParseColor(value));
        if (name == "mark") return mark_.Apply(closing, value.empty() ? Palette::kSun : ParseColor(value));
        return false;
    }

    void Append(std::string_view letters) {
        const LetterStyle style{bold_.Innermost().value_or(style_.bold), size_.Innermost().value_or(1),
                                color_.Innermost(), mark_.Innermost()};
        auto& spans = markup_.spans;
        // Text that continues in the same style extends the last span, even across tags.
        if (spans.empty() || spans.back().style != style) spans.push_back({markup_.plain.size(), 0, style});
        spans.back().end = markup_.plain.append(letters).size();
    }

    // Only a reference, so the style has to outlive the parser.
    const TextStyle& style_;
    Markup markup_;
    Nesting<bool> bold_;
    Nesting<float> size_;
    Nesting<Color> color_;
    Nesting<Color> mark_;
};

}  // namespace

Markup Markup::Parse(std::string_view text, const TextStyle& style) {
    // Cutting comes first, as it may split a letter; the repair then replaces the bytes left of
    // it.
    return Parser(style).Read(ValidUtf8(text.substr(0, kMaxTextBytes)));
}

LetterStyle Markup::StyleAt(size_t offset) const {
    // Finds the first span that ends after `offset`: with ends at 5 and 9, offset 4 is in the
    // first, 5 in the second, and 9 gets the default style.
    const auto span = std::ranges::upper_bound(spans, offset, {}, &Span::end);
    return span == spans.end() ? LetterStyle() : span->style;
}

}  // namespace pemby
