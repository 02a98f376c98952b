// The queue behind `Input`, which deals its events out to frames. For the engine's use.
#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "platform/core/Service.h"
#include "platform/input/Input.h"

namespace pemby {

class InputState : public Service<InputState> {
public:
    using Keys = std::bitset<size_t(Key::Other) + 1>;

    /// Takes this frame's events off the queue and returns them in order, a run of moves as its last one.
    std::vector<InputEvent> Advance();

    std::deque<InputEvent> queue;
    Vec2 pointer;
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Keys keysDown;
    Keys keysHeld;

private:
    void Apply(PointerInput& input);
    void Apply(const KeyInput& input);
};

}  // namespace pemby
