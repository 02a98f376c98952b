/*
 * Fills the standalone list from a CSV file and keeps its state between visits. Start makes one
 * row for each game and then restores the scroll position, which Update copies to
 * GameHistoryManager in every frame outside a lesson. The search and the ticks both work on the
 * word list name in a row's GameLobbyClass, so that request has to be filled before they are of
 * use.
 */
#include "kit/lobby/GameLobbyManager.h"

#include "kit/AudioManager.h"
#include "kit/CSV.h"
#include "kit/GameHistoryManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Toggle.h"

namespace pemby {

void GameLobbyManager::Start() {
    AudioManager::Instance->AudioClear();
    AudioManager::Instance->StopBGM();
    AudioManager::Instance->StopEffAudio();
    scrollRect = Ref<GameObject>(Scenes::Find("Canvas/Scroll View"))->Get<ScrollView>();
    if (lobbyCsvFileName.empty()) {
        Log::Info("[GameLobbyManager]게임오브젝트의 [lobbyCsvFileName]를 넣어주세요");
        return;
    }
    // Even a faulty list goes back to where the tester left it, or the next frame would remember the top instead.
    try {
        AddRows();
    } catch (...) {
        RestoreScroll();
        throw;
    }
    RestoreScroll();
}

void GameLobbyManager::AddRows() {
    for (const CSV::Row& game : CSV::Read(fmt::format("{}{}", ResourcePath::csvPath, lobbyCsvFileName))) {
        // Every cell first: a row that lacks one must leave nothing to tap.
        std::string gameScene = WithoutWhiteSpace(CSV::Cell(game, "GameSceneName"));
        std::string titleScene = WithoutWhiteSpace(CSV::Cell(game, "TitleSceneName"));
        std::string jsonFile = WithoutWhiteSpace(CSV::Cell(game, "JsonFileName"));
        // The label keeps its spaces, unlike the names above, which have to match scenes and files
        // exactly.
        const std::string& label = CSV::Cell(game, "TitleName");

        GameObject& row = scrollRect->content->Instantiate(buttonPrefab);
        const Ref<GameLobbyClass> request = row.Get<GameLobbyClass>();
        request->loadGameSceneName = std::move(gameScene);
        request->loadTitleSceneName = std::move(titleScene);
        request->loadJsonFileName = std::move(jsonFile);
        // Takes the first text below the row, so a template must put its label before any other
        // text.
        row.GetInChildren<Text>()->text = label;
    }
}

// Runs after the rows are added, since a position relative to the content means little while the
// list is empty.
void GameLobbyManager::RestoreScroll() {
    scrollRect->SetVerticalPosition(GameHistoryManager::instance->vscrollNum);
    Log::Info("GameLobbyManager scrollRect : {}", scrollRect->NormalizedPosition().y);
}

void GameLobbyManager::Update() {
    GameHistoryManager& run = *GameHistoryManager::instance;
    // In a lesson neither the Escape key nor the stored scroll position is handled here.
    if (run.isLesson) return;
    if (Input::KeyDown(Key::Escape)) Device::Current().Quit();
    if (scrollRect) run.vscrollNum = scrollRect->NormalizedPosition().y;
}

void SearchBox::OnValueChanged(const std::string& input) {
    // The flag takes in inactive rows too; without them, a row hidden by one input could not come
    // back with the next.
    for (const GameLobbyClass* request : scrollContent->AllInChildren<GameLobbyClass>(true)) {
        const std::string& file = request->loadJsonFileName;
        // Both sides are lowered, so "l1b2" finds "L1B2W3_Quiz". A row without a word list is
        // hidden at each change of the input.
        request->Object().SetActive(!file.empty() && Contains(ToLower(file), ToLower(input)));
    }
}

void CheckSave::Start() {
    // The word list name is the key, so rows with the same list share one tick. A name not stored
    // yet counts as not ticked.
    const bool ticked = Preferences::GetString(myInfo->loadJsonFileName, "noncheck") == "check";
    ColorLabel(ticked);
    if (ticked) Object().Get<Toggle>()->SetOn(true);
}

void CheckSave::OnToggleChange(bool isTrue) {
    ColorLabel(isTrue);
    Preferences::SetString(myInfo->loadJsonFileName, isTrue ? "check" : "noncheck");
}

void CheckSave::ColorLabel(bool ticked) const {
    // The tick sits beside the label, so the search for it starts at their common parent, the row.
    Object().Parent()->GetInChildren<Text>()->color = ticked ? Color{0.5f, 0.5f, 0.5f} : Palette::kBlack;
}

}  // namespace pemby
