/*
 * Keeps the scene tree and works out where each object lies. Parents own their children, so
 * SetParent and DestroyNow both go through Detach, which hands that ownership out. Changes of
 * activity or parent reach the components through RefreshComponents, and destruction tells them
 * before the object leaves the tree. World matrices, sizes and anchor points are worked out on
 * request by climbing the parents, up to an object with a placement.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/World.h"

namespace pemby {

GameObject::~GameObject() = default;

GameObject& GameObject::AddChild(std::string childName, Vec2 at) {
    GameObject& child = *children_.emplace_back(new GameObject);
    child.name = std::move(childName);
    child.localPosition = at;
    child.parent_ = this;
    return child;
}

GameObject& GameObject::Instantiate(const Template& build) {
    GameObject* copy = nullptr;
    World::Current().BuildWhole([&] { copy = &build(*this); });
    return *copy;
}

GameObject& GameObject::CopyLooks(GameObject& parent) const {
    // Taken first, because the copy may become one of these children.
    const std::vector<GameObject*> children = Children();
    GameObject& copy = parent.AddChild(name, localPosition);
    copy.tag = tag;
    copy.localScale = localScale;
    copy.rotation = rotation;
    copy.tilt = tilt;
    copy.frame = frame;
    copy.opacity = opacity;
    copy.active_ = active_;
    for (const auto& component : components_) component->CopyLooksTo(copy);
    for (const GameObject* child : children) child->CopyLooks(copy);
    return copy;
}

Scene& GameObject::GetScene() const {
    if (parent_) return parent_->GetScene();
    if (!scene_) throw std::logic_error("the object " + name + " has been destroyed");
    return *scene_;
}

// Needs a parent, and leaves parent_ null: the caller must hand the result to a new owner or the
// object dies with it.
std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    std::exchange(parent_, nullptr)->children_.erase(place);
    return self;
}

void GameObject::SetParent(GameObject& parent, bool keepWorldPlace) {
    if (!parent_) throw std::logic_error("cannot move " + Describe());
    for (const GameObject* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("cannot put " + Describe() + " under itself");
    }
    // Taken before the move, while ParentMatrix still means the old parent. With an old parent at
    // scale 2 and a new one at scale 1, both unturned, the x axis has length 2 and the determinant
    // is 4, so localScale is multiplied by 2 and 4 / 2 = 2.
    const Affine change = parent.WorldMatrix().Inverse() * ParentMatrix();
    const Vec2 position = Position();
    parent.children_.push_back(Detach());
    parent_ = &parent;
    if (keepWorldPlace && change.Determinant() != 0) {
        SetPosition(position);
        rotation += Degrees(std::atan2(change.xAxis.y, change.xAxis.x));
        localScale = localScale * Vec2{change.xAxis.Length(), change.Determinant() / change.xAxis.Length()};
    }
    RefreshComponents();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    GameObject& parent = *parent_;
    std::unique_ptr<GameObject> self = Detach();
    // The index counts without this object: moving A to 2 in A, B, C clamps against the remaining
    // B, C and gives B, C, A.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    parent_ = &parent;
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindDeep(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return child.get();
        if (GameObject* found = child->FindDeep(wanted)) return found;
    }
    return nullptr;
}

void GameObject::Walk(const std::function<void(GameObject&)>& visit, bool includeInactive) {
    if (!active_ && !includeInactive) return;
    visit(*this);
    for (const auto& child : children_) child->Walk(visit, includeInactive);
}

std::string GameObject::Describe() const {
    if (!parent_) return scene_ ? scene_->Name() + ":" : name;
    // No slash after the root, whose part ends in a colon: "Level:Canvas/Title".
    return parent_->Describe() + (parent_->scene_ ? "" : "/") + name;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active) RefreshComponents();
}

void GameObject::RefreshComponents() {
    // Collected first, because Walk forbids changing the tree and the callbacks out of Refresh may
    // do so.
    for (Component* component : AllInChildren<Component>(true)) component->Refresh();
}

void GameObject::Destroy(float delay) {
    World::Current().DestroyLater(*this, delay);
}

void GameObject::DestroyNow() {
    if (!parent_ || !Life().Alive()) return;
    Retire();
    // A callback may already have destroyed this object, since its life ends only after they have
    // run; then it has left the tree.
    if (parent_) World::Current().Bury(Detach());
}

void GameObject::Retire() {
    for (Component* component : AllInChildren<Component>(true)) component->Retire();
    // A second pass, so that OnDisable and OnDestroy above still find the Refs to their neighbours
    // filled.
    Walk(
        [](GameObject& object) {
            for (const auto& component : object.components_) component->Life().End();
            object.Life().End();
        },
        true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    if (!Life().Alive()) {
        added.retired_ = true;
        added.Life().End();
        return;
    }
    World& world = World::Current();
    world.BuildWhole([&] {
        world.Register(added);
        added.OnAttach();
    });
}

void GameObject::Remove(Component& component) {
    component.Retire();
    component.Life().End();
    // Looked up after Retire, as OnDestroy may add or remove components and so invalidate an
    // iterator or take this one out.
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    if (place == components_.end()) return;
    World::Current().Bury(std::move(*place));
    components_.erase(place);
}

Vec2 GameObject::Size() const {
    if (placement) return placement->PlacedSize();
    // Equal anchors span nothing. Otherwise a parent of 800 by 600 with anchors (0, 0) and (1, 1)
    // and size (-20, -20) gives 780 by 580.
    if (!parent_ || frame.anchorMin == frame.anchorMax) return frame.size;
    return parent_->Size() * (frame.anchorMax - frame.anchorMin) + frame.size;
}

Rect GameObject::Bounds() const {
    const Vec2 size = Size();
    return {-size * frame.pivot, size - size * frame.pivot};
}

Vec2 GameObject::AnchorPoint() const {
    if (!parent_) return {};
    const Vec2 anchor = frame.anchorMin + (frame.anchorMax - frame.anchorMin) * frame.pivot;
    // From the parent's pivot, where its origin lies: in an 800 by 600 parent with a centred
    // pivot, the top left anchor gives (-0.5, 0.5) and so (-400, 300).
    const Vec2 fromPivot = anchor - parent_->frame.pivot;
    return fromPivot == Vec2{} ? Vec2{} : parent_->Size() * fromPivot;
}

Affine GameObject::LocalMatrix() const {
    Vec2 scale = localScale;
    // Tilt about x squashes the height and about y the width, hence the swap; a tilt of (60, 0)
    // halves the height.
    if (tilt != Vec2{}) scale = scale * Vec2{std::cos(Radians(tilt.y)), std::cos(Radians(tilt.x))};
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : Vec2{std::cos(Radians(rotation)), std::sin(Radians(rotation))};
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, AnchorPoint() + localPosition};
}

Affine GameObject::ParentMatrix() const {
    return parent_ ? parent_->WorldMatrix() : Affine{};
}

Affine GameObject::WorldMatrix() const {
    return placement ? placement->PlacedMatrix() : ParentMatrix() * LocalMatrix();
}

void GameObject::SetPosition(Vec2 world) {
    const Affine parent = ParentMatrix();
    // A parent squashed to nothing has no inverse, so the position stays as it was.
    if (parent.Determinant() != 0) localPosition = parent.Inverse().Point(world) - AnchorPoint();
}

float GameObject::WorldRotation() const {
    return rotation + (parent_ && !placement ? parent_->WorldRotation() : 0);
}

}  // namespace pemby
