// The settings on disk: the record in a JSON file, and its password in the key store. Failures are logged.
#pragma once

#include "platform/storage/Files.h"
#include "shell/services/MySettingModel.h"

namespace pemby::SettingsFile {

/// Writes a default record when there is no file; a damaged file gives the default record and stays.
MySettingModel Load(const Path& file);
/// Without a key store the password is not kept.
void Save(const Path& file, const MySettingModel& settings);

}  // namespace pemby::SettingsFile
