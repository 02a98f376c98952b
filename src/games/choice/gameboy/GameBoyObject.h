// The match window: the line across the reels on which their items are read.
#pragma once

#include "games/choice/gameboy/LayerController.h"

namespace pemby::Gameboy {

/// The start of one name such as "c/at" joined to the end of another. A name without a slash is all start.
std::string JoinHalves(std::string_view left, std::string_view right);

/// The reels are below its object, so that it hears every press on them.
class GameBoyObject : public Component {
public:
    bool isIntro = false;  ///< A spin is running.
    ClipPtr slotSound;
    std::vector<Ref<MatchObject>> listMatchObject;  ///< The items in the window, in order of arrival.

    /// Judges the line-up, if the reels are at rest with one item each in the window.
    void CheckMatch();
    void Tick() const;
    /// The word that the items make, from left to right; empty for none.
    static std::string Read(const Words& row, LineUp lineUp);

protected:
    void LateUpdate() override { WatchItems(); }

private:
    void WatchItems();
};

/// The cover over the screen, which slides away at the start.
class IntroLayer : public Component {
protected:
    void Start() override;
};

}  // namespace pemby::Gameboy
