// What a form request asks, and the shapes of the answers to it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/Json.h"

namespace pemby::server {

/// A request that is understood and turned down. The message is for the parent to read.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The decoded fields of a request's query and body.
class Form {
public:
    explicit Form(const std::multimap<std::string, std::string>& fields) : fields_(fields.begin(), fields.end()) {}

    /// Whether all values are UTF-8 without a zero byte. Anything else would not come back as it was stored.
    bool IsText() const;

    bool Has(const std::string& key) const { return fields_.contains(key); }
    /// Empty when the field is missing.
    const std::string& operator[](const std::string& key) const;
    /// Throws `Refusal` with `otherwise` when the field is missing or empty.
    const std::string& Required(const std::string& key, const char* otherwise) const;
    /// The field as a plain decimal number. Throws `Refusal` unless it is a whole number of at least `least`.
    std::string Number(const std::string& key, int least) const;

private:
    std::map<std::string, std::string> fields_;
};

/// The page of `records` that the form's "rowCount" and "pageNum" ask for, under `listName`; all of them without.
Json Page(const Form& form, const std::vector<Json>& records, std::string_view listName);

}  // namespace pemby::server
