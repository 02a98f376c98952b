#include "accounts/developer/LocalSearchPath.h"

#include "accounts/developer/SceneFileNames.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/ui/Toggle.h"

namespace pemby {
namespace {

constexpr int kBooks = 12;
constexpr int kLevels = 4;

std::string NameAt(char letter, int index) {
    return index > 0 ? letter + std::to_string(index) : "";
}

void Populate(const Ref<Dropdown>& dropdown, const char* prompt, char letter, int count) {
    if (!dropdown) return;
    dropdown->options.emplace_back(prompt);
    for (int i = 1; i <= count; ++i) dropdown->options.push_back(NameAt(letter, i));
}

/// Sorted; none for what is no folder.
std::vector<Path> EntriesOf(const Path& folder) {
    std::error_code notAFolder;
    std::vector<Path> entries(std::filesystem::directory_iterator(folder, notAFolder), {});
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

void DropDownList::PopulateList() const {
    Populate(bookDropdown, "-- Select Book --", 'B', kBooks);
    Populate(levelDropdown, "-- Select Level --", 'L', kLevels);
}

void DropDownList::BookDropDown_IndexChanged(int index) {
    ShowSelection(selectedBook = NameAt('B', index), "Selected Book");
}

void DropDownList::LevelDropDown_IndexChanged(int index) {
    ShowSelection(selectedLevel = NameAt('L', index), "Selected Level");
}

void DropDownList::ShowSelection(const std::string& changed, const char* prompt) const {
    if (selectedName) selectedName->text = changed.empty() ? prompt : selectedLevel + selectedBook;
}

void LocalSearchPath::Start() {
    dropDownList->PopulateList();
    SearchFolder_IndexChanged();
}

void LocalSearchPath::SearchFolder_IndexChanged() {
    const std::vector<Toggle*> toggles = toggleGroup->AllInChildren<Toggle>();
    const auto chosen = std::ranges::find_if(toggles, &Toggle::IsOn);
    if (chosen == toggles.end()) return;
    m_Path = chosen == toggles.begin() ? Folders::Installation() : Folders::Persistent();
    Log::Info("Default Folder : {}", m_Path.string());
}

void LocalSearchPath::OnSearchEnter() {
    if (dropDownList->selectedBook.empty() || dropDownList->selectedLevel.empty()) {
        debugInfo->text = "Selected Book Or Level";
        return;
    }
    searchWord = dropDownList->selectedLevel + dropDownList->selectedBook;
    debugInfo->text = searchWord + " Searching...";
    SetSearhProcessed();
}

void LocalSearchPath::SetsearchTxt(const std::string& command) {
    Log::Info("{}", command);
    if (!searchText) return;
    searchText->text += command + "\n";
    searchScrollRect->content->frame.size.y = searchText->Measure().y;
    searchScrollRect->SetVerticalPosition(0);
}

void LocalSearchPath::SetSearhProcessed() {
    for (const Ref<Text>& label : {debugInfo, searchText, missingTxt, infoTxt}) label->text.clear();
    jsonSearchNames.clear();
    SetsearchTxt("'_Game_'.. Start Searching...");
    int folderCountAll = 0;
    int folderCount = 0;
    for (const Path& game : EntriesOf(Folders::Installation())) {
        if (!Contains(game.filename().string(), "_Game_")) continue;
        ++folderCountAll;
        if (ScanGame(game)) ++folderCount;
    }
    sceneScrollText->text = fmt::format("{0} All Scenes. _Game Folder : {1}, {0} Folder : {2}, {0} Scenes : {3}",
                                        searchWord, folderCountAll, folderCount, jsonSearchNames.size());
    SetsearchTxt("Search Complete.");
    MissingMatchProcessing();
}

bool LocalSearchPath::ScanGame(const Path& game) {
    Log::Info("...'{}' Search Complete.. 'scene' Folder researching...", game.filename().string());
    bool hit = false;
    for (const Path& folder : EntriesOf(game)) {
        if (!Contains(ToLower(folder.filename().string()), "scene")) continue;
        SetsearchTxt("Folder Name : " + game.filename().string());
        for (const Path& file : EntriesOf(folder)) {
            if (!NamesBook(file.filename().string(), searchWord)) continue;
            hit = true;
            ListScenesOf(file.filename());
        }
    }
    return hit;
}

void LocalSearchPath::ListScenesOf(std::string name) {
    if (Contains(name, ".meta")) return;
    name = ReplaceAll(name, Contains(name, ".scene") ? ".scene" : ".txt", "");
    if (name.ends_with("_T)") || name.ends_with("_T")) return;
    const auto list = [&](const std::string& scene, std::string_view kind) {
        if (SetAddFileSearchList(scene))
            SetsearchTxt(fmt::format("<color=yellow> - {} Scenes : {}</color>", kind, scene));
    };
    if (const auto copied = SplitCopiedScenes(name)) {
        Log::Info("{} 분해중....", name);
        list(copied->inner, "Copy");
        list(copied->outer, "Copy");
    } else {
        list(name, "New");
    }
}

bool LocalSearchPath::SetAddFileSearchList(const std::string& sceneName) {
    if (!NamesBook(sceneName, searchWord) || std::ranges::count(jsonSearchNames, sceneName) > 0) return false;
    jsonSearchNames.push_back(sceneName);
    return true;
}

void LocalSearchPath::MissingMatchProcessing() {
    const std::string wanted = (m_Path / "Resources" / searchWord).string();
    infoTxt->text = fmt::format("'{}' Searching...", wanted);
    const std::vector<Path> books = EntriesOf(m_Path / "Resources");
    const auto book =
        std::ranges::find_if(books, [&](const Path& one) { return NamesBook(one.filename().string(), searchWord); });

    int missingCount = 0;
    if (book != books.end()) {
        Log::Info("...'{}' Search Complete.. Folder researching...", book->filename().string());
        std::vector<Path> folders = EntriesOf(*book);
        std::erase_if(folders, [](const Path& folder) { return !Contains(folder.filename().string(), "JSON"); });
        // A book without such a folder lacks every list.
        if (folders.empty()) folders.push_back(*book / "JSON");
        for (const Path& folder : folders) {
            for (const std::string& scene : jsonSearchNames) {
                if (Files::Exists(folder / (scene + ".json"))) continue;
                Log::Info("<color=red> Error : Not Matching... ==> {}</color>", scene);
                missingTxt->text += scene + "\n";
                ++missingCount;
            }
        }
    }
    jsonScrollText->text = fmt::format("{} Missing Json({})", searchWord, missingCount);
    if (book == books.end()) {
        debugInfo->text = fmt::format("Error : '{}' 를 확인해주세요", wanted);
    } else {
        debugInfo->text = missingCount == 0 ? "All Json Mission Complete." : "Error : Json 존재여부를 확인해주세요";
    }
}

void LocalSearchPath::filterRename(const std::string& value) {
    searchWord = "L1B1";
    const auto copied = SplitCopiedScenes(value);
    if (!copied) return;
    Log::Info("{} 분해중....", value);
    if (NamesBook(copied->inner, searchWord)) Log::Info("이렇게...<color=yellow>{}.....</color>", copied->inner);
    if (NamesBook(copied->outer, searchWord)) Log::Info("요렇게...<color=yellow>{}</color>", copied->outer);
}

}  // namespace pemby
