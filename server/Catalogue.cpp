#include "server/Catalogue.h"

#include <algorithm>
#include <span>

#include "platform/core/Strings.h"

namespace pemby::server {
namespace {

/// A form that has `field` gets the records whose `column` is among the field's comma-separated values.
struct Filter {
    const char* field;
    const char* column;
};

constexpr Filter kBookFilters[] = {{"level", "product_data1"}};
constexpr Filter kContentFilters[] = {
    {"contents_type_code", "contents_type_code"},
    {"level", "int_1"},
    {"book", "int_2"},
    {"string_1", "string_1"},
    {"string_7", "string_7"},
    {"menu_seq", "menu_seq"},
    {"search_app_code", "app_code"},
};

Json List(const Form& form, std::vector<Json> records, std::span<const Filter> filters) {
    for (const Filter& filter : filters) {
        if (!form.Has(filter.field)) continue;
        const std::vector<std::string> wanted = Split(form[filter.field], ',');
        std::erase_if(records, [&](const Json& record) {
            return !record.Has(filter.column) || std::ranges::count(wanted, record[filter.column].AsText()) == 0;
        });
    }
    return Page(form, records, "contents_list");
}

std::vector<Json> WithAddresses(const Json& list, const std::string& origin) {
    std::vector<Json> records = list.Items();
    for (Json& record : records) {
        const std::string picture = record["file_path"].AsText();
        if (picture.starts_with('/')) record.Set("file_path", origin + picture);
    }
    return records;
}

}  // namespace

Catalogue::Catalogue(const Path& file, const std::string& origin) {
    const Json catalogue = Json::Parse(Files::ReadText(file));
    books_ = WithAddresses(catalogue["books"], origin);
    contents_ = WithAddresses(catalogue["contents"], origin);
}

Json Catalogue::Books(const Form& form) const {
    return List(form, books_, kBookFilters);
}

Json Catalogue::Contents(const Form& form) const {
    return List(form, contents_, kContentFilters);
}

bool Catalogue::HasBook(const std::string& level, const std::string& book) const {
    return std::ranges::any_of(books_, [&](const Json& record) {
        return record["product_data1"].AsText() == level && record["product_data2"].AsText() == book;
    });
}

bool Catalogue::HasContent(const std::string& sequence) const {
    return std::ranges::any_of(contents_,
                               [&](const Json& record) { return record["contents_seq"].AsText() == sequence; });
}

}  // namespace pemby::server
