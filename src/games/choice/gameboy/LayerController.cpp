#include "games/choice/gameboy/LayerController.h"

#include "games/choice/gameboy/GameBoyObject.h"
#include "platform/draw/Camera.h"
#include "platform/motion/Tween.h"

namespace pemby::Gameboy {
namespace {

constexpr float kSpinSpeed = 75;  // World units a second.
constexpr float kSnapTime = 0.3f;
/// The world height from which the limits of the column are counted.
constexpr float kWrapLine = -1;

float HeightOf(const Ref<MatchObject>& item) {
    return item->Object().Position().y;
}

}  // namespace

void MatchObject::SetWord(Word value) {
    _word = std::move(value);
    if (!_word.image) return;
    wordSprite->sprite = _word.image;
    // Each reel shows its own slice of the width: a picture narrower than tall is made as wide as its slot, which
    // cuts off its top and bottom.
    const Vec2 pixels = _word.image->pixels;
    if (pixels.x < pixels.y) wordSprite->fit.y = wordSprite->fit.x * pixels.y / pixels.x;
}

void LayerController::OnCreate() {
    OnPointer(Object(), EventTriggerType::BeginDrag, Bind(&LayerController::OnBeginDrag));
    OnPointer(Object(), EventTriggerType::Drag, Bind(&LayerController::OnDrag));
    OnPointer(Object(), EventTriggerType::EndDrag, Bind(&LayerController::OnEndDrag));
}

void LayerController::Append(const Word& word) {
    GameObject& copy = layer->Instantiate(item);
    copy.name = word.name;
    copy.localPosition.y = spacing * (float(listLayerSprite.size()) - 1) + kMatchLine;
    MatchObject& match = *copy.Get<MatchObject>();
    match.matchPosition = matchPosition;
    match.SetWord(word);
    listLayerSprite.emplace_back(match);
}

void LayerController::Reset(Vec2 start) {
    for (const Ref<MatchObject>& match : std::exchange(listLayerSprite, {})) match->Object().DestroyNow();
    Tweens::Kill(*layer);
    layer->SetY(start.y);
    isIntro = false;
}

void LayerController::Spin(int places) {
    stopPos = -spacing * float(places);
    isIntro = true;
}

void LayerController::Update() {
    if (!isIntro) return;
    const float height = layer->Position().y - kSpinSpeed * Time::Delta();
    layer->SetY(std::max(height, stopPos));
    WrapDown();
    if (height >= stopPos) return;
    isIntro = false;
    if (LastMask) gameboy->isIntro = false;
}

// Both repeat, because a quick finger can move the layer by several places in one step.
void LayerController::WrapDown() {
    auto& items = listLayerSprite;
    while (!items.empty() && HeightOf(items.front()) < kWrapLine - spacing) {
        items.front()->Object().SetY(HeightOf(items.back()) + spacing);
        std::ranges::rotate(items, items.begin() + 1);
    }
}

void LayerController::WrapUp() {
    // On a reel of fewer items the limit would lie so low that none were left in the window.
    constexpr float kFewestItems = 4;
    auto& items = listLayerSprite;
    const float limit = kWrapLine + spacing * (std::max(float(items.size()), kFewestItems) - 3);
    while (!items.empty() && HeightOf(items.back()) > limit) {
        items.back()->Object().SetY(HeightOf(items.front()) - spacing);
        std::ranges::rotate(items, items.end() - 1);
    }
}

void LayerController::OnBeginDrag(const PointerEventData& pointer) {
    if (isReady) oldMousePosition = Screen::ToWorld(pointer.pressPosition);
}

void LayerController::OnDrag(const PointerEventData& pointer) {
    if (!oldMousePosition) return;
    const float rise = pointer.world.y - std::exchange(oldMousePosition, pointer.world)->y;
    if (!isReady || gameboy->isIntro || listLayerSprite.empty()) return;
    // A snap that is still running would pull the layer out from under the finger.
    Tweens::Kill(*layer);
    layer->SetY(layer->Position().y + rise);
    WrapDown();
    WrapUp();
}

void LayerController::OnEndDrag() {
    if (!std::exchange(oldMousePosition, std::nullopt) || listLayerSprite.empty()) return;
    const float line = Object().Position().y;
    const auto offLine = [line](const Ref<MatchObject>& match) { return std::abs(HeightOf(match) - line); };
    const GameObject& nearest = std::ranges::min(listLayerSprite, {}, offLine)->Object();
    Tweens::Kill(*layer);
    Tweens::MoveY(*layer, kMatchLine - nearest.localPosition.y, kSnapTime)
        .OnComplete(gameboy->Bind(&GameBoyObject::CheckMatch));
    gameboy->Tick();
}

}  // namespace pemby::Gameboy
