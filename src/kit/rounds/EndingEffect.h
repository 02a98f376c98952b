// The celebration at the end of a game.
#pragma once

#include <vector>

#include "platform/motion/Animator.h"

namespace pemby {

/// One of the characters below its object dances while all input is blocked, and then the game is left. The end is the
/// app's one pending call: schedule nothing after `ShowEffect`, and play no sound with a callback.
class EndingEffect : public Component {
public:
    static inline Ref<EndingEffect> instance;

    /// At the origin, ending in `DefaltCallback`.
    void ShowEffect();
    /// An empty callback also ends in `DefaltCallback`.
    void ShowEffect(Vec2 position, Function p_callback);
    /// Hides the character and forgets the callback. The pending end still comes.
    void StopEffect();
    void DeactiveObject();
    /// Leaves the game as the run mode says.
    void DefaltCallback();
    /// Waits for the X key, which cuts a test run's celebration short.
    Routine ShortcutKeyReady();

protected:
    void Start() override;

private:
    void Hide();

    std::vector<Ref<Animator>> animations;
    size_t randomCharacter = 0;
    Function callback;
};

}  // namespace pemby
