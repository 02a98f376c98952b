// Makes a scroll list endless or a carousel, and lets it remember where it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace pemby {

/// Goes on the object of a `ScrollView` whose content has a `GridLayout`. Its items are the buttons under the content
/// when it starts; without any, it is a normal list whatever its mode.
class ScrollViewController : public Component {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    enum class Mode {
        Normal = 0,
        Infinite = 1,  ///< Items that leave at one end come back at the other.
        Magnetic = 2   ///< After a drag the items are rotated so that the nearest one sits in the middle.
    };

    Direction direction = Direction::Vertical;
    Mode mode = Mode::Normal;
    Ref<GameObject> contentRectTransform;  ///< The scroll view's content, unless set.
    bool rememberScrollPosition = false;
    float magneticPoint = 0.5f;             ///< Where on the content's length the snap aims, from 0 to 1.
    std::vector<Ref<GameObject>> itemList;  ///< In the order in which they now stand.

    /// The content's place along the list: 0 at the start, and negative further on.
    float anchoredPosition() const { return Along(contentRectTransform->localPosition); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsHorizontal() const { return direction == Direction::Horizontal; }
    /// The part of a size or a normalized position that lies on the list's axis.
    float OnAxis(Vec2 value) const { return IsHorizontal() ? value.x : value.y; }
    /// The same for a position, counted the way that the list runs: to the right, or down.
    float Along(Vec2 position) const { return IsHorizontal() ? position.x : -position.y; }
    void SetNormalizedPosition(float position);
    void CollectItems();

    void SetUpInfinite();
    void MoveScrollInfinite(Vec2 position);
    void PutInSlot(GameObject& item, int slot);

    void SetUpMagnetic();
    void MoveScrollMagnetic(Vec2 position);
    void OnEndDrag();
    void OnMagnetic(Ref<GameObject> sortItem);

    Ref<ScrollView> scrollRect;
    Ref<GridLayout> scrollGrid;
    Vec2 itemPosition;               ///< That of the item recycled last.
    float diffPreFramePosition = 0;  ///< The content's place at the last recycling.
    float itemScale = 0;             ///< An item's size along the list.
    float itemSpacing = 0;
    float itemPadding = 0;
    float contentScale = 0;     ///< The content's length before the grid has fitted it.
    float scrollDirection = 0;  ///< How far the carousel can scroll.
    float currentPoint = 0;     ///< Normalized.
    std::optional<float> prevPoint;
    bool isLeft = false;  ///< The last change moved towards 0.
    int itemNumber = 0;   ///< The slot of the endless list's first item.
    /// Taken at the start: when the list is destroyed, another scene may be the active one.
    std::string positionKey_;
};

}  // namespace pemby
