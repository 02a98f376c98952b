#include "app/App.h"

#include "kit/GameHistoryManager.h"
#include "kit/Instance.h"
#include "kit/SceneNames.h"
#include "kit/launch/GameLobbyClass.h"
#include "shell/services/EduDataController.h"
#include "shell/services/Services.h"

namespace pemby {
namespace {

GameObject& AddAppWideObjects(GameObject& root, bool testRun) {
    auto& run = root.AddChild("GameHistoryManager").Add<GameHistoryManager>();
    run.isTestMode = testRun;
    run.isLesson = !testRun;
    run.isWindow = false;
    run.isEdu = false;

    LessonHost::current = root.AddChild("EduDataController").Add<EduDataController>();
    return root;
}

/// As if the game had been picked from the standalone list.
void PrepareGame(const std::string& scene) {
    GameHistoryManager::instance->resourcePath = ResourceFolderOf(scene).value_or("");
    Instance::instance->jsonFileName = scene;
    Instance::instance->prevSceneName = SceneNames::kGameList;
}

}  // namespace

void StartApp(const AppDef& def) {
    const SceneList scenes(Folders::Installation());
    const bool testRun = !def.firstScene.empty() && scenes.IsTestRun(def.firstScene);
    Scenes::Persistent().Root().Instantiate(
        [&](GameObject& root) -> GameObject& { return AddAppWideObjects(root, testRun); });
    StartServices(def.services);

    // Before the first scene, whose components may need it as they are created. The logo scene brings its own.
    if (def.firstScene != SceneList::kLogo) CreateInstance::RunMethod();
    if (scenes.SceneFile(def.firstScene)) PrepareGame(def.firstScene);
    if (!def.firstScene.empty()) Scenes::Load(def.firstScene);
}

}  // namespace pemby
