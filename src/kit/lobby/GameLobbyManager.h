// The standalone list of all games, with its search and ticks.
#pragma once

#include <string>

#include "kit/launch/GameLobbyClass.h"
#include "platform/draw/Text.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"

namespace pemby {

/// Fills the list at "Canvas/Scroll View" from a built-in list, and remembers where it was scrolled to.
class GameLobbyManager : public Component {
public:
    std::string lobbyCsvFileName;
    /// A row: a `GameLobbyClass`, and a text that is its first.
    Template buttonPrefab;

protected:
    void Start() override;
    void Update() override;

private:
    void AddRows();
    /// To the position that the list had when it was left.
    void RestoreScroll();

    Ref<ScrollView> scrollRect;
};

class SearchBox : public Component {
public:
    Ref<GameObject> scrollContent;

    /// Shows only the rows whose word list has `input` in its name, in either case.
    void OnValueChanged(const std::string& input);
};

/// The tick of a row, which a tester sets on the games that are done with. It is kept in the stored preferences.
class CheckSave : public Component {
public:
    Ref<GameLobbyClass> myInfo;

    void OnToggleChange(bool isTrue);

protected:
    void Start() override;

private:
    void ColorLabel(bool ticked) const;
};

/// "GameLobby".
void BuildGameList(Scene& scene);

}  // namespace pemby
