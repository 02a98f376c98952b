/*
 * Gives a fish its word and a random body, lets it swim across the view and removes it at the far
 * side, with an animation that follows whether it moves.
 */
#include "games/catch/catch_bottom/CatchObject.h"

#include "games/catch/common/Lesson.h"
#include "games/catch/common/Spelling.h"
#include "kit/teacher/MaterialUIManager.h"
#include "platform/core/Random.h"
#include "platform/draw/Camera.h"
#include "platform/input/EventTrigger.h"

namespace pemby::CatchBottom {

void CatchObject::OnCreate() {
    OnPointer(Object(), EventTriggerType::PointerDown, Bind([this] {
                  if (IsPaused()) PlaySound();
              }));
}

void CatchObject::SetWord(Word word) {
    // Has to be worked out before the word is moved away on the next line.
    const std::string label = Catch::IsEnding(word.name) ? word.name : Catch::FirstLetter(word.name);
    Carry(std::move(word), label);
    if (catchSprites.size() > 1) body->sprite = Random::Pick(catchSprites);
    StartCoroutine(LeaveAtMirrorPoint());
}

Routine CatchObject::LeaveAtMirrorPoint() {
    // With the view centred on 0, a fish placed at -9 goes once it is past 9. One placed at 5
    // would go at once, since 5 > -5.
    const float mirror = Screen::View().Centre().x - Object().Position().x;
    co_await Until([this, mirror] { return Object().Position().x > mirror; });
    Object().Destroy();
}

void CatchObject::PlaySound() {
    Catch::Say(word());
}

void CatchObject::MoveStart() {
    StreamItem::MoveStart();
    animator->Play("idle");
}

void CatchObject::MoveStop() {
    StreamItem::MoveStop();
    animator->Play("surprise");
}

}  // namespace pemby::CatchBottom
