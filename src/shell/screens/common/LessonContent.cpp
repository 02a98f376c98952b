/*
 * Loads lesson pictures from the content folder, and opens the player or a game. The scene loads
 * carry no data of their own: the chosen movie, list, mode, camera and canvas are left in the
 * shared EduDataController, and the game's launch string in GameHistoryManager. They are therefore
 * stored before the load is asked for.
 */
#include "shell/screens/common/LessonContent.h"

#include "kit/GameHistoryManager.h"
#include "kit/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"

namespace pemby {
namespace {

void OpenPlayer(const Content& movie, EduDataController::MovPlayType type) {
    EduDataController::instance->selectEduModel = movie;
    EduDataController::instance->movPlayType = type;
    Scenes::Load(SceneNames::kVideo);
}

}  // namespace

SpritePtr LoadThumbnail(const std::string& fileName) {
    // The server's names may begin with a slash, and still mean that folder.
    const std::string name = fileName.starts_with('/') ? fileName.substr(1) : fileName;
    const Path file = Files::JoinInside(EduDataController::instance->SDCardPath / "Thumbnails", name);
    const std::string bytes = Files::Read(file);
    Log::Info("{}     {}", file.string(), bytes.size());
    return Sprites::Decode(bytes, file.stem());
}

SpritePtr LoadLessonPicture(const std::string& level, const std::string& book) {
    // The book number gets at least two digits: level "2" and book "3" give L2B03.jpg. A book that
    // is not a number throws.
    return LoadThumbnail(fmt::format("L{}B{:02}.jpg", level, ParseInt(book).value()));
}

void SingleVideoPlay(const Content& em) {
    OpenPlayer(em, EduDataController::MovPlayType::ONE_PLAY);
}

void ListVideoPlay(const Content& em, const SubContentsModel& list) {
    EduDataController::instance->selectSubEduModel = list;
    OpenPlayer(em, EduDataController::MovPlayType::LIST_PLAY);
}

void LaunchGame(const Ref<Canvas>& canvas, const std::string& launchString) {
    EduDataController& store = *EduDataController::instance;
    // Taken before the lobby is added on top, while the main camera is still that of the calling
    // screen.
    store.eduCamera = Camera::Main();
    store.eduCanvas = canvas;
    store.SetSceneGameMode(true);
    GameHistoryManager::gh.SceneName = launchString;
    Scenes::Load(SceneNames::kLessonLobby, LoadSceneMode::Additive);
}

}  // namespace pemby
