/*
 * Gives the app its view of the loaded scenes, all of it read from or passed on to the current
 * World, which owns them. Load and Unload only queue a request there, so Get, Loaded and Roots
 * show the effect once World has run its end of frame. Searches walk the trees from Roots, the
 * persistent scene first and then the others in loading order.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/World.h"

namespace pemby {

Scene::Scene(std::string name) : name_(std::move(name)), root_(new GameObject) {
    root_->scene_ = this;
}

namespace Scenes {
namespace {

template <class Test>
std::vector<GameObject*> ActiveObjects(Test matches) {
    std::vector<GameObject*> found;
    for (GameObject* root : Roots()) {
        root->Walk([&](GameObject& object) {
            if (matches(object)) found.push_back(&object);
        });
    }
    return found;
}

}  // namespace

bool Exists(const std::string& name) {
    return bool(World::Current().catalog(name));
}

std::shared_ptr<SceneLoad> Load(std::string name, LoadSceneMode mode) {
    return World::Current().RequestLoad(std::move(name), mode);
}

void Unload(std::string name) {
    World::Current().RequestUnload(std::move(name));
}

Scene* Get(std::string_view name) {
    for (Scene* scene : Loaded()) {
        if (scene->Name() == name) return scene;
    }
    return nullptr;
}

std::vector<Scene*> Loaded() {
    std::vector<Scene*> loaded;
    for (const auto& scene : World::Current().scenes) loaded.push_back(scene.get());
    return loaded;
}

Scene* Active() {
    const World& world = World::Current();
    // With no scene marked active, the one loaded longest stands in; with none loaded either, the
    // empty reference gives null.
    return world.active || world.scenes.empty() ? world.active.Get() : world.scenes.front().get();
}

std::string ActiveName() {
    return Active() ? Active()->Name() : std::string();
}

void SetActive(Scene& scene) {
    World::Current().active = scene;
}

Event<Scene&, LoadSceneMode>& SceneLoaded() {
    return World::Current().sceneLoaded;
}

Scene& Persistent() {
    return World::Current().persistent;
}

void DontDestroyOnLoad(GameObject& object) {
    // An object already there keeps its parent instead of moving up to the root.
    if (&object.GetScene() != &Persistent()) object.SetParent(Persistent().Root());
}

std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots{&Persistent().Root()};
    for (const auto& scene : World::Current().scenes) roots.push_back(&scene->Root());
    return roots;
}

GameObject* Find(std::string_view path) {
    const size_t slash = path.find('/');
    // For "A/B/C" the tops are the objects named A, and each looks for "B/C" below itself, so a
    // first A without it does not end the search.
    for (GameObject* top : ActiveObjects([&](const GameObject& o) { return o.name == path.substr(0, slash); })) {
        GameObject* found = slash == std::string_view::npos ? top : top->Find(path.substr(slash + 1));
        if (found && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

std::vector<GameObject*> FindWithTag(std::string_view tag) {
    return ActiveObjects([&](const GameObject& object) { return object.tag == tag; });
}

}  // namespace Scenes
}  // namespace pemby
