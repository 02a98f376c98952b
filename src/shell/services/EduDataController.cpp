#include "shell/services/EduDataController.h"

#include "kit/AppWide.h"
#include "kit/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"

namespace pemby {
namespace {

constexpr std::array kStorageRoots{"/storage",    "/sdcard",          "/storage/emulated/0",
                                   "/mnt/sdcard", "/storage/sdcard0", "/storage/sdcard1"};
constexpr const char* kFolderOnCard = "Android/data/com.velmo.game/files/Resources";

}  // namespace

void EduDataController::OnCreate() {
    if (!KeepFirst(instance, *this)) return;
    SDCardPath = IsSDCard ? GetAndroidInternalFilesDir() : Folders::Persistent() / "Resources";
}

void EduDataController::SetSceneGameMode(bool bo) {
    if (eduCamera) {
        eduCamera->SetEnabled(!bo);
        eduCamera->Object().SetActive(!bo);
    }
    if (eduCanvas) eduCanvas->Object().SetActive(!bo);
    if (youTurn) youTurn->SetActive(!bo);
    if (!bo) DisposeInstance();
}

void EduDataController::DisposeInstance() {
    AudioManager::Instance->AudioClear();
    AudioManager::Instance->StopBGM();
}

void EduDataController::Trace(std::string_view step) const {
    if (ntxt) ntxt->text += step;
}

Path EduDataController::GetAndroidInternalFilesDir() {
    Trace("GAIFD=>");
    if (!Device::Current().IsAndroid()) {
        SDCardPath = Folders::Persistent() / "Resources";
        Log::Info("P2 :{}", SDCardPath.string());
        return SDCardPath;
    }
    Trace(" 1 =>");
    try {
        const bool found = FindMemoryCard();
        Trace(found ? " => P3 :True" : " => P3 :False");
        if (!found) SDCardPath = Path(kStorageRoots.back()) / kFolderOnCard;
    } catch (const std::exception& error) {
        Log::Warning("The storage probe ends: {}", error.what());
    }
    return SDCardPath;
}

// A card is mounted under its serial number, such as "1A2B-3C4D". The last one wins.
bool EduDataController::FindMemoryCard() {
    bool found = false;
    for (const char* root : kStorageRoots) {
        const std::vector<Path> folders = Device::Current().ListDirectories(root);
        Log::Info("GetAndroidInternalFilesDir :");
        Trace(" 2 =>");
        for (const Path& folder : folders) {
            if (!Contains(folder.string(), "-")) continue;
            found = true;
            SDCardPath = folder / kFolderOnCard;
            Trace(SDCardPath.string());
            Log::Info("P1 :{}", SDCardPath.string());
        }
    }
    return found;
}

Path EduDataController::CurrentSDCardPath() const {
    Path path = Device::Current().ExternalStorageDirectory();
    Log::Info("m_sdCardPath = {}", path.string());
    Trace(path.string());
    return path;
}

}  // namespace pemby
