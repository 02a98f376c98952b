/*
 * Sets up a lesson tab in a fixed order: Start calls the store's LevelBgChange, gives the banner
 * the camera's background, reads the level and book, and only then lets the derived tab build its
 * items from them.
 */
#include "shell/screens/tabs/TabManager.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/ContentChackManager.h"
#include "shell/services/EduDataController.h"

namespace pemby {

void TabManager::Start() {
    EduDataController& store = *EduDataController::instance;
    store.LevelBgChange();
    // Null under the child's top bar, since AddTabStage makes a banner only for the other header.
    if (levelBanner) levelBanner->color = Camera::Main()->background;
    store.PrevScenesName = Object().GetScene().Name();
    ReadLevelAndBook();
    ContentSorting();
}

void TabManager::ReadLevelAndBook() {
    level = EduDataController::instance->Level;
    book = EduDataController::instance->Book;
}

const char* TabManager::BackScene() const {
    return SceneNames::kLessonHome;
}

void TabManager::MenuClick(const std::string& str) const {
    Log::Info("MenuClick : {}", str);
    if (str == "btnBack") Scenes::Load(BackScene());
}

void TabManager::WarnOfMissingPack(std::string_view remedy) const {
    constexpr int kSecondsShown = 5;
    // Asks about the store's level, not the member, which a tab may fill differently by overriding
    // ReadLevelAndBook.
    if (ContentChackManager::IsInstalled(EduDataController::instance->Level)) return;
    popManager->SettingPopup("게임 리소스에러",
                             fmt::format("게임 리소스가 없습니다. \n {} \n 리소스를 다운 받으세요.", remedy), false,
                             true, kSecondsShown);
}

}  // namespace pemby
