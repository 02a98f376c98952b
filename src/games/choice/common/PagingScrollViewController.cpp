/*
 * Snaps a dragged row to a card. OnEndDrag picks the target from where the row lies and how far
 * the finger went, LateUpdate slides there over animationDuration, and a change of card is then
 * announced. A new drag stops a running slide without announcing it, and its own release chooses
 * afresh.
 */
#include "games/choice/common/PagingScrollViewController.h"

#include "kit/AudioManager.h"
#include "platform/draw/Camera.h"

namespace pemby::Choice {
namespace {

constexpr float kPagingVolume = 0.5f;

}  // namespace

void PagingScrollViewController::OnAttach() {
    scrollRect_ = Object().Get<ScrollView>();
    grid_ = scrollRect_->content->Get<GridLayout>();
    OnPointer(Object(), EventTriggerType::BeginDrag, Bind(&PagingScrollViewController::OnBeginDrag));
    OnPointer(Object(), EventTriggerType::EndDrag, Bind(&PagingScrollViewController::OnEndDrag));
    // A wheel has no release, and would leave the row between two cards.
    Object().Get<EventTrigger>()->On(EventTriggerType::Scroll).Clear();
}

void PagingScrollViewController::Start() {
    // Half the spare room on each side centres a card: a view 800 wide with cells of 600 gets 100
    // left and right.
    const Vec2 spare = (Object().Size() - grid_->cellSize) / 2;
    grid_->padding = {std::round(spare.x), std::round(spare.x), std::round(spare.y), std::round(spare.y)};
}

void PagingScrollViewController::OnBeginDrag() {
    isAnimating = false;
}

void PagingScrollViewController::OnEndDrag(const PointerEventData& pointer) {
    scrollRect_->velocity = {};
    initialPosition = scrollRect_->content->localPosition;
    // Negative, because the content moves left to show the next card. With cells of 300 and
    // spacing 20 the step is -320: a row let go at -100 is nearest page 0, and a long enough drag
    // to the left makes it 1, with its target at -320.
    const float step = -(grid_->cellSize.x + grid_->spacing.x);
    int page = int(std::lround(initialPosition.x / step));
    const float drag = pointer.position.x - pointer.pressPosition.x;
    if (std::abs(drag) >= scrollSensitivity * Screen::Size().x) {
        AudioManager::Instance->PlayEffAudio(scrollPagingSound, kPagingVolume);
        page += drag < 0 ? 1 : -1;
    }
    // The change is that of the card on which the row ends, also when this drag caught it in the middle of a slide.
    direction = std::clamp(page, -1, 1);
    destPosition = {step * float(direction), initialPosition.y};
    elapsed_ = 0;
    isAnimating = true;
}

float PagingScrollViewController::AnimationCurve(float t) const {
    // The slopes are per second, so the duration converts them to the 0 to 1 scale of t. Their
    // term vanishes at both ends, which keeps the curve at 0 and 1 there.
    const float slopes = key1OutTangent * (1 - t) - key2InTangent * t;
    return t * t * (3 - 2 * t) + t * (1 - t) * slopes * animationDuration;
}

void PagingScrollViewController::LateUpdate() {
    if (!isAnimating) return;
    Vec2& position = scrollRect_->content->localPosition;
    // Half a step of slack keeps rounding in the summed time from adding a frame.
    if (elapsed_ < animationDuration - Time::kStep / 2) {
        position = Lerp(initialPosition, destPosition, AnimationCurve(elapsed_ / animationDuration));
        elapsed_ += Time::Delta();
        return;
    }
    position = destPosition;
    // Cleared before the callbacks, so the slide no longer writes the position once a subscriber
    // has put the row back.
    isAnimating = false;
    if (direction == 0) return;
    PageChange(direction);
    onPageChange.Raise(direction > 0 ? MoveDirection::Right : MoveDirection::Left);
}

}  // namespace pemby::Choice
