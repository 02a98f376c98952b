/*
 * Mutate applies one to eight random changes to an input. Bytes that parse as JSON are mostly
 * changed as a tree, by walking down to a part and altering it there, and are then written out
 * again; everything else is changed byte by byte. All choices come from the caller's Dice, so the
 * same dice and inputs give the same damage. The two repair functions work on the damaged bytes
 * afterwards.
 */
#include "tools/fuzz/Mutator.h"

#include <zlib.h>

#include "platform/storage/Json.h"

namespace pemby::Fuzz {
namespace {

using namespace std::string_view_literals;

// One mebibyte. ChangeBytes cuts its result to this, so repeated changes cannot let an input grow
// without end.
constexpr size_t kLongest = 1 << 20;

// clang-format off
constexpr std::array kNumbers{
    "0"sv, "-1"sv, "1"sv, "2"sv, "7"sv, "99"sv, "0.5"sv, "1e-30"sv, "65536"sv, "2147483647"sv, "-2147483648"sv,
    "4294967296"sv, "9223372036854775807"sv, "99999999999999999999"sv, "1e38"sv, "-1e38"sv, "1e308"sv};
// The `sv` literals carry their length, so "\0"sv is one zero byte and not an empty text. "\xff"
// can never occur in UTF-8, and "\xe1\x80" is a character of three bytes that lacks its last.
constexpr std::array kTokens{
    ""sv, " "sv, "\0"sv, "\n"sv, "\r\n"sv, "\""sv, ","sv, "|"sv, "_"sv, "-"sv, "/"sv, "../"sv, "."sv, "%"sv, "%00"sv,
    "%ff"sv, "{}"sv, "["sv, "]"sv, "<"sv, ">"sv, "&"sv, "="sv, "a"sv, "A"sv, "a b"sv, "nan"sv, "inf"sv, "true"sv,
    "한글"sv, "é"sv, "😀"sv, "\u0301"sv, "\u202e"sv, "\u2028"sv, "\ufeff"sv, "\xff"sv, "\xe1\x80"sv, "<b>"sv,
    "<size=9999%>"sv, "<mark>"sv, "</color>"sv, "<a>"sv};
// The edges of signed and unsigned numbers of one, two and four bytes. Field keeps just the low
// bytes, so 0x7fffffff written in one byte becomes 0xff.
constexpr std::array<std::uint32_t, 12> kFields{
    0, 1, 2, 0x7f, 0x80, 0xff, 0x1000, 0x7fff, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
// clang-format on

size_t Below(size_t limit, Dice& dice) {
    // Gives 0 to `limit` - 1, an index into a list of that size. The limit has to fit an int.
    return size_t(dice.Range(0, int(limit)));
}

template <class List>
auto OneOf(const List& list, Dice& dice) {
    return list[Below(list.size(), dice)];
}

/// Small far more often than large.
size_t Count(int mostBits, Dice& dice) {
    // Draws the upper limit first, as a power of two, and then a number up to it. With `mostBits`
    // 3 the limit is 1, 2, 4 or 8, so 1 comes up in 15 of 32 draws and 8 in one.
    return 1 + Below(size_t(1) << dice.Range(0, mostBits + 1), dice);
}

/// Headers sit at either end of a file, and are where most of its meaning is.
size_t Place(const std::string& bytes, Dice& dice) {
    // At most 2047 bytes from an end, and never more than there are. The result may equal the
    // size, which inserting, erasing and replacing accept as the place behind the last byte.
    const size_t nearAnEnd = std::min(Count(11, dice) - 1, bytes.size());
    return OneOf(std::array{nearAnEnd, bytes.size() - nearAnEnd, Below(bytes.size(), dice), Below(bytes.size(), dice)},
                 dice);
}

std::string Repeated(std::string_view piece, size_t times) {
    // The length is tested before a piece is added, so the result can pass the limit by less than
    // one piece.
    std::string all;
    while (times-- > 0 && all.size() < kLongest) all += piece;
    return all;
}

std::string Field(std::uint32_t value, size_t size, bool bigEndian) {
    std::string bytes;
    // Lowest byte first: 0x1000 in two bytes is 00 10, and 10 00 once reversed. `size` may be 4 at
    // most, as a shift by 32 is undefined.
    for (size_t i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i)));
    if (bigEndian) std::ranges::reverse(bytes);
    return bytes;
}

void ReplaceNumberAfter(std::string& bytes, size_t at, Dice& dice) {
    constexpr std::string_view kDigits = "0123456789";
    const size_t first = bytes.find_first_of(kDigits, at);
    if (first == std::string::npos) return;
    // Replaces one run of digits and not the sign or fraction around it: "-12.5" can become
    // "-1e38.5". If the digits reach the end, the count is huge and `replace` stops at the last
    // byte.
    bytes.replace(first, bytes.find_first_not_of(kDigits, first) - first, OneOf(kNumbers, dice));
}

void ChangeBytes(std::string& bytes, const std::string& other, Dice& dice) {
    const size_t at = Place(bytes, dice);
    const size_t width = size_t(1) << dice.Range(0, 3);
    switch (dice.Range(0, 12)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, Count(8, dice)); break;
        case 2: bytes.insert(at, OneOf(kTokens, dice)); break;
        case 3: bytes.insert(at, other, Place(other, dice), Count(8, dice)); break;
        // Up to 32 bytes, repeated up to 16384 times, which is half a mebibyte at most.
        case 4: bytes.insert(at, Repeated(bytes.substr(at, Count(5, dice)), Count(14, dice))); break;
        case 5: ReplaceNumberAfter(bytes, at, dice); break;
        case 6:
        case 7:
        // Writes over as many bytes as the field is wide, so what follows keeps its place. Near
        // the end the text may grow.
        case 8: bytes.replace(at, width, Field(OneOf(kFields, dice), width, dice.Range(0, 2) == 0)); break;
        default:
            if (at < bytes.size()) bytes[at] = char(bytes[at] ^ (1 << dice.Range(0, 8)));
    }
    bytes.resize(std::min(bytes.size(), kLongest));
}

