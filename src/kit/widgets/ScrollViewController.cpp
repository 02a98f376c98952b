/*
 * Turns a list of buttons into an endless list or a carousel, or leaves it to its grid. Start
 * measures the content, collects the items and sets up the mode; from then on the scroll view's
 * events drive the work. The endless list moves single items to new slots while the content
 * scrolls on. The carousel reorders its items after a drag and returns to the middle. Both keep
 * itemList in the order in which the items stand.
 */
#include "kit/widgets/ScrollViewController.h"

#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"

namespace pemby {
namespace {

constexpr float kMiddle = 0.5f;
/// How many items' lengths the endless list moves on before it recycles its first.
constexpr float kRecycleLead = 2;

/// Makes its local position count from the top left corner of its parent, without moving it.
void AnchorToTopLeft(GameObject& item) {
    // New anchors shift the origin. If it goes from 50 to 80, the last line adds -30 and the item
    // stays where it was.
    const Vec2 place = item.LocalMatrix().origin;
    item.frame = {item.Size(), Anchor::kTopLeft, Anchor::kTopLeft, item.frame.pivot};
    item.localPosition += place - item.LocalMatrix().origin;
}

}  // namespace

void ScrollViewController::Start() {
    scrollRect = Object().Get<ScrollView>();
    if (!contentRectTransform) contentRectTransform = scrollRect->content;
    scrollGrid = contentRectTransform->Get<GridLayout>();
    // Measured before CollectItems applies the grid, which may change the content's size.
    contentScale = OnAxis(contentRectTransform->Size());

    if (mode != Mode::Normal) CollectItems();
    if (itemList.empty() || mode == Mode::Normal) {
        scrollGrid->SetEnabled(true);
    } else if (mode == Mode::Infinite) {
        SetUpInfinite();
    } else {
        SetUpMagnetic();
    }

    // Lists with the same name and axis in one scene share one stored position.
    positionKey_ = Scenes::ActiveName() + (IsHorizontal() ? "Horizontal" : "Vertical") + Object().name;
    // Comes last, because setting up the carousel moves the list to its middle.
    if (rememberScrollPosition) SetNormalizedPosition(Preferences::GetFloat(positionKey_));
}

void ScrollViewController::OnDestroy() {
    // Without a scroll view Start has not run, and there is no key either.
    if (!rememberScrollPosition || !scrollRect) return;
    Preferences::SetFloat(positionKey_, OnAxis(scrollRect->NormalizedPosition()));
}

void ScrollViewController::SetNormalizedPosition(float position) {
    IsHorizontal() ? scrollRect->SetHorizontalPosition(position) : scrollRect->SetVerticalPosition(position);
}

void ScrollViewController::CollectItems() {
    // The grid must have placed the items before their places are taken over below.
    ApplyLayout(*contentRectTransform);
    itemList.clear();
    for (const Button* button : contentRectTransform->AllInChildren<Button>(true)) {
        AnchorToTopLeft(button->Object());
        itemList.emplace_back(button->Object());
    }
    // The first item stands for all, so the items need one size along the list.
    if (!itemList.empty()) itemScale = OnAxis(itemList.front()->Size());
    itemSpacing = OnAxis(scrollGrid->spacing);
}

void ScrollViewController::SetUpInfinite() {
    // The grid has given the items their first places; left on, it would put the recycled ones back.
    scrollGrid->SetEnabled(false);
    // PutInSlot keeps the part of this that lies across the list, so recycled items stay in one
    // row or column.
    itemPosition = itemList.front()->localPosition;
    itemPadding = IsHorizontal() ? scrollGrid->padding.left : scrollGrid->padding.top;
    scrollRect->movement = ScrollMovement::Unrestricted;
    scrollRect->onValueChanged += Bind(&ScrollViewController::MoveScrollInfinite);
}

void ScrollViewController::MoveScrollInfinite(Vec2 /*position*/) {
    const float pitch = itemScale + itemSpacing;
    // A pitch of zero or less would keep the loops below from ending.
    if (pitch <= 0) return;
    // With a pitch of 100, a content place of -210 is past -200: the first item goes behind the
    // last and the mark moves to -100. It comes back only once the place is above -100, so small
    // movements do not toss it to and fro. The loops cover scrolling by several items at once.
    while (anchoredPosition() - diffPreFramePosition < -kRecycleLead * pitch) {
        diffPreFramePosition -= pitch;
        std::ranges::rotate(itemList, itemList.begin() + 1);
        PutInSlot(*itemList.back(), itemNumber + int(itemList.size()));
        ++itemNumber;
    }
    while (anchoredPosition() - diffPreFramePosition > 0) {
        diffPreFramePosition += pitch;
        std::ranges::rotate(itemList, itemList.end() - 1);
        --itemNumber;
        PutInSlot(*itemList.front(), itemNumber);
    }
}

void ScrollViewController::PutInSlot(GameObject& item, int slot) {
    // With padding 10, size 80 and spacing 20, slot 3 has its centre at 10 + 300 + 40 = 350. Slots
    // before the start are negative, and down the screen the sign is turned.
    const float centre = itemPadding + (itemScale + itemSpacing) * float(slot) + itemScale / 2;
    itemPosition = IsHorizontal() ? Vec2{centre, itemPosition.y} : Vec2{itemPosition.x, -centre};
    item.localPosition = itemPosition;
}

void ScrollViewController::SetUpMagnetic() {
    scrollDirection = (itemSpacing + itemScale) * float(itemList.size()) - contentScale;
    scrollGrid->SetEnabled(true);
    for (const auto& bar : {scrollRect->horizontalBar, scrollRect->verticalBar}) {
        if (bar) bar->DestroyNow();
    }
    // Called before the listener is added, while currentPoint is still 0, so the order is rotated:
    // of A B C D E it makes D E A B C, with the first item in the middle.
    OnMagnetic(itemList.front());
    scrollRect->onValueChanged += Bind(&ScrollViewController::MoveScrollMagnetic);
    OnPointer(Object(), EventTriggerType::EndDrag, Bind(&ScrollViewController::OnEndDrag));
}

void ScrollViewController::MoveScrollMagnetic(Vec2 position) {
    currentPoint = OnAxis(position);
    // The first change after a drag has nothing to compare with, so it is measured against the
    // middle, where a snap leaves the list.
    isLeft = currentPoint < prevPoint.value_or(kMiddle);
    prevPoint = currentPoint;
}

void ScrollViewController::OnEndDrag() {
    prevPoint.reset();
    const float contentPoint = anchoredPosition();
    const float aim = contentScale * magneticPoint;
    const auto place = [this](const Ref<GameObject>& item) { return Along(item->localPosition); };
    const auto miss = [&](const Ref<GameObject>& item) { return std::abs(contentPoint + place(item) - aim); };
    Ref<GameObject> nearest;
    for (const Ref<GameObject>& item : itemList) {
        // With the content at -120 and the aim at 150, an item competes only from place 270 on;
        // one at 350 misses by 80. If none competes, nothing snaps.
        if (place(item) >= std::abs(contentPoint - aim) && (!nearest || miss(item) < miss(nearest))) nearest = item;
    }
    if (nearest) OnMagnetic(nearest);
}

void ScrollViewController::OnMagnetic(Ref<GameObject> sortItem) {
    // Half an item as a share of the scroll range: size 80 and range 200 give 0.2. Closer to the
    // middle than that, the order stays and the list only recentres.
    const float halfItem = itemScale / 2 / scrollDirection;
    if (std::abs(currentPoint - kMiddle) > halfItem) {
        // A list of one or two has no slot past its middle.
        const size_t middle = std::min(itemList.size() / 2 + (isLeft ? 1 : 0), itemList.size() - 1);
        // Ends only because sortItem comes from itemList. The sibling order follows each turn, so
        // that the grid lays the items out in the order of the list.
        while (itemList[middle] != sortItem) {
            std::ranges::rotate(itemList, itemList.end() - 1);
            itemList.front()->SetSiblingIndex(0);
        }
    }
    SetNormalizedPosition(kMiddle);
}

}  // namespace pemby
