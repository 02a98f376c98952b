#include "server/Form.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace pemby::server {
namespace {

bool IsUtf8(const std::string& text) {
    // Writing JSON replaces whatever is not.
    return Json::Parse(Json(text).Dump()).AsText() == text;
}

}  // namespace

bool Form::IsText() const {
    return std::ranges::all_of(fields_, [](const auto& field) {
        return field.second.find('\0') == std::string::npos && IsUtf8(field.second);
    });
}

const std::string& Form::operator[](const std::string& key) const {
    static const std::string missing;
    const auto found = fields_.find(key);
    return found == fields_.end() ? missing : found->second;
}

const std::string& Form::Required(const std::string& key, const char* otherwise) const {
    const std::string& value = (*this)[key];
    if (value.empty()) throw Refusal(otherwise);
    return value;
}

std::string Form::Number(const std::string& key, int least) const {
    const std::optional<int> number = ParseInt((*this)[key]);
    if (!number || *number < least) throw Refusal("요청한 값이 올바르지 않습니다.");
    return std::to_string(*number);
}

Json Page(const Form& form, const std::vector<Json>& records, std::string_view listName) {
    const auto total = std::int64_t(records.size());
    const std::int64_t rows = std::max(1, ParseInt(form["rowCount"]).value_or(int(total)));
    const std::int64_t page = std::max(1, ParseInt(form["pageNum"]).value_or(1));
    const auto at = [&](std::int64_t index) { return records.begin() + std::min(index, total); };
    return Json::Object({
        {"contents_type_code", form["contents_type_code"]},
        {"totalCount", std::to_string(total)},
        {"totalPage", std::to_string((total + rows - 1) / rows)},
        {"pageNum", std::to_string(page)},
        {"rowCount", std::to_string(rows)},
        {std::string(listName), Json::Array({at((page - 1) * rows), at(page * rows)})},
    });
}

}  // namespace pemby::server
