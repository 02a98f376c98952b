/*
 * Turns a request for a game into scene loads. The request comes either from the launch string of
 * the play record, which is checked first and then put on the lobby object, or from a tapped row
 * that already carries one. Names that later scenes need travel on through Instance and
 * GameHistoryManager. In a lesson the new scenes are stacked on the lesson screen; otherwise they
 * replace what is loaded.
 */
#include "kit/launch/GameLobbyClass.h"

#include "kit/AudioManager.h"
#include "kit/GameHistoryManager.h"
#include "kit/Instance.h"
#include "kit/LessonHost.h"
#include "kit/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby {
namespace {

/// A word list with a name no longer than this lies in the folder of the launch before.
constexpr size_t kShortName = 5;

/// Why the fields of a launch string cannot be launched; empty when they can.
std::string FaultOf(const std::vector<std::string>& fields) {
    // The count comes first because the checks below index the fields: game scene, title scene,
    // word list. The title may be empty.
    if (fields.size() < 3) return "the launch string has fewer than three fields";
    if (fields[2].size() > kShortName && !ResourceFolderOf(fields[2])) return fields[2] + " names no book";
    if (!Scenes::Exists(fields[0])) return "there is no scene " + fields[0];
    if (!fields[1].empty() && !Scenes::Exists(fields[1])) return "there is no scene " + fields[1];
    return {};
}

/// Puts the request of the play record's launch string on `lobby`. Null when the launch had to be abandoned.
GameLobbyClass* ReadLaunchString(GameObject& lobby, std::string_view logName) {
    // Leaves without AbandonLaunch, which itself needs this instance.
    if (!GameHistoryManager::instance) return nullptr;
    const std::string launch = GameHistoryManager::gh.SceneName.value_or("");
    if (launch.empty()) {
        AbandonLaunch("GameDBManager => Start  : SQLite3Manager 에 게임데이터가 없습니다.  경로 :");
        return nullptr;
    }
    AudioManager::Instance->AudioClear();
    AudioManager::Instance->StopBGM();
    AudioManager::Instance->StopEffAudio();
    Log::Info("{} => Start  : GameHistory :{}", logName, GameHistoryManager::gh.ToString());
    Log::Info("Start  : tmpSeanNM :{}", WithoutWhiteSpace(launch));

    const std::vector<std::string> fields = Split(WithoutWhiteSpace(launch), ',');
    // Checked before the request is added, so a faulty string leaves neither a request nor a
    // changed jsonFileName behind.
    if (const std::string fault = FaultOf(fields); !fault.empty()) {
        AbandonLaunch(fault);
        return nullptr;
    }
    auto& request = lobby.Add<GameLobbyClass>();
    request.loadGameSceneName = fields[0];
    request.loadTitleSceneName = fields[1];
    request.loadJsonFileName = Instance::instance->jsonFileName = fields[2];
    Log::Info("{} => Start  : loadJsonFileName :{}", logName, fields[2]);
    Log::Info("{} => Start  : Instance.instance.jsonFileName :{}", logName, fields[2]);
    // FaultOf has made sure that a name this long has a folder, so the result can be dereferenced.
    // "L2B7W4_Quiz" has 11 characters and sets "L2B7"; a name of up to 5 leaves the path as it
    // was.
    if (fields[2].size() > kShortName) GameHistoryManager::instance->resourcePath = *ResourceFolderOf(fields[2]);
    return &request;
}

}  // namespace

// Cuts at the first capital "W". A name that starts with one gives an empty folder, which is not
// the same as nothing.
std::optional<std::string> ResourceFolderOf(std::string_view jsonFileName) {
    const size_t week = jsonFileName.find('W');
    if (week == std::string_view::npos) return std::nullopt;
    return std::string(jsonFileName.substr(0, week));
}

void PrepareTestRun(const std::string& scene) {
    GameHistoryManager::instance->resourcePath = ResourceFolderOf(scene).value_or("");
    Instance::instance->jsonFileName = scene;
    Instance::instance->prevSceneName = SceneNames::kGameList;
}

void AbandonLaunch(std::string_view reason) {
    Log::Error("{}", reason);
    // Outside a lesson, loading the list replaces the scenes. In a lesson they lie on top of the
    // lesson screen, so they are unloaded one by one.
    if (!GameHistoryManager::instance->isLesson) {
        Scenes::Load(SceneNames::kGameList);
        return;
    }
    LessonHost::current->SetSceneGameMode(false);
    Scenes::Unload(SceneNames::kLessonLobby);
    Scenes::Unload(SceneNames::kLoading);
}

void GameLobbyClass::SceneStartTeaching() const {
    // Set before either branch, since SceneLoadManager::InitSceneInfo takes the game's name from
    // here. With a title scene the lobby stays loaded until TitleSceneManager::MoveScene unloads
    // it.
    Instance::instance->nextSceneName = loadGameSceneName;
    if (loadTitleSceneName.empty()) {
        Scenes::Load(SceneNames::kLoading, LoadSceneMode::Additive);
        Scenes::Unload(SceneNames::kLessonLobby);
    } else {
        Scenes::Load(loadTitleSceneName, LoadSceneMode::Additive);
    }
}

// Without a title the game is loaded directly, past the loading scene, and nextSceneName stays
// untouched.
void GameLobbyClass::SceneStart() const {
    if (loadTitleSceneName.empty()) {
        Scenes::Load(loadGameSceneName);
    } else {
        Scenes::Load(loadTitleSceneName);
        Instance::instance->nextSceneName = loadGameSceneName;
    }
}

void GameLobbyClass::OnClickButton(GameObject& clickedObject) {
    const Ref<GameLobbyClass> request = clickedObject.Get<GameLobbyClass>();
    GameHistoryManager& run = *GameHistoryManager::instance;
    if (!request->loadJsonFileName.empty()) {
        Log::Info("TMP:{}", request->loadJsonFileName);
        // A name without a "W" keeps the folder of the launch before, whereas PrepareTestRun
        // clears it.
        run.resourcePath = ResourceFolderOf(request->loadJsonFileName).value_or(run.resourcePath);
    }
    Log::Info("TMP:{}", run.resourcePath);
    request->SceneStart();
    Instance::instance->jsonFileName = request->loadJsonFileName;
    Instance::instance->prevSceneName = Scenes::ActiveName();
    Log::Info("vscrollNum : {}", run.vscrollNum);
}

void PembyNook::GameSceneLobbyManager::Start() {
    const GameLobbyClass* request = ReadLaunchString(Object(), "GameSceneLobbyManager");
    if (!request) return;
    GameHistoryManager::instance->GameName = request->loadGameSceneName;
    // TitleSceneManager::MoveScene unloads the title scene by this name, so it has to be stored
    // before the title is loaded.
    GameHistoryManager::instance->TitleName = request->loadTitleSceneName;
    request->SceneStartTeaching();
}

void GameDBManager::Start() {
    if (const GameLobbyClass* request = ReadLaunchString(Object(), "GameDBManager")) request->SceneStart();
}

}  // namespace pemby
