/*
 * Keeps one reel filled with cells and brings it to rest on the round's word. setMakeRoll makes
 * each cell from the next entry of the word or letter list, either at rest in the column or coming
 * in at the top. Stops are given out on entry: once a stop is ordered, the first target to come in
 * gets its place, RollStopOrder lines up cells below it, and later cells stack above. After a
 * right answer RollTurnUp shifts the column until the letter stands in the middle.
 */
#include "games/quest/jackpot/RollControl.h"

#include "games/quest/jackpot/GameManager.h"
#include "kit/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace pemby::_Game_Jackpot_Jackpot {
namespace {

constexpr std::array colorlist{Color::Hex(0xf6989d), Color::Hex(0xffcc00), Color::Hex(0x7acdc8), Color::Hex(0x9bf565),
                               Color::Hex(0xbd8cbf), Color::Hex(0xf8941d), Color::Hex(0x6dd0f7)};
/// Where the missing letter may stop, in gaps: in sight, but never in the blank itself.
constexpr std::array stopRollY{-2, -1, 1, 2};
constexpr float kTurnSpeed = 10;

struct Column {
    int lowest;   ///< Gaps from the middle to the lowest cell at rest. Cells leave one gap below it.
    float entry;  ///< The height at which cells come in.
};
constexpr Column kPictureColumn{-1, 4.14f};
constexpr Column kLetterColumn{-5, 4.45f};

const Spelling& Rules() {
    return GameManager::instance->spelling;
}

}  // namespace

bool RollControl::IsBlank() const {
    return positionMode == Rules().BlankMode();
}

float RollControl::ExitHeight() const {
    // Works out at -6 gaps for letters and -2 for pictures.
    return gapH() * float((IsPictures() ? kPictureColumn : kLetterColumn).lowest - 1);
}

// The total is a divisor in setMakeRoll, so a picture or blank reel must not have an empty list. A
// reel with a fixed part counts as one entry.
int RollControl::ArrayTotal() const {
    return int(IsPictures() ? WordArr.size() : IsBlank() ? alphabat.size() : 1);
}

std::string RollControl::returnText(const std::string& wordValue) const {
    std::string part = Rules().PartOf(wordValue, positionMode);
    if (positionMode == ReelMode::Middle && Rules().VelmoGameWordMiddle != GameWordMiddle::ToDefaultFullWord) {
        Log::Info("{},{}", Letters(part).size(), wordValue);
    }
    return part;
}

void RollControl::setConfig(ReelMode _mode, int setChildValue) {
    isOrder = false;
    // Has to be set before ArrayTotal is asked, which reads it through IsBlank.
    positionMode = _mode;
    childNumTotal = Spins() ? setChildValue : 1;
    ArrayCount = Random::Range(0, ArrayTotal());
    RollControllReset();
}

void RollControl::RollControllReset() {
    // Remove alone sends in no replacement, unlike a cell's exit in Roll::Update; the loop below
    // refills the column.
    for (Roll* cell : Cells()) cell->Remove();
    for (int i = 0; i < childNumTotal; ++i) setMakeRoll(RollState::READY, i);
}

void RollControl::setMakeRoll(RollState value, int index) {
    Roll& cell = *Object().Instantiate(objArea).Get<Roll>();
    cell._parent = this;
    Fill(cell);
    const Column column = IsPictures() ? kPictureColumn : kLetterColumn;
    // A resting cell gets its row from the index: for letters, 0 lies at -5 gaps and 10 at 5.
    const float height = value == RollState::START ? column.entry : gapH() * float(column.lowest + index);
    cell.Object().localPosition = {0, Spins() ? height : 0};
    if (value == RollState::START) Enter(cell);
    ColorCount = (ColorCount + 1) % colorlist.size();
    ArrayCount = (ArrayCount + 1) % ArrayTotal();
}

void RollControl::Fill(Roll& cell) const {
    const auto next = size_t(ArrayCount);
    if (IsPictures()) {
        cell.orderName = WordArr.at(next).name;
        cell.card->ShowPicture(WordArr.at(next).image);
        cell.background->color = bigColor;
        return;
    }
    cell.orderName = IsBlank() ? alphabat.at(next) : returnText(WordArr.at(next).name);
    cell.card->ShowText(Text::Escape(cell.orderName));
    cell.background->color = IsBlank() ? colorlist.at(ColorCount) : yellowColor;
}

bool RollControl::IsTarget(const Roll& cell) const {
    if (IsPictures()) return cell.orderName == spriteName;
    return ToUpper(cell.orderName) == ToUpper(Roll::returnText(spriteName));
}

void RollControl::Enter(Roll& cell) {
    // The target has its place already, so this cell stops one gap above the one before: a target
    // at -1 is followed by 0, 1, 2.
    if (isOrder && orderCheck) return cell.RollStop(gapH() * float(++randomPlus));
    // Entries come in turn, so a target that is in the list turns up within ArrayTotal() new
    // cells. Until then the reel keeps falling.
    if (!isOrder || !IsTarget(cell)) return cell.RollStart();

    orderCheck = true;
    randomPlus = randomMinurs = randomValue = IsPictures() ? 0 : Random::Pick(stopRollY);
    cell.RollStop(gapH() * float(randomValue));
    if (IsPictures()) {
        cell.background->color = Palette::kWhite;
    } else {
        Log::Info("정답을 찾았습니다... StopIndex : {}Y:{}, Name : {}", randomValue, cell.stopY, cell.orderName);
    }
    RollStopOrder();
}

// The lowest cell falls on, and its replacement tops the column.
void RollControl::RollStopOrder() {
    const std::vector<Roll*> cells = Cells();
    // Goes from the newest cell to the oldest and skips the target, which has its stop. A target
    // at 1 gives the cells below it 0, -1, -2 and so on; one sent past the exit height leaves and
    // is replaced at the top.
    for (size_t i = cells.size() - 1; i > 0; --i) {
        Roll& cell = *cells[i];
        if (cell.isOrder) continue;
        cell.RollStop(gapH() * float(--randomMinurs));
        Log::Info("{} 정답찾기전 {} 아이들의 위치값.. StopIndex : {}, Y:{}", i, cell.orderName, randomMinurs,
                  cell.stopY);
    }
}

void RollControl::RollControllStart() {
    if (spriteName.empty()) return;
    AudioManager::Instance->PlayEffAudio(rollSound, 1);
    // A reel that does not spin just shows its part of the new word in its single cell.
    if (!Spins()) return Cells().at(0)->card->ShowText(Text::Escape(returnText(spriteName)));
    orderCheck = isOrder = false;
    for (Roll* cell : Cells()) cell->RollStart();
}

void RollControl::RollControllStop() {
    if (Spins()) isOrder = true;
}

// The stops are moved, not the cells' present heights: a quick child answers while the reel is still settling.
void RollControl::RollTurnUp() {
    for (Roll* cell : Cells()) {
        cell->speed = kTurnSpeed;
        if (cell->isOrder) cell->BackDo(-gapH() * float(randomValue));
    }
    // With the letter at -2, the stops above rise by two gaps and randomPlus by 2, so cells still
    // to come stack on the shifted column. Zeroing randomValue makes a second call shift nothing.
    randomPlus -= std::exchange(randomValue, 0);
}

}  // namespace pemby::_Game_Jackpot_Jackpot
