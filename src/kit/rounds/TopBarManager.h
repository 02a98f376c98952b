// The bar at the top of every game: the way back, the candies and the music.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/draw/Image.h"
#include "platform/media/Audio.h"

namespace pemby {

class TopBarManager : public Component {
public:
    static inline Ref<TopBarManager> instance;

    int candyCount = 0;  ///< Given so far.
    Ref<GameObject> candyParent;
    Template candyPrefeb;                 ///< One candy, with an animator below it that is switched off.
    std::array<SpritePtr, 2> muteSprite;  ///< Music on, music off.
    ClipPtr buttonSound;
    ClipPtr bgmClip;
    float bgmVolume = 1;
    std::string menuScene;  ///< Where a test run goes back to when it does not know where it came from.

    int candyMax() const { return _max; }
    /// Places left empty for good.
    int skipped() const { return skipped_; }
    /// Builds a row of that many empty places.
    void SetCandyMax(int count);
    /// Gives the next candy and records a right answer. True while candies remain after it.
    bool GetCandy();
    /// Leaves a place empty for good, for a round that the content could not make: `RoundPass` does so. True while
    /// candies remain after it.
    bool SkipCandy();

    /// Switches the music, shows that on `btnImage` and returns the new `muted`; the teacher's menu has such a switch
    /// too.
    bool ToggleMusic(bool muted, Image& btnImage, const std::array<SpritePtr, 2>& sprites) const;
    void OnClickMuteBtn(Image& btnImage);
    void OnClickBackBtn();

protected:
    void OnCreate() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    void ShowCandy();

    std::vector<Ref<GameObject>> candyList;
    int _max = 0;
    int skipped_ = 0;
    bool isMute = false;
};

/// Plays a candy's sounds at the events of the animator on its object.
class CandyEffect : public Component {
public:
    ClipPtr startSound;
    ClipPtr inSound;

    void CandyStart();
    void CandyIn();

protected:
    void OnCreate() override;
};

/// A spark that grows to its full size and is gone a moment later.
class Particle : public Component {
protected:
    void Start() override;
};

}  // namespace pemby