Json OtherValue(const Json& value, Dice& dice) {
    const bool isText = value.kind() == Json::Kind::Text;
    std::string text = isText ? value.AsText() : "";
    // Only a text can draw the cases from 4 on, which give a token, a repetition or damaged
    // letters. Other values draw from 0 to 3, and change their kind or become a number.
    switch (dice.Range(0, isText ? 9 : 4)) {
        case 0: return OneOf(std::array{Json(), Json(true), Json::Array(), Json::Object(), Json::Array({value})}, dice);
        case 1:
        case 2: return Json::Parse(OneOf(kNumbers, dice));
        case 3: return std::string(OneOf(kNumbers, dice));
        case 4:
        case 5: return std::string(OneOf(kTokens, dice));
        case 6: return Repeated(text, Count(7, dice));
        default: ChangeBytes(text, value.AsText(), dice); return text;
    }
}

Json ChangedJson(const Json& value, Dice& dice);

/// Drops, repeats or swaps a part, or more often goes on into it. `inside` gives a part's value.
template <class Part>
std::vector<Part> ChangedParts(std::vector<Part> parts, Dice& dice, auto inside) {
    // `parts` must not be empty, which ChangedJson has checked.
    const auto part = parts.begin() + std::ptrdiff_t(Below(parts.size(), dice));
    switch (dice.Range(0, 12)) {
        case 0: parts.erase(part); break;
        case 1: parts.erase(part, parts.end()); break;
        case 2: parts.insert(part, Count(5, dice), Part(*part)); break;
        // Copies another part's value over this one. In an object the name stays, so a known
        // member gets a value meant for a different one.
        case 3: inside(*part) = Json(inside(parts[Below(parts.size(), dice)])); break;
        // Eight draws of twelve go deeper, so changes reach nested values and do not stay near the
        // root.
        default: inside(*part) = ChangedJson(inside(*part), dice);
    }
    return parts;
}

Json ChangedJson(const Json& value, Dice& dice) {
    if (value.kind() == Json::Kind::Array && !value.Items().empty()) {
        return Json::Array(ChangedParts(value.Items(), dice, [](Json& item) -> Json& { return item; }));
    }
    if (value.kind() == Json::Kind::Object && !value.Members().empty()) {
        return Json::Object(ChangedParts(value.Members(), dice, [](auto& member) -> Json& { return member.second; }));
    }
    // Empty arrays and objects end up here as well, since they have no part to choose.
    return OtherValue(value, dice);
}

std::optional<Json> AsJson(const std::string& bytes) {
    if (!bytes.starts_with('{') && !bytes.starts_with('[')) return std::nullopt;
    try {
        return Json::Parse(bytes);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string Mutate(std::string bytes, const std::string& other, Dice& dice) {
    // One time in ten JSON is treated as plain bytes, so that the parser gets broken input too.
    std::optional<Json> json = dice.Range(0, 10) == 0 ? std::nullopt : AsJson(bytes);
    for (size_t changes = Count(3, dice); changes > 0; --changes) {
        if (json) {
            json = ChangedJson(*json, dice);
        } else {
            ChangeBytes(bytes, other, dice);
        }
    }
    return json ? json->Dump() : bytes;
}

void RepairPngChecksums(std::string& bytes) {
    constexpr size_t kSignature = 8;
    constexpr size_t kField = 4;  // A chunk is its length, its type, its data and its checksum.
    if (!bytes.starts_with("\x89PNG")) return;
    // Even an empty chunk needs three fields of four bytes. A first chunk at 8 with the length
    // bytes 00 00 00 0d has 13 bytes of data, so its checksum lies at 29 and the next chunk at 33.
    for (size_t chunk = kSignature; chunk + 3 * kField <= bytes.size();) {
        size_t length = 0;
        for (const char byte : bytes.substr(chunk, kField)) length = length << 8 | std::uint8_t(byte);
        const size_t checksum = chunk + 2 * kField + length;
        // A damaged length may point behind the end. The chunks before it are already repaired,
        // and the rest stays as it is.
        if (checksum + kField > bytes.size()) return;
        // The checksum covers the type and the data, but not the length before them.
        const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(&bytes[chunk + kField]), kField + length);
        bytes.replace(checksum, kField, Field(std::uint32_t(sum), kField, true));
        chunk = checksum + kField;
    }
}

void RepairContentLength(std::string& request) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    const size_t end = request.find(kBlankLine);
    if (end == std::string::npos || request.find("Content-Length") < end) return;
    // Goes in front of the blank line, and so becomes the last header. "POST / HTTP/1.1", a blank
    // line and "a=1" are 22 bytes with the blank line at 15, which gives 22 - 15 - 4 = 3.
    request.insert(end, fmt::format("\r\nContent-Length: {}", request.size() - end - kBlankLine.size()));
}

}  // namespace pemby::Fuzz
