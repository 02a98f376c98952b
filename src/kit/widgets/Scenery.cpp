/*
 * Keeps backdrops covering the view and moves scenery without tweens. Sway, Spin and Drift each
 * add a Posed component whose function works out the pose from the start values and the time
 * passed. Since nothing is added up from pose to pose, rounding errors do not build up in the
 * object.
 */
#include "kit/widgets/Scenery.h"

namespace pemby {
namespace {

/// Poses its object anew in every frame from the game time that has passed.
class Posed : public Component {
public:
    using Pose = std::function<void(GameObject&, float time)>;

    explicit Posed(Pose pose) : pose_(std::move(pose)) {}

protected:
    // The sum is kept as a double, because a float grown large would lose the small steps of
    // single frames.
    void Update() override { pose_(Object(), float(time_ += Time::Delta())); }

private:
    Pose pose_;
    double time_ = 0;
};

}  // namespace

void Backdrop::LateUpdate() {
    GameObject& object = Object();
    if (!designScale_) designScale_ = object.localScale.x;
    const Rect view = Screen::View();
    if (followsCamera) object.SetPosition(view.Centre());

    // Back to the design scale before measuring, or the growth of the last frame would count
    // again. A picture 16 wide in a view 20 wide grows by 1.25; the 1.0 below keeps it from
    // shrinking.
    object.localScale = Vec2{1, 1} * *designScale_;
    const Vec2 size = object.Get<SpriteRenderer>()->WorldBounds().Size();
    if (size.x <= 0 || size.y <= 0) return;
    object.localScale = object.localScale * std::max({1.0f, view.Size().x / size.x, view.Size().y / size.y});
}

SpriteRenderer& AddBackdrop(GameObject& parent, std::string_view picture) {
    const float scale = parent.GetInParent<Canvas>() ? kCanvasUnit : 1;
    SpriteRenderer& sprite = AddSprite(parent, picture, {.scale = scale, .order = kBackdropOrder});
    sprite.Object().Add<Backdrop>();
    return sprite;
}

void Sway(GameObject& object, const SwayDef& def) {
    // The resting pose is copied now, so later changes to it are overwritten. Parts whose amount
    // is zero are left alone and can be moved by something else.
    object.Add<Posed>([def, place = object.localPosition, turn = object.rotation, scale = object.localScale](
                          GameObject& swayed, float time) {
        const float swing = std::sin(2 * kPi * (time / def.period + def.phase));
        if (def.move != Vec2{}) swayed.localPosition = place + def.move * swing;
        if (def.turn != 0) swayed.rotation = turn + def.turn * swing;
        if (def.swell != 0) swayed.localScale = scale * (1 + def.swell * swing);
    });
}

void Spin(GameObject& object, float degreesPerSecond) {
    object.Add<Posed>([degreesPerSecond, start = object.rotation](GameObject& spun, float time) {
        spun.rotation = std::fmod(start + degreesPerSecond * time, 360.0f);
    });
}

void Drift(GameObject& object, float speed, float reach) {
    object.Add<Posed>([speed, reach, start = object.localPosition.x](GameObject& drifting, float time) {
        // The remainder lies between -reach and reach: with a reach of 14, a place of 15 becomes
        // -13.
        drifting.localPosition.x = std::remainder(start + speed * time, 2 * reach);
    });
}

}  // namespace pemby
