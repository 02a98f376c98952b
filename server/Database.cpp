#include "server/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/storage/Descriptor.h"

namespace pemby::server {
namespace {

/// How long to wait for another server that uses the same file.
constexpr int kBusyMilliseconds = 5000;

Json ReadRow(sqlite3_stmt* statement) {
    Json row = Json::Object();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        row.Set(sqlite3_column_name(statement, i), text ? text : "");
    }
    return row;
}

}  // namespace

Database::Database(const Path& file, const char* schema) : connection_(nullptr, sqlite3_close) {
    // SQLite itself would make the file readable by all.
    if (!Files::Exists(file)) Descriptor(file, O_WRONLY | O_CREAT);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(opened);
    Check(result == SQLITE_OK);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection_.get())));
}

std::vector<Json> Database::Run(const char* statement, Values values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(prepared, sqlite3_finalize);
    int place = 0;
    for (const std::string_view value : values) {
        const char* text = value.empty() ? "" : value.data();
        Check(sqlite3_bind_text(prepared, ++place, text, int(value.size()), SQLITE_STATIC) == SQLITE_OK);
    }
    std::vector<Json> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(result == SQLITE_DONE);
    return rows;
}

Json Database::Row(const char* statement, Values values) {
    const std::vector<Json> rows = Run(statement, values);
    return rows.empty() ? Json() : rows.front();
}

Json Database::Transaction(const std::function<Json()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        Json result = work();
        Run("COMMIT");
        return result;
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace pemby::server
