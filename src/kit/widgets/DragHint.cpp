/*
 * Shows a finger that drags from one thing to another when the child has not pressed for a while.
 * Show loops through waiting, moving and fading; Update stops it on a press and, on release,
 * either starts it again or switches the hint off.
 */
#include "kit/widgets/DragHint.h"

#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Canvas.h"

namespace pemby {
namespace {

// Seconds.
constexpr float kPatience = 2.5f;
constexpr float kFadeTime = 0.3f;
constexpr float kTravelTime = 1.1f;

/// World units that a finger must travel for the child to have understood.
constexpr float kRealDrag = 1;
/// From the middle of a thing to the fingertip, so that the hand does not hide it.
constexpr Vec2 kTip{0.2f, -0.3f};
constexpr int kOrder = 60;

class DragHint : public Component {
public:
    explicit DragHint(std::function<DragWay()> find) : find_(std::move(find)) {}

protected:
    void Start() override { StartCoroutine(Show()); }

    void Update() override {
        if (Input::PointerDown()) {
            pressedAt_ = Input::PointerWorld();
            StopAllCoroutines();
            Tweens::Kill(Object());
            Object().opacity = 0;
        }
        if (!Input::PointerUp()) return;
        // Measured in a straight line from press to release, so a tap or a slip of less than 1
        // unit brings the hint back after another 2.5 seconds.
        if (Distance(pressedAt_, Input::PointerWorld()) < kRealDrag) {
            StartCoroutine(Show());
        } else {
            Object().SetActive(false);
        }
    }

private:
    Routine Show() {
        for (;;) {
            co_await Seconds(kPatience);
            // Asked anew in each pass, because the things to drag may have changed; with either
            // end missing, the loop waits another 2.5 seconds.
            const DragWay way = find_();
            if (!way.from || !way.to) continue;
            Object().SetPosition(way.from->Position() + kTip);
            Tweens::Fade(Object(), 1, kFadeTime);
            Tweens::Move(Object(), way.to->Position() + kTip, kTravelTime).SetEase(Ease::InOutSine).SetDelay(kFadeTime);
            // The fade in takes 0.3 seconds and the travel 1.1, so a wait of 1.7 leaves the finger
            // resting at its goal for 0.3 before it fades.
            co_await Seconds(kTravelTime + 2 * kFadeTime);
            Tweens::Fade(Object(), 0, kFadeTime);
        }
    }

    std::function<DragWay()> find_;
    Vec2 pressedAt_;
};

}  // namespace

void AddDragHint(GameObject& parent, std::function<DragWay()> find) {
    GameObject& hint = parent.AddChild("Drag Hint");
    hint.opacity = 0;
    const float unit = parent.GetInParent<Canvas>() ? kCanvasUnit : 1;
    AddSprite(hint, "kit/ui/finger", {.scale = 0.7f * unit, .order = kOrder});
    hint.Add<DragHint>(std::move(find));
}

}  // namespace pemby
