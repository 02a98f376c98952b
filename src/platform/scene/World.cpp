/*
 * Takes the registered components through a frame and carries out the loads, unloads and
 * destructions asked for meanwhile. Components enter through Register, are held until the
 * outermost BuildWhole ends, and start in Update or LateUpdate once they are live. Destructions
 * and scene changes wait in doomed_ and requests_ for EndFrame, which works through them outside
 * the update passes, then drops empty references and frees the buried memory last.
 */
#include "platform/scene/World.h"

#include "platform/core/Log.h"

namespace pemby {

World::World(SceneCatalog sceneCatalog) : catalog(std::move(sceneCatalog)) {}

World::~World() = default;

// The scenes go in reverse order of loading, and the app-wide objects outlast them.
void World::Shutdown() {
    while (!scenes.empty()) Unload(*scenes.back());
    for (GameObject* object : persistent.Root().Children()) object->DestroyNow();
    graveyard_.clear();
}

// Calls may nest, and only the outermost one releases the components: for a build inside a build
// the depth goes 1, 2, 1, 0, and the release comes at 0. If the outer build catches a failure of
// the inner one, held_ stays as it is.
void World::BuildWhole(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        // Half a thing is never brought to life.
        if (--buildDepth_ == 0) held_.clear();
        throw;
    }
    if (--buildDepth_ > 0) return;
    // The list is emptied before the loop, so a component registered during a Refresh does not
    // grow the vector being read.
    for (const Ref<Component>& component : std::exchange(held_, {})) {
        if (!component) continue;
        component->held_ = false;
        component->Refresh();
    }
}

void World::Register(Component& component) {
    component.held_ = true;
    held_.emplace_back(component);
    components_.emplace_back(component);
    unstarted_.emplace_back(component);
}

template <class Step>
void World::ForEachComponent(const std::vector<Ref<Component>>& components, Step step) {
    // By index: a step may add components, which wait for the next round.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i].Get()) step(*component);
    }
}

void World::StartNewComponents() {
    // Rounds go on until one starts nothing. If the Start of A adds a live B, the first round
    // starts A, the second B, and the third ends the loop.
    for (bool startedOne = true; std::exchange(startedOne, false);) {
        ForEachComponent(unstarted_, [&](Component& component) {
            if (!component.live_ || component.started_) return;
            component.started_ = startedOne = true;
            component.Guarded([&] { component.Start(); });
        });
    }
    std::erase_if(unstarted_, [](const Ref<Component>& component) { return !component || component->started_; });
}

void World::Update() {
    StartNewComponents();
    ForEachComponent(components_, [](Component& component) {
        if (component.live_ && component.started_) component.Guarded([&] { component.Update(); });
    });
    // A pass of its own, so that all updates come before the first delayed call or routine.
    ForEachComponent(components_, [](Component& component) {
        if (!component.delayedCalls_.empty()) component.RunDelayedCalls();
        if (!component.routines_.empty()) component.StepRoutines();
    });
}

void World::LateUpdate() {
    // What was switched on during this frame starts before it is first seen.
    StartNewComponents();
    ForEachComponent(components_, [](Component& component) {
        if (component.live_ && component.started_) component.Guarded([&] { component.LateUpdate(); });
    });
}

void World::EndFrame() {
    DestroyDoomed();
    RunRequests();
    std::erase_if(components_, [](const Ref<Component>& component) { return !component; });
    graveyard_.clear();
}

void World::DestroyLater(GameObject& object, float delay) {
    doomed_.push_back({object, delay > 0 ? std::optional(Deadline(delay)) : std::nullopt});
}

void World::Bury(std::unique_ptr<Tracked> remains) {
    graveyard_.push_back(std::move(remains));
}

void World::DestroyDoomed() {
    // By index: a component that ends may doom more objects.
    for (size_t i = 0; i < doomed_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy, because DestroyNow may add to doomed_ and so move its elements.
        const Doomed doomed = doomed_[i];
        if (doomed.object && (!doomed.due || doomed.due->Reached())) doomed.object->DestroyNow();
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
}

std::shared_ptr<SceneLoad> World::RequestLoad(std::string name, LoadSceneMode mode) {
    return requests_.emplace_back(Request{std::move(name), mode, std::make_shared<SceneLoad>()}).load;
}

void World::RequestUnload(std::string name) {
    requests_.push_back({.name = std::move(name)});
}

void World::RunRequests() {
    constexpr float kHeldProgress = 0.9f;
    // Taken out first, so a request made while these run waits for the next frame, as does a load
    // that is put back.
    for (Request& request : std::exchange(requests_, {})) {
        if (!request.load) {
            if (Scene* scene = Scenes::Get(request.name)) Unload(*scene);
        } else if (request.load->allowSceneActivation) {
            Load(request);
        } else if (request.load.use_count() > 1) {
            // The request itself holds one share, so a count above 1 means that someone can still
            // release the load; without that it is dropped.
            request.load->progress = kHeldProgress;
            requests_.push_back(std::move(request));
        }
    }
    DestroyDoomed();
}

void World::Load(const Request& request) {
    Ref<Scene> scene;
    try {
        const SceneBuilder build = catalog(request.name);
        if (!build) throw std::runtime_error("there is no such scene");
        BuildWhole([&] {
            scene = *scenes.emplace_back(std::make_unique<Scene>(request.name));
            build(*scene);
            // The old scenes go only after the build has succeeded, and before BuildWhole brings
            // the new components to life. The new scene is at the back, so taking from the front
            // leaves it as the last.
            if (request.mode != LoadSceneMode::Single) return;
            while (scenes.size() > 1) Unload(*scenes.front());
            active = scene;
        });
    } catch (const std::exception& error) {
        Log::Error("Cannot load the scene \"{}\": {}", request.name, error.what());
        // Ending the half-built scene also empties this reference, which is how the result below
        // comes to say that the load failed.
        if (scene) Unload(*scene);
    }
    *request.load = {.progress = 1, .isDone = true, .failed = !scene};
    if (!scene) return;
    try {
        sceneLoaded.Raise(*scene, request.mode);
    } catch (const std::exception& error) {
        Log::Error("After loading the scene \"{}\": {}", request.name, error.what());
    }
}

void World::Unload(Scene& scene) {
    scene.Root().Retire();
    scene.Life().End();
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    Bury(std::move(*place));
    scenes.erase(place);
}

}  // namespace pemby
