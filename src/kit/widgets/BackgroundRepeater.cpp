/*
 * Scrolls a strip by giving its body a velocity and checking in each frame whether it has fallen a
 * full length behind the camera. MoveStart measures the strip through Start, builds a copy at each
 * side the first time and starts the Wrap routines. The copies become children of the strip and
 * travel with it; with `withChild`, LateUpdate repeats the poses of the strip's children on them.
 */
#include "kit/widgets/BackgroundRepeater.h"

#include "kit/Utils.h"
#include "platform/draw/Camera.h"

namespace pemby {

void BackgroundRepeater::OnAttach() {
    rigidbody = Object().GetOrAdd<Rigidbody>();
}

void BackgroundRepeater::Start() {
    // Start can run twice, from MoveStart and as the start step; the second pass must not take a
    // moved strip's position as `firstPos`.
    if (spriteRenderer) return;
    spriteRenderer = Object().Get<SpriteRenderer>();
    if (!spriteRenderer) return;
    cameraTransform = Utils::getMainCamera().Object();
    firstPos = Object().Position();
    const Vec2 size = spriteRenderer->LocalBounds().Size() * Object().localScale;
    spriteWidth = std::abs(size.x);
    spriteHight = std::abs(size.y);
    if (rigidbody && velocity.y == 0) rigidbody->freezeY = true;
}

void BackgroundRepeater::MoveStart() {
    Start();  // A game may send this from its own start, which can come first.
    if (!rigidbody || !spriteRenderer) return;
    rigidbody->velocity = velocity;
    if (!std::exchange(setting, true)) MakeSideCopies();
    // A repeated MoveStart would otherwise leave two Wrap routines on one axis. A diagonal
    // velocity starts none.
    StopAllCoroutines();
    if (velocity.y == 0) StartCoroutine(Wrap({1, 0}, spriteWidth));
    if (velocity.x == 0) StartCoroutine(Wrap({0, 1}, spriteHight));
}

void BackgroundRepeater::MoveStop() {
    if (rigidbody) rigidbody->velocity = {};
}

void BackgroundRepeater::MakeSideCopies() {
    // Both are made before either is adopted, or the second would hold a copy of the first.
    for (GameObject* copy : {&MakeCopy(-1), &MakeCopy(1)}) copy->SetParent(Object());
}

GameObject& BackgroundRepeater::MakeCopy(int side) {
    GameObject& parent = *Object().Parent();
    GameObject& copy = withChild ? Object().CopyLooks(parent) : parent.AddChild("child" + std::to_string(side));
    withChild ? PairChildren(Object(), copy) : spriteRenderer->CopyLooksTo(copy);
    copy.localScale = Object().localScale;
    copy.rotation = 0;
    copy.opacity = 1;  // It inherits the strip's.
    copy.SetPosition(Object().Position() + Vec2{float(side) * spriteWidth, 0});
    return copy;
}

void BackgroundRepeater::PairChildren(const GameObject& original, const GameObject& copy) {
    for (int i = 0; i < original.ChildCount(); ++i) {
        // Pairs by index down the whole tree, so the copy must have its children in the same
        // order.
        twins_.emplace_back(original.Child(i), copy.Child(i));
        PairChildren(original.Child(i), copy.Child(i));
    }
}

// The copies take their poses from the strip instead of animating by themselves, so nothing jerks when it wraps.
void BackgroundRepeater::LateUpdate() {
    for (const auto& [original, copy] : twins_) {
        if (!copy) continue;
        copy->SetActive(original && original->ActiveSelf());
        if (!original) continue;
        copy->localPosition = original->localPosition;
        copy->localScale = original->localScale;
        copy->rotation = original->rotation;
        copy->tilt = original->tilt;
        copy->opacity = original->opacity;
    }
}

Routine BackgroundRepeater::Wrap(Vec2 axis, float length) {
    while (cameraTransform) {
        const Vec2 position = Object().Position();
        // With a length of 20 and the camera at 0, a strip at -20.1 jumps to 19.9. Its left copy
        // then lands at -0.1, where the right copy was, so the view does not jump.
        if (Dot(position, axis) + length < Dot(cameraTransform->Position(), axis)) {
            Object().SetPosition(circular ? position + axis * (2 * length) : firstPos);
        }
        co_await NextFrame();
    }
}

}  // namespace pemby
