// The illustrated place that a screen stands in. Positions are canvas units from the middle of the screen, which keeps
// them in line with the backdrop at every aspect ratio: a pixel of its drawing is 0.72 of them.
#pragma once

#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace pemby {

struct PlaceDef {
    std::string_view backdrop;  ///< Below "screens/".
    std::string_view music;     ///< Below "music/".
};

/// A camera, and a canvas with the backdrop. The music plays whenever the canvas is on, so it rests during a game.
Canvas& AddPlace(Scene& scene, const PlaceDef& def);

/// A built-in picture at `scale` times the size of its drawing.
GameObject& AddProp(GameObject& canvas, std::string_view picture, Vec2 at, float scale = 1);
/// A rig of "characters/", standing on `at`.
Animator& AddCharacter(GameObject& canvas, std::string_view name, Vec2 at, float scale,
                       std::string_view state = "wave");

}  // namespace pemby
