/*
 * Builds what illustrated screens have in common. AddPlace sets up the camera, the canvas, the
 * backdrop and the looping music, and AddProp and AddCharacter then hang pictures and rigs on that
 * canvas or an object within it. Both multiply the caller's scale by `kCanvasUnit`, which keeps
 * drawings in proportion to the backdrop.
 */
#include "shell/screens/common/Place.h"

#include "kit/widgets/Scenery.h"
#include "platform/media/Audio.h"

namespace pemby {
namespace {

// Sits on the canvas's own object, so switching that object on again calls Play again.
class Music : public AudioSource {
protected:
    void OnEnable() override { Play(); }
};

}  // namespace

Canvas& AddPlace(Scene& scene, const PlaceDef& def) {
    AddCamera(scene.Root());
    Canvas& canvas = AddCanvas(scene.Root());
    AddBackdrop(canvas.Object(), fmt::format("screens/{}", def.backdrop));
    auto& music = canvas.Object().Add<Music>();
    music.clip = Clips::Get(fmt::format("music/{}", def.music));
    music.loop = true;
    return canvas;
}

GameObject& AddProp(GameObject& canvas, std::string_view picture, Vec2 at, float scale) {
    return AddSprite(canvas, picture, {.at = at, .scale = scale * kCanvasUnit}).Object();
}

Animator& AddCharacter(GameObject& canvas, std::string_view name, Vec2 at, float scale, std::string_view state) {
    Animator& character = AddRig(canvas, fmt::format("characters/{}", name), {.at = at, .scale = scale * kCanvasUnit});
    character.Play(state);
    return character;
}

}  // namespace pemby
