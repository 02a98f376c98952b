/*
 * Hands each contact to the subclass as a name, and names its own object after the word it
 * carries.
 */
#include "games/catch/common/RunnerTarget.h"

namespace pemby::Catch {

void RunnerTarget::OnCreate() {
    Object().Get<Collider>()->onEnter += Bind([this](Collider& other) { OnContact(other.Object().name); });
}

void RunnerTarget::setWord(Word w) {
    word = std::move(w);
    wordSprite->sprite = word.image;
    Object().name = word.name;
}

}  // namespace pemby::Catch
