// One reel of the slot machine.
#pragma once

#include "games/quest/jackpot/Roll.h"
#include "kit/Utils.h"

namespace pemby::_Game_Jackpot_Jackpot {

/// A column of cells that fall, leave at the bottom and are replaced at the top. Only the picture reel and the blank
/// reel spin; the others hold one cell with their part of the word.
class RollControl : public Component {
public:
    /// From one cell to the next, in the reel's units.
    static constexpr float kPictureGap = 2.07f;
    static constexpr float kLetterGap = 0.89f;

    static constexpr Color bigColor = Color::Hex(0xc7c7c7);
    static constexpr Color yellowColor = Color::Hex(0xfff200);
    static constexpr Color fontColor = Color::Hex(0xff5353);

    Template objArea;  ///< A cell, with its `Roll`.
    ClipPtr rollSound;
    Words WordArr;
    /// The letters of the blank reel, in the order in which they pass. They must cover the words, in the right case.
    std::vector<std::string> alphabat;
    ReelMode positionMode = ReelMode::Quest;

    void setConfig(ReelMode _mode, int setChildValue);
    /// READY builds the cell at that place of the column, and START a replacement at the top.
    void setMakeRoll(RollState value, int index);
    void setAddRollDelay() { setMakeRoll(RollState::START, 0); }
    /// Names the round's word, which the next spin stops on.
    void setSprite(std::string _spName) { spriteName = std::move(_spName); }
    void RollControllStart();
    /// The reel stops once the round's item has come in at the top.
    void RollControllStop();
    /// Turns the letter that was found to the middle.
    void RollTurnUp();
    void RollControllReset();

    std::string returnText(const std::string& wordValue) const;
    bool IsBlank() const;
    /// The height at which a cell leaves.
    float ExitHeight() const;

    void DelayCalled(float sec, void (RollControl::*name)()) { Invoke(name, sec); }
    static Color hexToColor(std::string_view hex) { return Utils::hexToColor(hex); }

private:
    bool IsPictures() const { return positionMode == ReelMode::Quest; }
    bool Spins() const { return IsPictures() || IsBlank(); }
    float gapH() const { return IsPictures() ? kPictureGap : kLetterGap; }
    int ArrayTotal() const;
    /// From the bottom up.
    std::vector<Roll*> Cells() const { return Object().AllInChildren<Roll>(); }

    void Fill(Roll& cell) const;
    void Enter(Roll& cell);
    bool IsTarget(const Roll& cell) const;
    void RollStopOrder();

    std::string spriteName;
    bool isOrder = false;     ///< The stop order stands.
    bool orderCheck = false;  ///< The round's item has come in.
    int childNumTotal = 0;
    int ArrayCount = 0;  ///< The next item.
    size_t ColorCount = 0;
    // Stops, in gaps from the middle: of the highest cell, of the lowest, and of the round's item.
    int randomPlus = 0;
    int randomMinurs = 0;
    int randomValue = 0;
};

}  // namespace pemby::_Game_Jackpot_Jackpot
