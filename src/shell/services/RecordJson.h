// The records' JSON form: an object whose keys are the names of the fields.
#pragma once

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "shell/services/AccountRecords.h"
#include "shell/services/ContentRecords.h"
#include "shell/services/MySettingModel.h"

namespace pemby {

/// Ignores unknown keys, leaves the fields of missing ones as they are created, and takes a number as its text.
/// Throws `JsonError` for null and for a value of another shape.
template <class Record>
Record FromJson(const Json& json);

Json ToJson(const UISResult& entry);
/// Always with an empty password.
Json ToJson(const MySettingModel& settings);

/// Throws when the file cannot be read or holds no such record.
template <class Record>
Record LoadRecord(const Path& file) {
    return FromJson<Record>(Json::Parse(Files::ReadText(file)));
}

/// Compact UTF-8 behind a byte-order mark.
std::string JsonFileText(const Json& json);
/// Replaces the file with its `JsonFileText`. Throws, and then leaves the old file.
void SaveJson(const Path& file, const Json& json);

/// Throws `JsonError` for a text that is not a whole decimal number.
int WholeNumber(std::string_view text);

/// Ascending, with equals in the order they had. Throws `JsonError` when the list or one of its numbers is missing.
void OrderBySequence(ContentsModel& page);
void OrderBySequence(ProductsModel& page);

}  // namespace pemby
