/*
 * Text helpers that work byte by byte and leave their input unchanged. Only `Letters`, and
 * `LetterAt` through it, look at how UTF-8 groups bytes; case and blanks concern ASCII bytes
 * alone, so multi-byte characters pass through whole. Both number parsers share one template,
 * which trims first.
 */
#include "platform/core/Strings.h"

#include <charconv>
#include <cmath>

namespace pemby {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

std::string ShiftCase(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // 'G' with `from` 'A' and `to` 'a' is 6 past the start and becomes 'g'; bytes outside the
        // 26 letters stay.
        if (c >= from && c < from + 26) c = char(c - from + to);
    }
    return shifted;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string digits = Trim(text);
    const char* end = digits.data() + digits.size();
    Number number{};
    const auto result = std::from_chars(digits.data(), end, number);
    // `from_chars` stops at the first character it can't use, so "12x" leaves `ptr` short of `end`
    // and fails. The last test rejects "inf" and "nan", which it accepts for floats.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(double(number))) return std::nullopt;
    return number;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return ShiftCase(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftCase(text, 'a', 'A');
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::string WithoutWhiteSpace(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
    return packed;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match forever without advancing, so the text is returned as it came.
    // Replacements aren't searched again: "aaa" with "aa" to "b" gives "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::string> Letters(std::string_view text) {
    std::vector<std::string> letters;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx. A stray one at the start still opens a
        // letter, since `back()` needs one.
        const bool continues = (c & 0xc0) == 0x80;
        if (!continues || letters.empty()) letters.emplace_back();
        letters.back() += c;
    }
    return letters;
}

std::string LetterAt(std::string_view text, int index) {
    const std::vector<std::string> letters = Letters(text);
    // With three letters, -1 becomes 2, while -4 becomes -1 and yields empty text.
    if (index < 0) index += int(letters.size());
    return index >= 0 && index < int(letters.size()) ? letters[size_t(index)] : std::string();
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace pemby
