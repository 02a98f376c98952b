// Components that arrange their object's children in a grid, a row or a column.
#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

namespace pemby {

/// Places the active children in hierarchy order at the end of every frame while it is enabled. Their anchors and
/// pivots stay as they are, and their scale is not counted.
class Layout : public Component {
public:
    Insets padding;
    Vec2 alignment = Anchor::kCentre;  ///< Where the children gather when there is room to spare.
    /// Whether the object's own frame follows the size of what it holds, as a scroll view's content should.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Places the children at once.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }

    virtual void Arrange(const std::vector<GameObject*>& children) = 0;
    /// The frame without its padding.
    Rect Inner() const;
    /// Fits the frame to a block of that size, where asked to, and returns the block's top left corner.
    Vec2 MakeRoom(Vec2 block);
};

/// Gives every child the size of a cell, and fills row after row from the top left.
class GridLayout : public Layout {
public:
    enum class Constraint {
        Flexible,  ///< As many columns as the width holds.
        FixedColumnCount,
        FixedRowCount
    };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;

private:
    void Arrange(const std::vector<GameObject*>& children) override;
    int Columns(int count) const;
};

/// Lines the children up at their own sizes.
class LineLayout : public Layout {
public:
    float spacing;

protected:
    LineLayout(bool isRow, float gap) : spacing(gap), isRow_(isRow) {}

private:
    void Arrange(const std::vector<GameObject*>& children) override;

    bool isRow_;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(float gap = 0) : LineLayout(true, gap) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(float gap = 0) : LineLayout(false, gap) {}
};

/// Applies the object's layout, if it has one that is enabled.
void ApplyLayout(GameObject& object);

}  // namespace pemby
