/*
 * Takes a quest game's overlay, sounds and word list name from the stage and settings, loads its
 * lists and drops what a round left pending.
 */
#include "games/quest/common/QuestGame.h"

#include "kit/Instance.h"
#include "kit/Utils.h"
#include "kit/rounds/RoundPass.h"
#include "kit/stage/GameStage.h"
#include "platform/core/Log.h"

namespace pemby::Quest {

GamePlayMode QuestGame::StandOn(const GameStage& stage, const Settings& settings) {
    resourceJsonFile = settings.name;
    materialPrefab = stage.teacher.canvas;
    correctSoundEffect = stage.correctSounds;
    wrongSoundEffect = stage.wrongSounds;
    return settings.teacher ? GamePlayMode::MATERIAL : GamePlayMode::GAME;
}

void QuestGame::SetToolbar() const {
    if (userPrefab) userPrefab->SetActive(!IsTeacherMode());
    if (materialPrefab) materialPrefab->SetActive(IsTeacherMode());
}

void QuestGame::AbandonRound() {
    CancelInvoke();
    StopAllCoroutines();
    // An empty call without delay takes the place of the app's one pending call, so the old one no
    // longer runs.
    Utils::Invoke(nullptr, 0);
}

Words QuestGame::Load(std::string_view key) {
    // The launch's name replaces the field itself, and does so before the test below, so a game
    // without a list of its own can still load one.
    if (!Instance::instance->jsonFileName.empty()) resourceJsonFile = Instance::instance->jsonFileName;
    return key.empty() || resourceJsonFile.empty() ? Words() : Utils::LoadFromJSON(resourceJsonFile, key);
}

bool QuestGame::HasEntries(const Words& list) {
    if (list.empty()) {
        Log::Warning("Check Resource JSON File");
        RoundPass::instance->ReportUnplayable("it holds no question");
    }
    return !list.empty();
}

}  // namespace pemby::Quest
