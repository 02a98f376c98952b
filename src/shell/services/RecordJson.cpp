#include "shell/services/RecordJson.h"

#include <algorithm>
#include <array>

#include "platform/core/Strings.h"

namespace pemby {
namespace {

void Read(const Json& json, NullableText& text) {
    text = json.IsNull() ? NullableText() : NullableText(json.AsText());
}

void Read(const Json& json, bool& flag) {
    flag = json.AsBool(flag);
}

template <class Record>
void Read(const Json& json, std::vector<Record>& list) {
    list.clear();
    for (const Json& item : json.Items()) list.push_back(FromJson<Record>(item));
}

template <class Record>
void Read(const Json& json, List<Record>& list) {
    list.reset();
    if (!json.IsNull()) Read(json, list.emplace());
}

Json Write(const NullableText& text) {
    return text.IsAbsent() ? Json() : Json(std::string(text));
}

/// A key of a record's JSON object, and how its value gets into the record.
template <class Record>
struct Field {
    std::string_view key;
    void (*read)(const Json& json, Record& record);
};

#define KEY(key, member)                                                          \
    {                                                                             \
#key, [](const Json& json, Record& record) { Read(json, record.member); } \
    }
#define FIELD(member) KEY(member, member)
#define ROLE(role, column) KEY(role, column),
#define PAGE_FIELDS FIELD(contents_type_code), FIELD(totalCount), FIELD(totalPage), FIELD(pageNum), FIELD(rowCount)

auto FieldsOf(const UserM& /*record*/) {
    using Record = UserM;
    return std::to_array<Field<Record>>({FIELD(result),
                                         FIELD(message),
                                         FIELD(user_code),
                                         FIELD(child_code),
                                         FIELD(name),
                                         FIELD(select_child),
                                         FIELD(cname),
                                         FIELD(pname),
                                         FIELD(gem_count),
                                         FIELD(tutorial),
                                         FIELD(candy),
                                         FIELD(nickname),
                                         FIELD(userid),
                                         FIELD(password),
                                         FIELD(confirm_pw),
                                         FIELD(birthday),
                                         FIELD(suspended),
                                         FIELD(withdrew),
                                         FIELD(withdraw_date),
                                         FIELD(email),
                                         FIELD(email_id),
                                         FIELD(email_domain),
                                         FIELD(learning_level),
                                         FIELD(book_no),
                                         FIELD(lesson_no),
                                         FIELD(week_no),
                                         FIELD(parent_code),
                                         FIELD(cellno),
                                         FIELD(native_yn),
                                         FIELD(join_date),
                                         FIELD(conn_ip),
                                         FIELD(member_code),
                                         FIELD(organization_id),
                                         FIELD(organization_license_code),
                                         FIELD(is_teacher_child),
                                         FIELD(app_div),
                                         FIELD(os_type),
                                         FIELD(token_id)});
}

auto FieldsOf(const UISResult& /*record*/) {
    using Record = UISResult;
    return std::to_array<Field<Record>>({FIELD(result), FIELD(message)});
}

auto FieldsOf(const UISResultModel& /*record*/) {
    using Record = UISResultModel;
    return std::to_array<Field<Record>>({FIELD(UISResult)});
}

auto FieldsOf(const Content& /*record*/) {
    using Record = Content;
    return std::to_array<Field<Record>>({FIELD(current_num),
                                         FIELD(contents_seq),
                                         FIELD(contents_type_code),
                                         FIELD(title),
                                         FIELD(creator),
                                         FIELD(reg_date),
                                         FIELD(reg_name),
                                         FIELD(thumb_img_path_s),
                                         FIELD(thumb_img_path_l),
                                         FIELD(view_count),
                                         FIELD(description),
                                         FIELD(contents),
                                         FIELD(int_1),
                                         FIELD(int_2),
                                         FIELD(int_3),
                                         FIELD(int_4),
                                         FIELD(int_5),
                                         FIELD(int_6),
                                         FIELD(int_7),
                                         FIELD(int_8),
                                         FIELD(string_1),
                                         FIELD(string_2),
                                         FIELD(string_3),
                                         FIELD(string_4),
                                         FIELD(string_5),
                                         FIELD(string_6),
                                         FIELD(string_7),
                                         FIELD(string_8),
                                         FIELD(text_1),
                                         FIELD(text_2),
                                         FIELD(text_3),
                                         FIELD(file_count),
                                         FIELD(file_path),
                                         PEMBY_CONTENT_ROLES(ROLE)});
}

auto FieldsOf(const Product& /*record*/) {
    using Record = Product;
    return std::to_array<Field<Record>>({FIELD(current_num), FIELD(product_seq), FIELD(product_type), FIELD(name),
                                         FIELD(reg_date), FIELD(reg_code), FIELD(reg_name), FIELD(product_data1),
                                         FIELD(product_data2), FIELD(product_data3), FIELD(description),
                                         FIELD(file_count), FIELD(file_path)});
}

auto FieldsOf(const MySettingModel& /*record*/) {
    using Record = MySettingModel;
    return std::to_array<Field<Record>>({FIELD(AutoLogin), FIELD(Mute), FIELD(Lte3G), FIELD(Alarm), FIELD(uid),
                                         FIELD(upw), FIELD(EduBook), FIELD(EduLevel), FIELD(ToDayTime)});
}

auto FieldsOf(const UserModel& /*record*/) {
    using Record = UserModel;
    return std::to_array<Field<Record>>({FIELD(user_list), PAGE_FIELDS});
}

auto FieldsOf(const ContentsModel& /*record*/) {
    using Record = ContentsModel;
    return std::to_array<Field<Record>>({FIELD(contents_list), PAGE_FIELDS});
}

auto FieldsOf(const ProductsModel& /*record*/) {
    using Record = ProductsModel;
    return std::to_array<Field<Record>>({FIELD(contents_list), PAGE_FIELDS});
}

template <class Record>
void OrderBy(List<Record>& list, NullableText Record::*number) {
    if (!list) throw JsonError("the list is missing");
    for (const Record& record : *list) WholeNumber(record.*number);
    std::ranges::stable_sort(*list, {}, [number](const Record& record) { return WholeNumber(record.*number); });
}

}  // namespace

template <class Record>
Record FromJson(const Json& json) {
    if (json.IsNull()) throw JsonError("expected a record but found null");
    Record record;
    static const auto fields = FieldsOf(record);
    for (const auto& [key, value] : json.Members()) {
        const auto field = std::ranges::find(fields, key, &Field<Record>::key);
        if (field != fields.end()) field->read(value, record);
    }
    return record;
}

template UserM FromJson(const Json&);
template UserModel FromJson(const Json&);
template UISResult FromJson(const Json&);
template UISResultModel FromJson(const Json&);
template Content FromJson(const Json&);
template ContentsModel FromJson(const Json&);
template Product FromJson(const Json&);
template ProductsModel FromJson(const Json&);
template MySettingModel FromJson(const Json&);

Json ToJson(const UISResult& entry) {
    return Json::Object({{"result", Write(entry.result)}, {"message", Write(entry.message)}});
}

Json ToJson(const MySettingModel& settings) {
    return Json::Object({
        {"AutoLogin", settings.AutoLogin},
        {"Mute", settings.Mute},
        {"Lte3G", settings.Lte3G},
        {"Alarm", settings.Alarm},
        {"uid", Write(settings.uid)},
        {"upw", ""},
        {"EduBook", Write(settings.EduBook)},
        {"EduLevel", Write(settings.EduLevel)},
        {"ToDayTime", Write(settings.ToDayTime)},
    });
}

std::string JsonFileText(const Json& json) {
    constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
    return kByteOrderMark + json.Dump();
}

void SaveJson(const Path& file, const Json& json) {
    Files::Replace(file, JsonFileText(json));
}

int WholeNumber(std::string_view text) {
    if (const std::optional<int> number = ParseInt(text)) return *number;
    throw JsonError("a number is missing or not whole");
}

void OrderBySequence(ContentsModel& page) {
    OrderBy(page.contents_list, &Content::contents_seq);
}

void OrderBySequence(ProductsModel& page) {
    OrderBy(page.contents_list, &Product::product_seq);
}

}  // namespace pemby
