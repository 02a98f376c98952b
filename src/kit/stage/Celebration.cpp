/*
 * Builds the dancers of the ending and the party that appears around one of them. AddCelebration
 * gives each dancer a Party and switches the dancer off; when EndingEffect later shows one,
 * OnEnable lays on the lights, confetti and fanfare, and OnDisable takes them away again.
 */
#include "kit/stage/Celebration.h"

#include "kit/AudioManager.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Scenery.h"
#include "platform/draw/Image.h"
#include "platform/motion/Tween.h"

namespace pemby {
namespace {

constexpr std::array kDancers{"characters/pemby", "characters/bunny", "characters/bear", "characters/chick"};
constexpr float kDancerScale = 1.25f;
/// From a dancer's feet to its middle, in its own units.
constexpr Vec2 kDancerMiddle{0, 2.3f};

/// Lays on the party around a dancer for as long as that is shown.
class Party : public Component {
protected:
    void OnEnable() override {
        constexpr float kFadeTime = 0.4f;
        constexpr int kInFront = 1000;
        party_ = Object().AddChild("Party", kDancerMiddle);
        AddCover(*party_, Palette::kCard.WithAlpha(0.62f)).Object().frame = {{60, 60}};
        Spin(AddSprite(*party_, "kit/ui/rays", {.scale = 1.6f, .color = Palette::kSun}).Object(), -24);
        AddSprite(*party_, "kit/ui/glow", {.scale = 2.6f, .color = Palette::kCard});
        Effects::AddConfetti(*party_, {18, 11.5f}, kInFront);
        // Set on the root once its children are in place, so that the whole party fades in as one.
        party_->opacity = 0;
        Tweens::Fade(*party_, 1, kFadeTime);
        AudioManager::Instance->PlayMultiAudio(Clips::Get("effects/fanfare"), 0.8f);
    }

    void OnDisable() override {
        if (party_) party_->Destroy();
    }

private:
    Ref<GameObject> party_;
};

}  // namespace

EndingEffect& AddCelebration(GameObject& parent) {
    // A dancer's origin is at its feet, so the object is lowered by 2.3 * 1.25 = 2.875 units to
    // bring the middle to the parent's origin.
    GameObject& celebration = parent.AddChild("Ending Effect", -kDancerMiddle * kDancerScale);
    for (const char* dancer : kDancers) {
        // Two below the controls leaves a layer between for the failure popup of GameStage.
        GameObject& object =
            AddRig(celebration, dancer, {.scale = kDancerScale, .order = CanvasOrder::kControls - 2}).Object();
        object.Add<Party>();
        object.SetActive(false);
    }
    return celebration.Add<EndingEffect>();
}

}  // namespace pemby
