// Ties the teacher's pause button to a game whose own pause is a switch between PLAY and WAIT.
#pragma once

#include "kit/GameState.h"
#include "kit/teacher/MaterialUIManager.h"
#include "platform/ui/Button.h"

namespace pemby::Catch {

/// `toggle` is called for a pause in PLAY and again at its end, and for the end of a pause in END, which brings the
/// stream back. A game that is already waiting for an answer's sound is left alone: the switch would put it out of step
/// with the button.
inline void FollowPause(Button& pause, std::function<GameState()> state, Function toggle) {
    pause.onClick +=
        pause.Bind([state = std::move(state), toggle = std::move(toggle), held = std::make_shared<bool>(false)] {
            const bool wasHeld = std::exchange(*held, IsPaused() && state() == GameState::PLAY);
            if (IsPaused() ? *held : wasHeld || state() == GameState::END) toggle();
        });
}

}  // namespace pemby::Catch
