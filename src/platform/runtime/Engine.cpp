/*
 * Holds the services of a run and drives them through one frame. The constructor builds them from
 * the definition, Step passes through them in a fixed order, and the destructor ends the world
 * before the rest goes.
 */
#include "platform/runtime/Engine.h"

#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextLayout.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputState.h"
#include "platform/input/Keyboard.h"
#include "platform/input/PointerDispatch.h"
#include "platform/media/Mixer.h"
#include "platform/motion/Tweener.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Focus.h"

namespace pemby {

struct Engine::Services {
    // The persistent folder is resolved before it names the system's key store, so different
    // spellings of one path lead to the same value, even if the folder does not exist yet.
    explicit Services(const EngineDef& def)
        : folders(def.installation, def.persistent),
          keyStore(def.keyStore ? def.keyStore : OpenSystemKeyStore(std::filesystem::weakly_canonical(def.persistent))),
          web(def.web),
          device(def.device),
          preferences(def.persistent),
          mixer(def.onSound),
          movies(def.movies),
          time(def.calendar),
          random(def.seed),
          screen(def.screen),
          world(def.scenes) {}

    Folders folders;
    KeyStoreService keyStore;
    WebClient web;
    DeviceSlot device;
    Preferences preferences;
    Mixer mixer;
    MovieSettings movies;
    Time time;
    Random random;
    Screen screen;
    InputState input;
    Keyboard keyboard;
    PointerDispatch pointer;
    PictureLibrary pictures;
    Typesetter typesetter;
    Tweener tweener;
    // Keeps plain pointers to the live bodies and colliders, which their OnDisable removes through
    // Simulation::Current(), so it must outlive the world.
    Simulation simulation;
    Focus focus;
    Cursor cursor;

    // Last, so that the scenes end while everything that they use still stands.
    World world;
};

Engine::Engine(const EngineDef& def) : services_(std::make_unique<Services>(def)) {}

Engine::~Engine() {
    services_->world.Shutdown();
}

void Engine::Step() {
    Services& services = *services_;
    services.time.Advance();
    for (const InputEvent& event : services.input.Advance()) {
        services.focus.Handle(event);
        services.pointer.Handle(event);
    }

    services.world.Update();
    services.tweener.Step();
    // Copies places from the scene as it starts, so what Update and the tweens changed counts in
    // this frame. Its contact handlers run before LateUpdate.
    services.simulation.Step();

    services.world.LateUpdate();

    services.world.EndFrame();
    services.mixer.Step();
    services.preferences.Step();
}

}  // namespace pemby
