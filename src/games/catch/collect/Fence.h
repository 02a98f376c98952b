// The pen, which keeps the items in two rows, inside and outside, and the items that are dragged between them.
#pragma once

#include "kit/Word.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/EventTrigger.h"

namespace pemby::Collect {

class Fence;

/// Needs a collider on its object.
class CollectObject : public Component {
public:
    /// The pen notices only objects of this name.
    static constexpr const char* kName = "collectObj";

    Ref<SpriteRenderer> wordSprite;
    Ref<Fence> fence;
    ClipPtr dropSound;
    bool dropIn = false;  ///< It is within the pen's trigger.

    const Word& word() const { return _word; }
    void SetWord(Word word);

protected:
    void OnCreate() override;

private:
    void OnBeginDrag();
    void OnDrag(const PointerEventData& pointer);
    void OnEndDrag();

    Word _word;
};

/// Needs a body and a trigger on its object, of a shape that no item crosses on its way back to an outside slot.
class Fence : public Component {
public:
    using ItemList = std::vector<Ref<CollectObject>>;

    std::vector<Ref<GameObject>> listSortPosition;   ///< The slots inside.
    std::vector<Ref<GameObject>> listStartPosition;  ///< The slots outside.
    ItemList listCollectObject;                      ///< The items inside, in the order of their slots.
    ItemList listReadyObject;                        ///< Those outside.
    Ref<GameObject> fenceMove;                       ///< The parent of the items inside.
    bool isDrag = false;

    /// Stands a new item on the next free slot of a row.
    void Place(CollectObject& item, bool inside);
    /// These two let a row slide to its slots.
    void SetInPosition();
    void SetOutPosition();
    void SetInPositionWithNoMove();
    static void ReFindObjects(GameObject& parentTransform, ItemList& objectList);

protected:
    void OnCreate() override;
    void Start() override;

private:
    void LayOut(ItemList& items, const std::vector<Ref<GameObject>>& slots, GameObject& parent) const;
    void OnEnter(CollectObject& item);
    void OnExit(CollectObject& item);
};

}  // namespace pemby::Collect
