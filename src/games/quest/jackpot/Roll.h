// One cell of a reel.
#pragma once

#include "games/quest/jackpot/Spelling.h"
#include "kit/widgets/WordCard.h"
#include "platform/draw/Image.h"

namespace pemby::_Game_Jackpot_Jackpot {

class RollControl;

enum class RollState { READY = 0, START = 1, STOP = 2, END = 3 };

/// Heights are in its reel's units, from the reel's middle.
class Roll : public Component {
public:
    static constexpr float kSpinSpeed = 5;

    Ref<WordCard> card;
    Ref<Image> background;

    Ref<RollControl> _parent;
    RollState RS = RollState::READY;
    bool isOrder = false;      ///< It has its stop.
    float speed = kSpinSpeed;  ///< Of the fall, and the measure of the glide.
    float stopY = 0;
    std::string orderName;  ///< Its word or letter.

    void RollReady() { RS = RollState::READY; }
    void RollStart();
    /// Glides to that height.
    void RollStop(float height);
    /// Moves its stop by `Reend`.
    void BackDo(float Reend) { RollStop(stopY + Reend); }
    void Remove();

    void OnRollMouseDown();
    /// The letter that the blank reel is asked for.
    static std::string returnText(const std::string& wordValue);

protected:
    void Update() override;

private:
    void RollEnd();
};

}  // namespace pemby::_Game_Jackpot_Jackpot
