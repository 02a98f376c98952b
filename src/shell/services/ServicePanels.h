// What the user sees of the services at work.
#pragma once

#include "kit/widgets/PopupManager.h"
#include "shell/services/ContentChackManager.h"

namespace pemby {

/// A hidden ring of circling dots over a veil that stops the pointer.
GameObject& AddBusyIndicator(GameObject& parent);

/// A level-pack check with its panel: a card at the foot of the screen, below the pop-ups. It leaves the rest of the
/// screen usable, because it stays after a failure.
ContentChackManager& AddContentChack(GameObject& parent);

/// Says that a pack could not be had, until that is dismissed.
void TellPackFailure(PopupManager& popup);

}  // namespace pemby
