/*
 * Keeps the items in two rows and moves them between the rows as they are dragged. A drag raises
 * the pen's `isDrag`, the trigger contacts shift the item from one list to the other while it
 * moves, and letting go slides both rows to their slots. An item's index in its list is its slot,
 * so taking one out closes the gap at the next layout. Contacts count only during PLAY.
 */
#include "games/catch/collect/Fence.h"

#include "games/catch/collect/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/Letters.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"
#include "platform/physics/Collider.h"

namespace pemby::Collect {
namespace {

constexpr float kSlideTime = 0.5f;

/// Null outside PLAY, and for anything but an item.
CollectObject* ItemInPlay(const Collider& collider) {
    const bool counts =
        GameManager::inst->gameState() == GameState::PLAY && collider.Object().name == CollectObject::kName;
    return counts ? collider.Object().Get<CollectObject>() : nullptr;
}

// An item that is laid out inside the pen enters its trigger although it is listed already.
void AddOnce(Fence::ItemList& items, const Ref<CollectObject>& item) {
    if (std::ranges::count(items, item) == 0) items.push_back(item);
}

}  // namespace

void CollectObject::OnCreate() {
    OnPointer(Object(), EventTriggerType::BeginDrag, Bind(&CollectObject::OnBeginDrag));
    OnPointer(Object(), EventTriggerType::Drag, Bind(&CollectObject::OnDrag));
    OnPointer(Object(), EventTriggerType::EndDrag, Bind(&CollectObject::OnEndDrag));
}

void CollectObject::SetWord(Word word) {
    _word = std::move(word);
    if (wordSprite) wordSprite->sprite = _word.image;
}

void CollectObject::OnBeginDrag() {
    Log::Info("Begin Drag");
    // While this is set, entering the pen does not lay out the inner row, which would pull the
    // item out of the child's hand.
    fence->isDrag = true;
    const GameManager& game = *GameManager::inst;
    // In ALPHABET the sound comes from the entries of the second list with the same letters, not
    // from the item's own word.
    if (game.studyType != StudyType::ALPHABET) return AudioManager::Instance->PlayMultiAudio(_word.audio, 1);
    for (const Word& entry : game.subWordInfo) {
        if (SameLetters(entry.name, _word.name)) AudioManager::Instance->PlayMultiAudio(entry.audio, 1);
    }
}

void CollectObject::OnDrag(const PointerEventData& pointer) {
    Log::Info("Drag");
    Tweens::Kill(Object());  // It may have been picked up while it was sliding.
    Object().SetPosition(pointer.world);
}

void CollectObject::OnEndDrag() {
    Log::Info("End Drag");
    // A drag that `ResetAll` has already ended is not finished a second time.
    if (!std::exchange(fence->isDrag, false)) return;
    // The contacts have already put the item in one of the lists, so laying out both rows sends it
    // home on either side.
    fence->SetInPosition();
    fence->SetOutPosition();
    if (dropIn) AudioManager::Instance->PlayMultiAudio(dropSound, 1);
}

void Fence::OnCreate() {
    Collider& trigger = *Object().Get<Collider>();
    trigger.onEnter += Bind([this](Collider& other) {
        if (CollectObject* item = ItemInPlay(other)) OnEnter(*item);
    });
    trigger.onExit += Bind([this](Collider& other) {
        if (CollectObject* item = ItemInPlay(other)) OnExit(*item);
    });
}

void Fence::Start() {
    SetInPosition();
    SetOutPosition();
}

void Fence::Place(CollectObject& item, bool inside) {
    // The row's present length is the next free slot: with three items listed, the new one gets
    // slot 3. A row longer than its slots makes `at` throw.
    ItemList& items = inside ? listCollectObject : listReadyObject;
    item.Object().SetPosition((inside ? listSortPosition : listStartPosition).at(items.size())->Position());
    if (inside) item.Object().SetParent(*fenceMove);
    items.emplace_back(item);
}

void Fence::OnEnter(CollectObject& item) {
    AddOnce(listCollectObject, item);
    std::erase(listReadyObject, Ref<CollectObject>(item));
    SetOutPosition();
    // A flicked item is let go before its contact is known, and is already on its way back out.
    if (!isDrag) SetInPosition();
    item.dropIn = true;
}

void Fence::OnExit(CollectObject& item) {
    // An item flicked out is still listed inside when it is let go, so it is already sliding back
    // into the pen. Leaving merely unlists it then, and `OnEnter` lists it again on its return.
    std::erase(listCollectObject, Ref<CollectObject>(item));
    if (isDrag) {
        AddOnce(listReadyObject, item);
        SetInPosition();
    }
    item.dropIn = false;
}

void Fence::SetInPosition() {
    LayOut(listCollectObject, listSortPosition, *fenceMove);
}

void Fence::SetOutPosition() {
    LayOut(listReadyObject, listStartPosition, GameManager::inst->Object());
}

void Fence::LayOut(ItemList& items, const std::vector<Ref<GameObject>>& slots, GameObject& parent) const {
    if (listSortPosition.size() < listCollectObject.size() + listReadyObject.size()) ReFindObjects(parent, items);
    for (size_t i = 0; i < items.size(); ++i) {
        GameObject& item = items[i]->Object();
        // An earlier slide must end first, or two would pull the item to different slots.
        Tweens::Kill(item);
        Tweens::Move(item, slots.at(i)->Position(), kSlideTime);
        // `NextDrag` tells by this parent whether an item is penned.
        item.SetParent(parent);
    }
}

void Fence::SetInPositionWithNoMove() {
    for (size_t i = 0; i < listCollectObject.size(); ++i) {
        listCollectObject[i]->Object().SetPosition(listSortPosition.at(i)->Position());
    }
}

void Fence::ReFindObjects(GameObject& parentTransform, ItemList& objectList) {
    Log::Info("ReFindObjects");
    const std::vector<CollectObject*> found = parentTransform.AllInChildren<CollectObject>();
    // The list takes the order in which the children are found, and with it the slots may change.
    objectList.assign(found.begin(), found.end());
}

}  // namespace pemby::Collect
