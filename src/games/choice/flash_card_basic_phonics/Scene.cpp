// The phonics word cards' stage: toy trains cross a bridge in autumn woods, each with one picture on its wagon.

#include "games/choice/common/CarouselStage.h"
#include "games/choice/flash_card_basic_phonics/GameManager.h"
#include "games/choice/flash_card_basic_phonics/MainImageController.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Button.h"

namespace pemby::FlashCardBasicPhonics {
namespace {

// Canvas units.
constexpr Vec2 kCell{1280, 720};
// As wide as kCell, because Rolling counts its whole turns over that width.
constexpr Vec2 kCellUnderStrip{1280, 500};
// Tied to kRailY: the open strip scales a train by 500 / 720 and lowers it by half of this room,
// so -245 goes to -170.1 - 75.2 = -245.3 and the wheels stay on the rails. A change to one of
// these numbers needs the others worked out again.
constexpr float kStripRoom = 150.33f;
constexpr float kCornerRoom = 146;
/// The one height that stays where it is when a train shrinks under the strip, so the rails lie there.
constexpr float kRailY = -245;
constexpr Vec2 kBoardAt{184, 58};
constexpr Vec2 kBoardSize{624, 412};
constexpr float kEngineX = -372;

// Lower is further back: the driver sits behind the train's picture, and the wheels turn in front
// of it.
enum Order { kDriver = -2, kTrain = -1, kBoard = 0, kWheel = 1 };

struct WheelDef {
    float x;
    float radius;
};
constexpr std::array<WheelDef, 7> kWheels{
    {{-505, 34}, {-425, 34}, {-285, 58}, {-40, 42}, {60, 42}, {320, 42}, {420, 42}}};

/// Turns its object as if it rolled along the ground. It looks the same after a cell's length, so that the row can be
/// put back to its middle card unseen.
class Rolling : public Component {
public:
    // Rounds to whole turns per cell. A radius of 58 would roll 1280 / 364.4 = 3.51 times, so it
    // gets 4 turns, or 1.125 degrees per unit. The radius must be above 0, and beyond about 407 it
    // would round to no turn at all.
    explicit Rolling(float radius) : degreesPerUnit_(360 * std::round(kCell.x / (2 * kPi * radius)) / kCell.x) {}

protected:
    // Worked out from the position and not added up frame by frame, so a jump of one cell shows
    // the same angle. kCanvasUnit brings the world position to the canvas units of
    // degreesPerUnit_.
    void LateUpdate() override { Object().rotation = -Object().Position().x * kCanvasUnit * degreesPerUnit_; }

private:
    float degreesPerUnit_;
};

/// Returns the driver.
Animator& AddRollingStock(GameObject& face) {
    AddRig(face, "choice/flash_card_basic_phonics/train", {.at = {0, kRailY}, .scale = kCanvasUnit, .order = kTrain});
    for (const auto& [x, radius] : kWheels) {
        // The centre is one radius above the rail, so each size touches it: 34 gives -211 and 58
        // gives -187.
        const ImageDef def{.at = {x, kRailY + radius}, .frame = {Vec2{2, 2} * radius}, .order = kWheel};
        AddImage(face, "choice/flash_card_basic_phonics/wheel", def).Object().Add<Rolling>(radius);
    }
    return AddRig(face, "characters/bear",
                  {.at = {kEngineX + 92, -118}, .scale = 0.62f * kCanvasUnit, .order = kDriver, .flipX = true});
}

void AddLetterCard(GameObject& board, MainImageItem& item) {
    Button& letter =
        AddButton(board, "Letter", "",
                  {.at = {-154, 52}, .frame = {{210, 210}}, .onClick = item.Bind(&MainImageItem::OnPhonicsClick)});
    AddPanel(letter.Object(), "Block",
             {.size = {240, 240}, .rim = Palette::kSky, .fill = Color::Hex(0xe6f5ff), .order = -1});
    // The group keeps the block's order of -1 among the letter's own parts; without it the block
    // would fall behind the board, which is at 0.
    letter.Object().Add<SortingGroup>(1);
    item.phonicsImage = letter.image;
}

GameObject& AddTrain(GameObject& row) {
    GameObject& card = row.AddChild("item");
    auto& item = card.Add<MainImageItem>();
    GameObject& face = Choice::AddCardFace(card, kCell.y);
    Animator& driver = AddRollingStock(face);

    GameObject& board =
        AddPanel(face, "Board", {.at = kBoardAt, .size = kBoardSize, .order = kBoard, .roundness = 1.6f});
    // Has no picture of its own, and is there to catch taps across the whole board.
    board.Add<Image>().raycastTarget = true;
    board.Add<Button>().onClick += item.Bind(&MainImageItem::OnClickMainItem);
    // Spans x from 2 to 274 once revealed, clear of the letter's block, which ends at -154 + 120 =
    // -34.
    item.wordImage = AddImage(board, "", {.at = {138, 46}, .frame = {{272, 272}}, .preserveAspect = true});
    item.wordText = AddText(board, "", {.at = {0, -130}, .frame = {{580, 0}}, .style = {.fontSize = 104}});
    // Sets item.phonicsImage, which the reveal handler below needs.
    AddLetterCard(board, item);

    item.flipSound = Clips::Get("effects/magic");
    item.onReveal += Choice::Plays(driver, "cheer");
    // TwoClick raises this after Reveal(true), so the letter is already active when it pops in.
    item.onReveal += item.Bind([&letter = item.phonicsImage->Object()] {
        Effects::PopIn(letter);
        Effects::Sparkle(letter);
    });
    return card;
}

void MakeRoomForStrip(MainImageController& carousel, bool open) {
    const float room = open ? kStripRoom : 0;
    // The frame's height is relative to its parent's, so a negative size makes it shorter by the
    // room. Moving it down by half of that keeps the lower edge in place, and closing the strip
    // undoes both.
    carousel.Object().frame.size.y = -room;
    carousel.Object().localPosition.y = -room / 2;
    carousel.mainContentLayout->cellSize = open ? kCellUnderStrip : kCell;
}

/// They flutter past on the wind, above the train.
void AddLeaves(GameObject& world) {
    constexpr std::array<Vec2, 5> kPlaces{{{-11, 2.5f}, {-5.6f, 3.1f}, {-3, 4.2f}, {3, 4.4f}, {8, 3.6f}}};
    for (const Vec2 at : kPlaces) {
        GameObject& gust = world.AddChild("Gust", at);
        // The gust carries the drift and the leaf inside it the sway, so the two movements add up.
        Drift(gust, 0.45f);
        Sway(AddSprite(gust, "choice/flash_card_basic_phonics/leaf", {.scale = 0.7f}).Object(),
             {.move = {0, 0.3f}, .turn = 40, .phase = at.x / 7});
    }
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/flash_card_basic_phonics/woods", .music = "country"});
    // The carousel copies its words from here in its start step, and each SetInfo looks up its
    // letter here.
    stage.AddManager<GameManager>("GameManager");
    AddLeaves(stage.world);

    GameObject& canvas = stage.AddGameCanvas();
    auto& carousel = Choice::AddCarousel<MainImageController>(canvas, {.cellSize = kCell, .card = AddTrain});
    Choice::AddWordList(canvas, carousel, {.edge = Anchor::kTop, .left = kCornerRoom, .right = kCornerRoom}).onToggle +=
        carousel.Bind([&carousel](bool open) { MakeRoomForStrip(carousel, open); });
    // Comes to {374, 18}, which is on the board, where a double tap counts.
    Choice::AddGestureHint(canvas, Choice::Gesture::DoubleTap, kBoardAt + Vec2{190, -40});
    Choice::AddSwipeReminder(carousel, {200, -250});
}

}  // namespace pemby::FlashCardBasicPhonics
