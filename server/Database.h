// An SQLite database that is spoken to in prepared statements only.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

struct sqlite3;

namespace pemby::server {

/// For one thread at a time. Every operation throws when it fails.
class Database {
public:
    using Values = std::initializer_list<std::string_view>;

    /// The file is made if missing, readable by its owner only. `schema` is run every time.
    Database(const Path& file, const char* schema);

    /// Runs one statement with `values` for its "?". A row is an object of texts, by column name.
    std::vector<Json> Run(const char* statement, Values values = {});
    /// The first row, or null.
    Json Row(const char* statement, Values values = {});
    /// Keeps all that `work` did, or nothing if it throws.
    Json Transaction(const std::function<Json()>& work);

private:
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace pemby::server
