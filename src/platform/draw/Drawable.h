// What everything that is drawn has in common, and the order in which it is drawn.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"

namespace pemby {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Drawable : public Component {
public:
    Color color;
    /// Higher is in front; equal orders are drawn in hierarchy order. It counts within the nearest `SortingGroup`.
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// Whether it stops the pointer, and takes its events, within its bounds.
    bool raycastTarget = false;

    /// What it covers, in its object's space.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const { return Object().WorldMatrix().Bounds(LocalBounds()); }

protected:
    /// Adds a `T` to `copy` with the settings that all drawables have.
    template <class T>
    T& AddCopyTo(GameObject& copy) const {
        T& added = copy.Add<T>();
        added.color = color;
        added.sortingOrder = sortingOrder;
        added.maskInteraction = maskInteraction;
        added.raycastTarget = raycastTarget;
        added.SetEnabled(Enabled());
        return added;
    }
};

/// Sorts everything on and below its object among itself, and draws that as one thing at `sortingOrder`.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : sortingOrder(order) {}

    int sortingOrder;
    /// Sorted among the top things of the scenes, and clear of clipping, however deep it lies: a drop-down's list.
    bool overrideSorting = false;

    void CopyLooksTo(GameObject& copy) const override { copy.Add<SortingGroup>(sortingOrder); }
};

/// Cuts everything on and below its object, and the pointer too, to the object's frame. Not for rotated objects.
class Clip : public Component {
public:
    void CopyLooksTo(GameObject& copy) const override { copy.Add<Clip>(); }
};

/// Shows the pictures of the drawables on its own object only within a circle of `radius` about the middle of the
/// object's frame, in the object's units, as a round window shows what is behind it. Their pixels outside it are left
/// out, so it costs nothing while it is drawn; a picture that lies wholly within the circle is drawn as it is.
class RoundClip : public Component {
public:
    explicit RoundClip(float radius = 0) : radius(radius) {}

    float radius;

    void CopyLooksTo(GameObject& copy) const override { copy.Add<RoundClip>(radius); }
};

/// Something that is not drawn but has a place in the drawing order, so that the pointer can be stopped by it.
class IHitShape {
public:
    virtual bool Covers(Vec2 world) const = 0;

protected:
    ~IHitShape() = default;
};

/// A drawable or a hit shape, with what it inherits from its ancestors.
struct Placed {
    Component* component = nullptr;
    Drawable* drawable = nullptr;  ///< Null for a hit shape.
    Affine toWorld;
    float opacity = 1;
    bool takesPointer = true;
    std::optional<Rect> clip;  ///< In the world.
};

/// The live drawables and hit shapes of all scenes, back to front. A hit shape has the order of the first drawable or
/// group on or below its object, or else 0.
std::vector<Placed> DrawingOrder();

}  // namespace pemby
