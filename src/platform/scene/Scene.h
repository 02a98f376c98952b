// Scenes, and loading them by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

namespace pemby {

/// One screen or game: a tree of objects that is loaded and unloaded as a whole.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return name_; }
    GameObject& Root() const { return *root_; }
    GameObject& Add(std::string name, Vec2 at = {}) { return root_->AddChild(std::move(name), at); }

private:
    std::string name_;
    std::unique_ptr<GameObject> root_;
};

using SceneBuilder = std::function<void(Scene&)>;
/// Gives the builder of a scene's name, or an empty one for a name that it does not know.
using SceneCatalog = std::function<SceneBuilder(const std::string& name)>;

enum class LoadSceneMode {
    Single,   ///< In place of all loaded scenes.
    Additive  ///< On top of them.
};

/// A load under way.
struct SceneLoad {
    bool allowSceneActivation = true;  ///< While false, the load rests at a progress of 0.9.
    float progress = 0;
    bool isDone = false;
    bool failed = false;  ///< The scene is unknown or could not be built, and that has been logged.
};

/// Loads and unloads take effect at the end of the frame, in the order in which they were asked for.
namespace Scenes {

bool Exists(const std::string& name);
/// A load that fails leaves the loaded scenes as they are. One that is held back ends when its result is dropped.
std::shared_ptr<SceneLoad> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
/// Does nothing for a scene that is not loaded.
void Unload(std::string name);

/// The loaded scene of that name, or null.
Scene* Get(std::string_view name);
/// In the order of loading.
std::vector<Scene*> Loaded();
/// The last scene loaded alone or made active; when that is unloaded, the first one left.
Scene* Active();
std::string ActiveName();
void SetActive(Scene& scene);

/// Raised when a scene's components have been created, before they start.
Event<Scene&, LoadSceneMode>& SceneLoaded();

/// The scene of the app-wide objects, which is never unloaded.
Scene& Persistent();
/// Moves an object there.
void DontDestroyOnLoad(GameObject& object);

/// The roots of the persistent scene and the loaded ones.
std::vector<GameObject*> Roots();
/// The first active object of that name in any scene; "A/B" is the child B of such an A.
GameObject* Find(std::string_view path);
/// The active objects with that tag.
std::vector<GameObject*> FindWithTag(std::string_view tag);

/// The components of a type on active objects of any scene.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (GameObject* root : Roots()) {
        const std::vector<T*> found = root->AllInChildren<T>();
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
T* FindFirst() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes
}  // namespace pemby
