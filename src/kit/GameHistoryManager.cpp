/*
 * Holds the one play record in memory and writes it out after every counted answer. Creation and
 * the "JsonReload" message both go through `OpenRecordIn`, which sets the file path before
 * anything is loaded, since loading and saving rely on it. Failures to read or write are logged
 * here and do not reach the caller.
 */
#include "kit/GameHistoryManager.h"

#include <limits>

#include "kit/AppWide.h"
#include "kit/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace pemby {
namespace {

/// The counts come from the file, so they may already be at their limit.
void CountOne(int& count) {
    // Going past the limit would overflow a signed number, which is undefined, so the count stays
    // there.
    if (count < std::numeric_limits<int>::max()) ++count;
}

}  // namespace

Path ResourcePath::jsonPath() {
    std::optional<Path>& fixed = GameHistoryManager::instance->fixedContentFolder_;
    // Worked out once per manager: a later change of `gh.ResourceName` does not move the folder.
    if (!fixed) {
        const Path resources = Folders::Persistent() / "Resources";
        // When `Inside` gives nothing for the name, "Resources" itself is used, and is kept just
        // the same.
        fixed = Files::Inside(resources, GameHistoryManager::gh.ResourceName.value_or("")).value_or(resources);
    }
    return *fixed;
}

void GameHistoryManager::OnCreate() {
    if (KeepFirst(instance, *this)) OpenRecordIn(isEdu ? Folders::Installation() / "Resources" : Folders::Persistent());
}

void GameHistoryManager::Update() {
    Device& device = Device::Current();
    if (!isLesson && device.IsAndroid() && Input::KeyDown(Key::Escape)) device.Quit();
}

void GameHistoryManager::OpenRecordIn(const Path& folder) {
    jsonFilePathAll = folder / "gamehistory.json";
    Log::Info("jsonFilePathAll : {}", jsonFilePathAll.string());
    const std::optional<GameHistory> loaded = LoadGameHistoryFromFile();
    gh = loaded.value_or(GameHistory::Fresh());
    // An empty or malformed file is replaced by the fresh record. A missing one was already
    // written by the load, which then returned a record.
    if (!loaded) SaveGameHistoryToFile(gh);
}

std::optional<GameHistory> GameHistoryManager::LoadGameHistoryFromFile() {
    if (!Files::Exists(jsonFilePathAll)) {
        Log::Info("gamehistory.json 파일이 없어서 새로 만듭니다. ");
        gh = GameHistory::Fresh();
        SaveGameHistoryToFile(gh);
        return gh;
    }
    try {
        return GameHistory::FromJson(Files::ReadText(jsonFilePathAll));
    } catch (const std::exception& error) {
        Log::Error("{}: {}", jsonFilePathAll.string(), error.what());
        return std::nullopt;
    }
}

bool GameHistoryManager::SaveGameHistoryToFile(const GameHistory& gameHistory) const {
    try {
        // The text is preceded by the UTF-8 byte order mark.
        Files::Replace(jsonFilePathAll, "\xEF\xBB\xBF" + gameHistory.ToJson());
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void GameHistoryManager::AddCorrect() const {
    // `gh` is static, which is why a const method can change it.
    CountOne(gh.CorrectAnswers);
    SaveGameHistoryToFile(gh);
    Log::Info("GameHistoryManager : AddCorrect");
}

void GameHistoryManager::AddWrong() const {
    CountOne(gh.WrongAnswers);
    SaveGameHistoryToFile(gh);
    Log::Info("GameHistoryManager : AddWrong");
}

void GameHistoryManager::ReceiveMessage(const std::string& msg) {
    Log::Info("GameHistoryManager : ReceiveMessage => {}", msg);
    if (msg != "JsonReload") return;
    // In the education build this is another folder than at creation, and later saves go there
    // too.
    OpenRecordIn(isEdu ? Device::Current().DocumentsFolder() / "Documents" : Folders::Persistent());
    Scenes::Load(SceneNames::kGameList);
}

}  // namespace pemby
