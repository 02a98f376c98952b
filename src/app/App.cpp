/*
 * Brings the app up in a fixed order: the app-wide objects in the persistent scene, the developer
 * settings, the services and then the first scene. The objects are published through static
 * pointers, so they must be in place before code that reaches for them runs.
 */
#include "app/App.h"

#include "kit/GameHistoryManager.h"
#include "kit/Instance.h"
#include "kit/launch/GameLobbyClass.h"
#include "shell/services/EduDataController.h"
#include "shell/services/Services.h"
#include "shell/services/bundles/LoadedBundles.h"

namespace pemby {
namespace {

GameObject& AddAppWideObjects(GameObject& root, bool testRun) {
    auto& run = root.AddChild("GameHistoryManager").Add<GameHistoryManager>();
    run.isTestMode = testRun;
    run.isLesson = !testRun;
    run.isWindow = false;
    run.isEdu = false;

    LessonHost::current = root.AddChild("EduDataController").Add<EduDataController>();
    AssetSource::current = root.AddChild("LoadedBundles").Add<LoadedBundles>();
    return root;
}

}  // namespace

void StartApp(const AppDef& def) {
    const SceneList scenes(Folders::Installation());
    // IsTestRun answers true for a name that is no screen, the empty one included, so the empty
    // name is ruled out first.
    const bool testRun = !def.firstScene.empty() && scenes.IsTestRun(def.firstScene);
    Scenes::Persistent().Root().Instantiate(
        [&](GameObject& root) -> GameObject& { return AddAppWideObjects(root, testRun); });
    DeveloperSettings::current = def.developer;
    StartServices(def.services);

    // Before the first scene, whose components may need it as they are created. The logo scene brings its own.
    if (def.firstScene != SceneList::kLogo) CreateInstance::RunMethod();
    // Only a scene that has an installed scene file needs this; title scenes and screens go
    // straight to loading.
    if (scenes.SceneFile(def.firstScene)) PrepareTestRun(def.firstScene);
    if (!def.firstScene.empty()) Scenes::Load(def.firstScene);
}

}  // namespace pemby
