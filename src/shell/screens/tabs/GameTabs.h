// The tabs that launch games.
#pragma once

#include <array>

#include "platform/ui/Layout.h"
#include "shell/screens/tabs/TabManager.h"

namespace pemby {

/// The book's first four games, any of which may be a phonics movie instead.
class PhonicsManager : public TabManager {
public:
    /// Each carries a `BaseButton`, and is off until it has an item.
    std::array<Ref<GameObject>, 4> gameBoxs;

    void Bb_MyOnClick(GameObject& g);

protected:
    void ContentSorting() override;
    void ReadLevelAndBook() override;
    const char* BackScene() const override;

private:
    void SetContent();

    std::vector<Content> ListPhonicsData;
};

/// All the book's games for children, in a row.
class GameBoxManager : public TabManager {
public:
    Template GameBox;  ///< Carries a `BaseButton`.
    Ref<RowLayout> horizontalLayoutGroups;

    void Bb_MyOnClick(GameObject& g);
    void LayoutAddItem(int num, GameObject& item);
    /// Whether a game of week one with the same launch string has been asked about before.
    bool chackAddEduModel(const Content& em);

protected:
    void ContentSorting() override;

private:
    void SetContent();

    std::vector<Content> ListGameData;
    std::vector<std::string> Week01Scenes;
};

}  // namespace pemby
