#include "kit/rounds/Count.h"

#include "kit/rounds/RoundPass.h"

namespace pemby {

void Count::SetCount(int value) {
    if (value < minCount() || value > _maxCount) return;
    if (Prev && Next) UpdateButtons(value);
    _count = value;
    if (countText) countText->text = std::to_string(_count);
    if (settingObject) Guarded([this] { SendSetGame(); });
}

void Count::SetMaxCount(int value) {
    _maxCount = value;
    if (RoundPass::instance) RoundPass::instance->SetRounds(value);
}

// A move between two middle rounds leaves the buttons alone, so a pause that has switched them off holds.
void Count::UpdateButtons(int value) const {
    if (value == minCount() || value == _maxCount) {
        Prev->interactable = value != minCount();
        Next->interactable = value != _maxCount;
    } else if (IsMin()) {
        Prev->interactable = true;
    } else if (IsMax()) {
        Next->interactable = true;
    }
}

void Count::SendSetGame() const {
    auto* receiver = settingObject->Get<ICount>();
    if (!receiver) throw std::logic_error("SetGame has no receiver on " + settingObject->Describe());
    receiver->SetGame(_count - 1);
}

}  // namespace pemby
