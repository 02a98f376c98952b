/*
 * Sizes and places the children of an object from its top left corner, with y pointing up. `Apply`
 * settles the children's own layouts, then hands the active children to `Arrange`, which measures
 * them as one block, gets its corner from `MakeRoom` and puts them down one by one.
 */
#include "platform/ui/Layout.h"

namespace pemby {
namespace {

void SetExtent(GameObject& object, float Vec2::*axis, float extent) {
    // The frame's size is added to what its anchors span, so that span is measured first with the
    // size at zero. For a span of 300 and an extent of 120 the size becomes -180.
    object.frame.size.*axis = 0;
    object.frame.size.*axis = extent - object.Size().*axis;
}

/// `corner` is in the parent's space.
void PutTopLeftAt(GameObject& child, Vec2 corner) {
    const Rect bounds = child.Bounds();
    // With the position at zero, the origin is what the anchors alone give, and it is taken off
    // again. A centred child of 100 by 40 lands 50 right of the corner and 20 below it.
    child.localPosition = {};
    child.localPosition = corner - Vec2{bounds.min.x, bounds.max.y} - child.LocalMatrix().origin;
}

}  // namespace

void ApplyLayout(GameObject& object) {
    if (auto* layout = object.Get<Layout>(); layout && layout->Enabled()) layout->Apply();
}

void Layout::Apply() {
    std::vector<GameObject*> children = Object().Children();
    std::erase_if(children, [](const GameObject* child) { return !child->ActiveSelf(); });
    // First, because a child may take its size from its own children.
    for (GameObject* child : children) ApplyLayout(*child);
    Arrange(children);
}

Rect Layout::Inner() const {
    const Rect bounds = Object().Bounds();
    return {bounds.min + Vec2{padding.left, padding.bottom}, bounds.max - Vec2{padding.right, padding.top}};
}

Vec2 Layout::MakeRoom(Vec2 block) {
    // Fitting comes before `Inner`, which measures the new frame; on a fitted axis no room is left
    // to share out.
    if (fitWidth) SetExtent(Object(), &Vec2::x, padding.left + block.x + padding.right);
    if (fitHeight) SetExtent(Object(), &Vec2::y, padding.top + block.y + padding.bottom);
    const Rect inner = Inner();
    return inner.min + (inner.Size() - block) * alignment + Vec2{0, block.y};
}

int GridLayout::Columns(int count) const {
    constexpr float kRounding = 0.001f;
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) return fixed;
    if (constraint == Constraint::FixedRowCount) return (count + fixed - 1) / fixed;
    const float pitch = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so the width gets one more: 320 wide with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. `kRounding` keeps a sum that falls just short
    // from losing a column.
    return pitch > 0 ? int((Inner().Size().x + spacing.x + kRounding) / pitch) : count;
}

void GridLayout::Arrange(const std::vector<GameObject*>& children) {
    const int count = int(children.size());
    const int columns = std::max(std::min(Columns(count), count), 1);
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch = cellSize + spacing;
    // Without children the formula would give a negative height, hence the empty block.
    const Vec2 corner = MakeRoom(count == 0 ? Vec2{} : pitch * Vec2{float(columns), float(rows)} - spacing);
    for (int i = 0; i < count; ++i) {
        GameObject& child = *children[size_t(i)];
        const int row = i / columns;
        SetExtent(child, &Vec2::x, cellSize.x);
        SetExtent(child, &Vec2::y, cellSize.y);
        PutTopLeftAt(child, corner + pitch * Vec2{float(i % columns), float(-row)});
    }
}

void LineLayout::Arrange(const std::vector<GameObject*>& children) {
    const auto along = isRow_ ? &Vec2::x : &Vec2::y;
    const auto across = isRow_ ? &Vec2::y : &Vec2::x;
    Vec2 block;
    for (const GameObject* child : children) {
        block.*along += child->Size().*along + (child == children.front() ? 0 : spacing);
        block.*across = std::max(block.*across, child->Size().*across);
    }
    Vec2 corner = MakeRoom(block);
    for (GameObject* child : children) {
        const Vec2 size = child->Size();
        const Vec2 spare = block - size;
        // `corner` is at the top, so in a row the spare height moves a child down: with 20 to
        // spare and an alignment of 0.5, by 10.
        PutTopLeftAt(*child, corner + (isRow_ ? Vec2{0, spare.y * (alignment.y - 1)} : Vec2{spare.x * alignment.x, 0}));
        corner += isRow_ ? Vec2{size.x + spacing, 0} : Vec2{0, -size.y - spacing};
    }
}

}  // namespace pemby
