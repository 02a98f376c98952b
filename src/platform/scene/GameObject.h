// The nodes of a scene's tree.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace pemby {

class Scene;

/// Points of a rectangle, for anchors and pivots: (0, 0) is bottom left and (1, 1) top right.
namespace Anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// The rectangle of an object, which images fill, texts wrap in and children anchor to. Without a size it is a point.
struct Frame {
    Vec2 size;  ///< Added to the part of the parent's rectangle that lies between the anchors.
    Vec2 anchorMin = Anchor::kCentre;
    Vec2 anchorMax = Anchor::kCentre;
    Vec2 pivot = Anchor::kCentre;

    /// Fills the parent, less a margin on every side.
    static constexpr Frame Stretched(float margin = 0) { return {{-2 * margin, -2 * margin}, {0, 0}, {1, 1}}; }
    static constexpr Frame At(Vec2 anchor, Vec2 size = {}) { return {size, anchor, anchor}; }
};

/// Places an object in the world in place of its parent and its own transform, as a canvas follows the camera.
class IPlacement {
public:
    virtual Affine PlacedMatrix() const = 0;
    virtual Vec2 PlacedSize() const = 0;

protected:
    ~IPlacement() = default;
};

/// How a control shows that it is pressed or out of use. It counts only in drawing, on top of the object's own scale
/// and opacity, which stay free to be set and tweened.
struct Feedback {
    static constexpr float kDimmed = 0.5f;

    float scale = 1;  ///< About the centre of the frame.
    float opacity = 1;
};

/// Builds one copy of something under `parent` and returns its top object.
using Template = std::function<GameObject&(GameObject& parent)>;

/// A named place that owns its components and children. x runs right and y up, in the world as on a canvas.
class GameObject final : public Tracked {
public:
    std::string name;
    std::string tag = "Untagged";

    Vec2 localPosition;  ///< From its anchor in the parent's frame, which by default is the parent's centre.
    Vec2 localScale{1, 1};
    float rotation = 0;  ///< Degrees, counter-clockwise, within the parent.
    Vec2 tilt;           ///< Degrees about the x and y axes; seen from the front that is a squash.
    Frame frame;
    float opacity = 1;         ///< Multiplies the alpha of everything drawn here and below.
    bool takesPointer = true;  ///< When false, the pointer passes through everything here and below.
    Feedback feedback;
    const IPlacement* placement = nullptr;

    ~GameObject() override;

    // The tree. The top objects of a scene are the children of its nameless root.

    GameObject& AddChild(std::string childName, Vec2 at = {});
    /// Builds a copy whole, and only then tells its components that they were created.
    GameObject& Instantiate(const Template& build);
    /// A copy under `parent` of this object and its children, with their pictures and texts but no behaviour.
    GameObject& CopyLooks(GameObject& parent) const;

    Scene& GetScene() const;
    GameObject* Parent() const { return parent_; }
    /// Becomes the last child of `parent`, staying where it is in the world unless told otherwise.
    void SetParent(GameObject& parent, bool keepWorldPlace = true);
    int ChildCount() const { return int(children_.size()); }
    GameObject& Child(int index) const { return *children_.at(size_t(index)); }
    /// A snapshot, so the loop over it may add, move and destroy children.
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The descendant at a path of names such as "Canvas/Scroll View", active or not; null when there is none.
    GameObject* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    GameObject* FindDeep(std::string_view wanted) const;
    /// Visits this object and its descendants, parents first. `visit` must not change the tree.
    void Walk(const std::function<void(GameObject&)>& visit, bool includeInactive = false);
    /// "Scene:Parent/Child", for the log.
    std::string Describe() const;

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return active_ && (!parent_ || parent_->ActiveInHierarchy()); }
    void SetActive(bool active);

    /// At the end of the frame, or of the one in which `delay` seconds of game time have passed.
    void Destroy(float delay = 0);
    /// Leaves the tree and empties its `Ref`s at once. Code that is running in it may finish.
    void DestroyNow();

    // Its place in the world.

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec2 world);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    /// Degrees, counter-clockwise, in the world.
    float WorldRotation() const;
    /// The size of its frame, and that rectangle in its own space.
    Vec2 Size() const;
    Rect Bounds() const;

    // Components. `T` may be an interface.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParent() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParent<T>();
    }

    /// On this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> AllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        Walk(
            [&](GameObject& object) {
                for (const auto& component : object.components_) {
                    if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
                }
            },
            includeInactive);
        return all;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) {
        const std::vector<T*> all = AllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Sends a message to the active receivers here and below, `Broadcast(&IMoving::MoveStart)`, and counts them.
    template <class Interface, class... Params, class... Args>
    int Broadcast(void (Interface::*message)(Params...), Args... args) {
        const std::vector<Interface*> receivers = AllInChildren<Interface>();
        for (Interface* receiver : receivers) {
            if (dynamic_cast<Component&>(*receiver).Life().Alive()) (receiver->*message)(args...);
        }
        return int(receivers.size());
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Destroys one component at once.
    void Remove(Component& component);

private:
    friend class Scene;
    friend class World;

    GameObject() = default;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    Affine ParentMatrix() const;
    Vec2 AnchorPoint() const;
    void RefreshComponents();
    /// Tells the components here and below that they end, then empties all their `Ref`s.
    void Retire();

    Scene* scene_ = nullptr;  ///< Set on a root only.
    GameObject* parent_ = nullptr;
    bool active_ = true;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace pemby
