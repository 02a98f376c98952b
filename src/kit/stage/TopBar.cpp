/*
 * Assembles the top bar: a canvas with the candy tray at the top edge and a button in each upper
 * corner, run by a TopBarManager. The manager receives the tray as the parent for candies and
 * AddCandy as the function that makes one, while the tray adjusts its own look to what it holds.
 */
#include "kit/stage/TopBar.h"

#include "kit/SceneNames.h"
#include "kit/rounds/RoundPass.h"
#include "kit/widgets/Controls.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace pemby {
namespace {

// Canvas units.
constexpr float kCandyPlace = 62;
constexpr float kTrayHeight = 76;
constexpr float kWidestTray = 900;

/// Hides the tray while it holds nothing, and shrinks it when it would reach the buttons.
class CandyTray : public Component {
protected:
    void LateUpdate() override {
        GameObject& tray = Object();
        tray.opacity = tray.ChildCount() > 0 ? 1 : 0;
        // The scale is 1 up to a width of 900 and falls beyond it: a tray 1200 wide is drawn at
        // 900 / 1200 = 0.75 and so takes up 900 again. Taking the larger width as divisor also
        // keeps a tray of width 0 from dividing by zero.
        tray.localScale = Vec2{1, 1} * (kWidestTray / std::max(tray.Size().x, kWidestTray));
    }
};

// Returns the place, not the candy: the pale disc is there at once, while the candy on it starts
// inactive and has to be switched on later.
GameObject& AddCandy(GameObject& tray) {
    GameObject& place = tray.AddChild("Candy");
    place.frame.size = {kCandyPlace, kCandyPlace};
    AddImage(place, "kit/ui/disc", {.frame = {{40, 40}}, .color = Palette::kViolet.WithAlpha(0.28f)});
    GameObject& candy = AddRig(place, "kit/candy", {.scale = 0.95f * kCanvasUnit, .order = 1}).Object();
    auto& sounds = candy.Add<CandyEffect>();
    sounds.startSound = Clips::Get("effects/candy_start");
    sounds.inSound = Clips::Get("effects/candy_in");
    candy.SetActive(false);
    return place;
}

GameObject& AddCandyTray(GameObject& canvas) {
    GameObject& tray = AddImage(canvas, "kit/ui/pill",
                                {.at = {0, -56},
                                 .frame = Frame::At(Anchor::kTop, {0, kTrayHeight}),
                                 .color = Palette::kWhite.WithAlpha(0.88f)})
                           .Object();
    auto& row = tray.Add<RowLayout>(4.0f);
    row.padding = {.left = 16, .right = 16};
    row.fitWidth = true;
    tray.Add<CandyTray>();
    return tray;
}

}  // namespace

TopBarManager& AddTopBar(GameObject& parent, const std::string& music) {
    GameObject& canvas = AddCanvas(parent, "Top Bar", CanvasOrder::kControls).Object();
    auto& bar = canvas.Add<TopBarManager>();
    canvas.Add<RoundPass>();
    bar.candyParent = AddCandyTray(canvas);
    bar.candyPrefeb = AddCandy;
    bar.muteSprite = {Sprites::Get("kit/controls/sound_on"), Sprites::Get("kit/controls/sound_off")};
    bar.buttonSound = Clips::Get("effects/click");
    bar.bgmClip = Clips::Get("music/" + music);
    bar.menuScene = SceneNames::kGameList;

    AddControl(canvas, "back", Anchor::kTopLeft, nullptr);
    Button& mute = AddControl(canvas, "sound_on", Anchor::kTopRight, nullptr);
    mute.pressSound.clear();
    mute.onClick += bar.Bind([&bar, &mute] { bar.OnClickMuteBtn(*mute.image); });
    return bar;
}

}  // namespace pemby
