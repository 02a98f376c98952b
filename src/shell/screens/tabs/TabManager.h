// What the lesson tabs have in common. They list what the lesson data store holds.
#pragma once

#include "kit/widgets/PopupManager.h"
#include "shell/screens/buttons/BaseButton.h"

namespace pemby {

class TabManager : public Component {
public:
    Ref<Canvas> canvas;
    Ref<PopupManager> popManager;
    Ref<Image> levelBanner;  ///< Shows the level's colour on a tab without the top bar.

    /// "btnBack" leaves the screen.
    void MenuClick(const std::string& str) const;

protected:
    void Start() override;
    /// Builds the items.
    virtual void ContentSorting() = 0;
    /// Those of the store, unless a tab knows better.
    virtual void ReadLevelAndBook();
    virtual const char* BackScene() const;

    /// Says, for a few seconds, that the level's pack is not installed and what to do about it.
    void WarnOfMissingPack(std::string_view remedy) const;

    std::string level = "0";
    std::string book = "0";
};

}  // namespace pemby
