// The scenes of a running app, and the steps that take their components through a frame. For the engine's use.
#pragma once

#include <optional>

#include "platform/core/Service.h"
#include "platform/scene/Scene.h"

namespace pemby {

class World : public Service<World> {
public:
    explicit World(SceneCatalog catalog);
    ~World();

    /// Starts what is new, then runs updates, delayed calls and routines.
    void Update();
    void LateUpdate();
    /// Destroys what is due, and loads and unloads scenes.
    void EndFrame();
    /// Ends every scene, the persistent one too, while the other services still stand.
    void Shutdown();

    /// Runs `build`, holding back the creation of the components that it adds until it has returned.
    void BuildWhole(const std::function<void()>& build);
    void Register(Component& component);
    void DestroyLater(GameObject& object, float delay);
    /// Keeps the memory of something destroyed until no code can be running in it.
    void Bury(std::unique_ptr<Tracked> remains);

    std::shared_ptr<SceneLoad> RequestLoad(std::string name, LoadSceneMode mode);
    void RequestUnload(std::string name);

    const SceneCatalog catalog;
    Scene persistent{"App"};
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    Event<Scene&, LoadSceneMode> sceneLoaded;

private:
    struct Request {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<SceneLoad> load;  ///< Null for an unload.
    };
    struct Doomed {
        Ref<GameObject> object;
        std::optional<Deadline> due;
    };

    template <class Step>
    static void ForEachComponent(const std::vector<Ref<Component>>& components, Step step);
    void StartNewComponents();
    void DestroyDoomed();
    void RunRequests();
    void Load(const Request& request);
    void Unload(Scene& scene);

    std::vector<Ref<Component>> components_;  ///< In the order in which they were added.
    std::vector<Ref<Component>> unstarted_;   ///< Those of them that have yet to start.
    std::vector<Ref<Component>> held_;
    int buildDepth_ = 0;
    std::vector<Doomed> doomed_;
    std::vector<Request> requests_;
    std::vector<std::unique_ptr<Tracked>> graveyard_;
};

}  // namespace pemby
