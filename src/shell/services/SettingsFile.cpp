#include "shell/services/SettingsFile.h"

#include "platform/core/Log.h"
#include "platform/storage/KeyStore.h"
#include "shell/services/RecordJson.h"

namespace pemby {
namespace {

constexpr const char* kPasswordName = "upw";

void KeepPassword(const std::string& password) {
    KeyStore& store = KeyStore::Current();
    if (!password.empty() && store.Store(kPasswordName, password)) return;
    // An earlier password must not be taken for this record's.
    store.Erase(kPasswordName);
    if (!password.empty()) Log::Warning("There is no key store, so automatic login will not be possible.");
}

}  // namespace

MySettingModel SettingsFile::Load(const Path& file) {
    try {
        if (!Files::Exists(file)) {
            Log::Info("myset.json 파일이 없어서 새로 만듭니다. ");
            Save(file, {});
            return {};
        }
        auto settings = LoadRecord<MySettingModel>(file);
        if (settings.upw.empty()) {
            settings.upw = KeyStore::Current().Load(kPasswordName).value_or("");
        } else {
            Save(file, settings);  // An older version of the app left the password in the file.
        }
        return settings;
    } catch (const std::exception& error) {
        Log::Error("myset.json: {}", error.what());
        return {};
    }
}

void SettingsFile::Save(const Path& file, const MySettingModel& settings) {
    Log::Info("myset.json 변경내용을 저장합니다. ");
    try {
        KeepPassword(settings.upw);
        SaveJson(file, ToJson(settings));
    } catch (const std::exception& error) {
        Log::Error("myset.json: {}", error.what());
    }
}

}  // namespace pemby
