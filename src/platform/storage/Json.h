// JSON values whose members keep their order.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pemby {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The readers throw `JsonError` for a value of another kind, and give their fallback for null, which is also what a
/// missing member is.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(bool flag) : kind_(Kind::Bool), text_(flag ? "true" : "false") {}
    Json(int number) : Json(std::int64_t(number)) {}
    Json(std::int64_t number) : kind_(Kind::Number), text_(std::to_string(number)) {}
    Json(double number);
    Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::vector<Member> members = {});

    /// Throws `JsonError` for text that is not JSON or is nested absurdly deep.
    static Json Parse(std::string_view text);
    /// On one line, without blanks between tokens.
    std::string Dump() const;

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    /// A text, or a number or flag as it is spelled.
    std::string AsText(std::string_view fallback = {}) const;
    double AsNumber(double fallback = 0) const;
    float AsFloat(float fallback = 0) const { return float(AsNumber(fallback)); }
    /// Also throws for a number that is not whole or does not fit.
    int AsInt(int fallback = 0) const;
    bool AsBool(bool fallback = false) const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The last member of that name.
    const Json& operator[](std::string_view name) const;
    bool Has(std::string_view name) const;

    void Add(Json item);
    void Set(std::string_view name, Json value);

private:
    friend class JsonReader;

    void Expect(Kind kind) const;

    Kind kind_ = Kind::Null;
    std::string text_;  ///< Of a text, a number or a flag.
    std::vector<Json> items_;
    std::vector<Member> members_;
};

}  // namespace pemby
