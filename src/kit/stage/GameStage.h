// What every game stands on: camera, backdrop, top bar, celebration, answer sounds and the teacher's controls.
#pragma once

#include <string>
#include <vector>

#include "kit/SoundEffect.h"
#include "kit/rounds/Count.h"
#include "kit/rounds/EndingEffect.h"
#include "kit/rounds/TopBarManager.h"
#include "kit/stage/Settings.h"
#include "kit/stage/TeacherBar.h"
#include "platform/draw/Camera.h"
#include "platform/scene/Scene.h"

namespace pemby {

struct StageDef {
    std::string backdrop;  ///< A built-in picture; empty for a game that lays its own.
    std::string music;     ///< A tune of art/music.
    float cameraSize = 5;  ///< Half the height of the view. The backdrop and the celebration are scaled to suit it.
    TeacherLayout teacherLayout = TeacherLayout::Horizontal;
};

/// Made at the top of a game's `Build`, and only of use there. At 16:9 the view is 17.8 by 10 units around the origin.
/// Keep the top 1.4 units and both top corners clear for the top bar; in teacher mode a bar covers the bottom unit of
/// the right half.
class GameStage {
public:
    GameStage(Scene& scene, const Settings& settings, const StageDef& def);

    GameObject& world;  ///< Where the game's own objects go.
    Camera& camera;
    TopBarManager& topBar;
    EndingEffect& ending;
    SoundEffect& correctSounds;
    SoundEffect& wrongSounds;
    TeacherBar teacher;  ///< Switched on in teacher mode only.

    /// A component on an object of its own, to be wired through its public fields.
    template <class Manager, class... Args>
    Manager& AddManager(std::string name, Args&&... args) {
        return world.AddChild(std::move(name)).Add<Manager>(std::forward<Args>(args)...);
    }

    /// The round counter, tied to the teacher's bar. `receiver` is the `ICount` that starts its rounds. Like any
    /// component it starts after those that were added before it.
    Count& AddCount(Component& receiver);

    /// A canvas for the game's own buttons and cards: over its world, and under the top bar.
    GameObject& AddGameCanvas();
};

}  // namespace pemby
