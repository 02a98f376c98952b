// A running app without its window: all services, and the order of a frame.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/media/MovieSettings.h"
#include "platform/net/WebClient.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyStore.h"

namespace pemby {

class Device;
struct Voice;

/// Everything that a run depends on. The same definition and the same inputs give the same run.
struct EngineDef {
    SceneCatalog scenes;
    Path installation = Folders::DefaultInstallation();
    Path persistent;
    std::shared_ptr<KeyStore> keyStore;  ///< The system's unless given.
    WebSettings web;
    Vec2 screen{1280, 720};
    MovieDecoding movies = MovieDecoding::Continuous;
    std::uint64_t seed = 1;
    std::function<DateTime()> calendar = DateTime::FromSystemClock;
    Device* device = nullptr;                   ///< Outlives the engine.
    std::function<void(const Voice&)> onSound;  ///< Is told of every sound as it starts.
};

/// Only one may exist at a time.
class Engine {
public:
    explicit Engine(const EngineDef& def);
    ~Engine();

    /// Advances by one fixed step.
    void Step();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace pemby
