// Small flourishes. They draw no random numbers, so adding one never changes how a game is dealt.
#pragma once

#include "platform/scene/GameObject.h"

namespace pemby::Effects {

/// The burst of stars of a right answer, at the place of `object` plus `offset` in the world. It clears itself away.
void Sparkle(GameObject& object, Vec2 offset = {}, float radius = 1.8f);

/// Switches an object on and lets it spring up from nothing to `scale`.
void PopIn(GameObject& object, float scale = 1, float delay = 0);

/// A gentle "no": the object rocks and comes to rest upright.
void Wiggle(GameObject& object);

/// Confetti that keeps falling through a box around `parent` for as long as that is switched on.
void AddConfetti(GameObject& parent, Vec2 area, int order);

}  // namespace pemby::Effects
