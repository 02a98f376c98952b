#include "platform/ui/Focus.h"

#include "platform/draw/Camera.h"
#include "platform/input/EventTrigger.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"

namespace pemby {
namespace {

/// Whether the pointer would land on `object`, or on something below it, at a screen position.
bool IsInFront(const GameObject& object, Vec2 screen) {
    const std::vector<GameObject*> hits = RaycastInterface(screen);
    const GameObject* hit = hits.empty() ? nullptr : hits.front();
    while (hit && hit != &object) hit = hit->Parent();
    return hit != nullptr;
}

}  // namespace

bool Focusable::Focused() const {
    return Focus::Current().focused_.Get() == this;
}

void Focusable::Select() {
    if (Live() && Interactable()) Focus::Current().MoveTo(this);
}

void Focusable::OnDisable() {
    if (Focused()) Focus::Clear();
}

bool Focusable::Reachable() const {
    if (!Live() || !Interactable()) return false;
    // What is scrolled out of sight can be reached if its list can.
    const auto* list = Object().GetInParent<ScrollView>();
    const GameObject& target = list ? list->Object() : Object();
    return IsInFront(target, Screen::ToScreen(target.WorldMatrix().Point(target.Bounds().Centre())));
}

std::vector<Focusable*> Focus::Stops() {
    std::vector<Focusable*> stops = Scenes::FindAll<Focusable>();
    std::erase_if(stops, [](const Focusable* stop) { return !stop->Reachable(); });
    return stops;
}

void Focus::MoveTo(Ref<Focusable> next) {
    if (next == focused_) return;
    if (const Ref<Focusable> last = std::exchange(focused_, nullptr)) {
        if (last->focusRing) last->focusRing->SetActive(false);
        last->Guarded([&] { last->OnBlur(); });
    }
    // Whoever heard of the end of an edit may have moved the focus, or closed the form.
    if (focused_ || !next || !next->Live()) return;
    focused_ = next;
    if (next->focusRing) next->focusRing->SetActive(true);
    next->Guarded([&] { next->OnFocus(); });
}

void Focus::Handle(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        const bool pressed = pointer->phase == PointerInput::Phase::Down;
        if (pressed && focused_ && !IsInFront(focused_->Object(), pointer->position)) Clear();
        return;
    }
    if (focused_ && !focused_->Reachable()) Clear();
    if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) HandleKey(*key);
    if (const auto* text = std::get_if<TextInput>(&event); text && focused_) {
        focused_->Guarded([&] { focused_->OnText(*text); });
    }
}

void Focus::HandleKey(const KeyInput& input) {
    if (input.key == Key::Tab) return Tab(input.shift);
    // A held Enter or space bar must not press again.
    if ((input.key == Key::Enter || input.key == Key::Space) && !Input::KeyDown(input.key)) return;
    Focusable* target = focused_.Get();
    if (!target && input.key == Key::Enter) {
        const std::vector<Focusable*> stops = Stops();
        if (const auto found = std::ranges::find(stops, true, &Focusable::isDefault); found != stops.end())
            target = *found;
    }
    if (target) target->Guarded([&] { target->OnKey(input); });
}

void Focus::Tab(bool backwards) {
    // First, because an open drop-down covers the other stops, and the end of an edit may make a button usable.
    const Ref<Focusable> last = focused_;
    Clear();
    std::vector<Focusable*> stops = Stops();
    if (focused_ || stops.empty()) return;
    if (backwards) std::ranges::reverse(stops);
    const auto index = size_t(std::ranges::find(stops, last.Get()) - stops.begin());
    MoveTo(stops[index + 1 < stops.size() ? index + 1 : 0]);
    if (!focused_) return;
    if (auto* list = focused_->Object().GetInParent<ScrollView>()) list->Reveal(focused_->Object());
}

}  // namespace pemby
