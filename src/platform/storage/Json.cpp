/*
 * Parses JSON into a tree of Json values, reads and changes that tree, and writes it out again.
 * JsonReader keeps the containers still being read on a stack and moves each into its parent when
 * it closes; the last one becomes the root. Flags and numbers are stored as text and converted on
 * reading. Null stands for an absent value throughout: the readers answer it with a fallback or an
 * empty list, and Add and Set turn it into a container.
 */
#include "platform/storage/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace pemby {

/// Builds a value from the parser's events, so that depth is bounded before anything recurses.
class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(number_integer_t number) override { return PutNumber(std::to_string(number)); }
    bool number_unsigned(number_unsigned_t number) override { return PutNumber(std::to_string(number)); }
    bool number_float(number_float_t, const string_t& spelled) override { return PutNumber(spelled); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Adds the member with a null in place, which the next Put overwrites. In {"a":[1]} the key
    // adds a, the array opens on top of the object and takes the 1, and its Close puts it into a.
    bool key(string_t& name) override {
        open_.back().members_.emplace_back(std::move(name), Json());
        return true;
    }

    // The parser's own message quotes the text, which may hold a password.
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
        throw JsonError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    static constexpr size_t kMaxDepth = 64;

    bool Put(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().kind_ == Json::Kind::Array) {
            open_.back().items_.push_back(std::move(value));
        } else {
            open_.back().members_.back().second = std::move(value);
        }
        return true;
    }

    // Keeps a fraction's spelling, so 0.10 is dumped as 0.10 and not as 0.1. The kind is set
    // afterwards because the constructor from a string makes a text.
    bool PutNumber(std::string spelled) {
        Json number(std::move(spelled));
        number.kind_ = Json::Kind::Number;
        return Put(std::move(number));
    }

    bool Open(Json container) {
        // 64 open containers are accepted and the next one throws. Dump calls itself for each
        // level, so this also limits its stack on parsed values.
        if (open_.size() == kMaxDepth) throw JsonError("JSON is nested too deep");
        open_.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(open_.back());
        open_.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open_;
};

namespace {

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 come out as the replacement character; the library's default
    // would be to throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// JSON has no spelling for infinity or NaN, so these become 0.
Json::Json(double number) : kind_(Kind::Number), text_(fmt::format("{}", std::isfinite(number) ? number : 0)) {}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind_ = Kind::Array;
    array.items_ = std::move(items);
    return array;
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object.kind_ = Kind::Object;
    object.members_ = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonReader reader;
    // The result needs no check, since a syntax error throws from parse_error.
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.root);
}

std::string Json::Dump() const {
    std::string inner;
    for (const Json& item : items_) inner += "," + item.Dump();
    for (const auto& [name, value] : members_) inner += "," + Quoted(name) + ":" + value.Dump();
    // Removes the comma before the first entry: ",1,2" becomes "1,2". For an empty container there
    // is nothing to erase.
    inner.erase(0, 1);
    switch (kind_) {
        case Kind::Null: return "null";
        case Kind::Text: return Quoted(text_);
        case Kind::Array: return "[" + inner + "]";
        case Kind::Object: return "{" + inner + "}";
        default: return text_;
    }
}

void Json::Expect(Kind kind) const {
    constexpr std::array kNames{"null", "a flag", "a number", "a text", "an array", "an object"};
    // Null passes as any kind, which is what lets the readers below fall back and Add and Set
    // begin from null.
    if (kind_ == kind || IsNull()) return;
    throw JsonError(fmt::format("expected {} but found {}", kNames.at(size_t(kind)), kNames.at(size_t(kind_))));
}

std::string Json::AsText(std::string_view fallback) const {
    // Only containers are refused: a number 12 reads as "12" and a flag as "true" or "false".
    if (kind_ == Kind::Array || kind_ == Kind::Object) Expect(Kind::Text);
    return IsNull() ? std::string(fallback) : text_;
}

double Json::AsNumber(double fallback) const {
    Expect(Kind::Number);
    // The fallback doubles as the output, and from_chars leaves it alone when it finds no number,
    // as with null.
    std::from_chars(text_.data(), text_.data() + text_.size(), fallback);
    return fallback;
}

int Json::AsInt(int fallback) const {
    const double number = AsNumber(fallback);
    using Limits = std::numeric_limits<int>;
    // Goes by value and not by spelling: 3.0 and 1e3 pass, 2.5 and 2147483648 throw. The range
    // must be checked before the cast, which is undefined for a double that does not fit.
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        throw JsonError(fmt::format("{} is not a 32-bit integer", text_));
    }
    return int(number);
}

bool Json::AsBool(bool fallback) const {
    Expect(Kind::Bool);
    return IsNull() ? fallback : text_ == "true";
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return items_;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return members_;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json missing;
    // Searches from the back, so the last of several equal names wins: {"a":1,"a":2} gives 2. An
    // unknown name gives a shared null, so lookups can be chained; use Has to tell it from a
    // member that is null.
    const auto found = std::ranges::find(Members().rbegin(), Members().rend(), name, &Member::first);
    return found == Members().rend() ? missing : found->second;
}

bool Json::Has(std::string_view name) const {
    return std::ranges::find(Members(), name, &Member::first) != Members().end();
}

void Json::Add(Json item) {
    Expect(Kind::Array);
    kind_ = Kind::Array;
    items_.push_back(std::move(item));
}

void Json::Set(std::string_view name, Json value) {
    Expect(Kind::Object);
    kind_ = Kind::Object;
    // Removes every member of that name, duplicates included. The new one goes to the end: setting
    // a to 3 in {"a":1,"b":2} gives {"b":2,"a":3}.
    std::erase_if(members_, [&](const Member& member) { return member.first == name; });
    members_.emplace_back(name, std::move(value));
}

}  // namespace pemby
