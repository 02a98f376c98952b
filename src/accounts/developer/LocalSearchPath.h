// The content checker: which game scenes of a book have no word list in its folder.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"

namespace pemby {

/// The choice of level and book.
class DropDownList : public Component {
public:
    Ref<Dropdown> bookDropdown;
    Ref<Dropdown> levelDropdown;
    Ref<Text> selectedName;
    std::string selectedBook;  ///< Empty until one is chosen.
    std::string selectedLevel;

    void PopulateList() const;
    void BookDropDown_IndexChanged(int index);
    void LevelDropDown_IndexChanged(int index);

private:
    void ShowSelection(const std::string& changed, const char* prompt) const;
};

class LocalSearchPath : public Component {
public:
    Ref<DropDownList> dropDownList;
    Ref<ScrollView> searchScrollRect;
    /// Its first toggle looks for the word lists in the installation, any other in the app's data.
    Ref<GameObject> toggleGroup;
    Ref<Text> searchText;  ///< The progress.
    Ref<Text> missingTxt;
    Ref<Text> infoTxt;
    Ref<Text> debugInfo;  ///< The verdict.
    Ref<Text> sceneScrollText;
    Ref<Text> jsonScrollText;

    void SearchFolder_IndexChanged();
    void OnSearchEnter();
    /// Lists the scenes of the book, and then checks them.
    void SetSearhProcessed();
    void SetsearchTxt(const std::string& command);
    /// False for a name of another book, or one that is listed already.
    bool SetAddFileSearchList(const std::string& sceneName);
    void MissingMatchProcessing();
    /// Logs how a file name of "L1B1" splits.
    void filterRename(const std::string& value);

protected:
    void Start() override;

private:
    /// Whether the folder holds a scene of the book.
    bool ScanGame(const Path& game);
    void ListScenesOf(std::string name);

    std::string searchWord;  ///< Such as "L1B1".
    std::vector<std::string> jsonSearchNames;
    Path m_Path;  ///< The folder whose "Resources" holds the books.
};

/// "ContentCheckScene".
void BuildContentChecker(Scene& scene);

}  // namespace pemby
