// The clock game's stage: a cuckoo clock in a mouse's workshop, and the time on a board or on three signs.

#include "games/choice/time_clock/GameManager.h"
#include "games/choice/time_clock/HandController.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Scenery.h"
#include "platform/physics/Collider.h"

namespace pemby::TimeClock {
namespace {

constexpr Vec2 kDialAt{-4.1f, -0.9f};
constexpr float kNumeralRadius = 2.25f;
constexpr float kRimRadius = 2.95f;
constexpr float kGripRadius = 0.8f;

constexpr Vec2 kBoardAt{3.3f, 1.35f};
// The places are 1.95 apart and a sign is 1.75 high, which keeps 0.2 between the tap areas.
constexpr std::array<Vec2, 3> kSignPlaces{{{2.75f, 2.15f}, {2.75f, 0.2f}, {2.75f, -1.75f}}};
constexpr Vec2 kSignSize{5.3f, 1.75f};
/// World units in a unit of the signs' font sizes.
constexpr float kSignLettering = 0.135f;

// The hour is always red and the minutes blue: on the hands and on the board.
constexpr Color kHourInk = Color::Hex(0xe8503a);
constexpr Color kMinuteInk = Color::Hex(0x2488d8);

enum Order { kGears = -10, kClock = 0, kNumerals, kMinuteHand, kHourHand, kSigns, kClockmaker, kHint };

struct HandDef {
    const char* picture;
    float gripAt;  ///< From the middle of the dial. The two grips differ, so that neither hand can hide the other's.
    int order;
};

// With the hands in line, the hour grip's circle ends 1.55 from the middle and the minute grip's
// runs from 1.15 to 2.75, so the outer part of the minute grip stays free.
constexpr HandDef kHour{"hour_hand", 0.75f, kHourHand};
constexpr HandDef kMinute{"minute_hand", 1.95f, kMinuteHand};

SpriteRenderer& AddPart(GameObject& parent, std::string_view name, const SpriteDef& def) {
    return AddSprite(parent, fmt::format("choice/time_clock/parts/{}", name), def);
}

// Must run before the scenery is built: the game type decides whether the hands can be dragged,
// which answers are put up and where the mouse stands.
void ApplySettings(GameManager& game, const Settings& settings) {
    using enum ClockExpression;
    game.resourceJsonFile = settings.name;
    game.projectType = settings.teacher ? ProjectType::MATERIAL : ProjectType::GAME;
    game.gameType =
        settings.Variant<GameType>({{"SET_CLOCK", GameType::SET_CLOCK}, {"CLICK_EXAMPLE", GameType::CLICK_EXAMPLE}});
    game.clockExpression = settings.Choice<ClockExpression>(
        "wording", {{"NUMBER_ONLY", NUMBER_ONLY}, {"O_CLOCK", O_CLOCK}, {"IT_S_O_CLOCK", IT_S_O_CLOCK}});
}

GameObject& AddHand(GameObject& dial, const HandDef& def, bool draggable) {
    // An empty object at the dial's middle, which serves as the pivot. The picture below it takes
    // the touches, and HandController turns the picture's parent.
    GameObject& hand = dial.AddChild("Hand");
    GameObject& grip = AddPart(hand, def.picture, {.order = def.order}).Object();
    if (!draggable) return hand;
    grip.Add<CircleCollider>(kGripRadius, Vec2{0, def.gripAt});
    // A bar from the middle of the dial to the grip, so the hand can be taken along its length:
    // for the minute hand it is 0.8 wide and 1.95 long, centred at 0.975.
    grip.Add<BoxCollider>(Vec2{kGripRadius, def.gripAt}, Vec2{0, def.gripAt / 2});
    grip.Add<HandController>();
    OnPointer(grip, EventTriggerType::PointerDown, Unowned([] { Sound::Play(Clips::Get("effects/tick")); }));
    OnPointer(grip, EventTriggerType::EndDrag, Unowned([] { Sound::Play(Clips::Get("effects/snap")); }));
    return hand;
}

/// A finger that rocks round the dial on the minute hand's grip.
void AddTurnHint(GameObject& minuteHand) {
    GameObject& hint = minuteHand.AddChild("Hint");
    hint.Add<FingerGuideController>();
    AddSprite(hint, "kit/ui/finger", {.at = {0, kMinute.gripAt}, .scale = 0.6f, .order = kHint});
    // The turn is about the hint's own origin, the dial's middle, so the finger, 1.95 away from
    // it, swings along an arc.
    Sway(hint, {.turn = 22, .period = 2.2f});
}

/// The hours inside the dial, and on its rim the quarters, which tell a child where "00" is.
void AddNumerals(GameObject& dial) {
    for (int hour = 1; hour <= 12; ++hour) {
        const float angle = Radians(float(hour * kMarkDegrees));
        // Sine for x and cosine for y measure clockwise from 12, so hour 3 lies at (1, 0) and hour
        // 6 at (0, -1). The hands' rotation counts the other way.
        const Vec2 way{std::sin(angle), std::cos(angle)};
        AddText(dial, std::to_string(hour),
                {.at = way * kNumeralRadius + Vec2{0, 0.04f}, .order = kNumerals, .style = {.fontSize = 0.68f}});
        if (hour % 3 != 0) continue;
        const SpriteDef badge{.at = way * kRimRadius, .order = kNumerals, .color = kMinuteInk, .fit = {0.66f, 0.66f}};
        // Hours 3, 6 and 9 give 15, 30 and 45, and the remainder turns 12 into "00".
        AddText(AddSprite(dial, "kit/ui/disc", badge).Object(), fmt::format("{:02}", hour % 12 * 5),
                {.at = {0, 0.02f}, .color = Palette::kWhite, .order = kNumerals, .style = {.fontSize = 0.4f}});
    }
}

void AddClock(GameObject& world, GameManager& game) {
    game.clockAnimator = AddRig(world, "choice/time_clock/clock", {.at = kDialAt, .order = kClock});
    game.clockAnimator->Object().Add<AniAudioManager>(ClipsNamed({"choice/time_clock/cuckoo"}));
    GameObject& dial = world.AddChild("Dial", kDialAt);
    AddNumerals(dial);
    const bool draggable = game.gameType == GameType::SET_CLOCK;
    game.minuteHand = AddHand(dial, kMinute, draggable);
    game.hourHand = AddHand(dial, kHour, draggable);
    if (draggable) AddTurnHint(*game.minuteHand);
}

// The digits start empty; ScrambleHands fills them in for each round.
void AddBoard(GameObject& world, GameManager& game) {
    GameObject& board = AddPart(world, "board", {.at = kBoardAt, .order = kSigns}).Object();
    const auto addDigits = [&](float x, Color ink) -> Text& {
        return AddText(board, "", {.at = {x, 0.08f}, .color = ink, .order = kSigns, .style = {.fontSize = 1.75f}});
    };
    game.hourText = addDigits(-1.5f, kHourInk);
    game.minuteText = addDigits(1.5f, kMinuteInk);
}

void AddSigns(GameObject& world, GameManager& game) {
    // Start collects the texts below this object, so a text added here for another use would upset
    // the match between signs and numbers.
    game.exampleObjects = world.AddChild("Signs");
    AddPart(*game.exampleObjects, "ropes", {.at = kSignPlaces.back(), .order = kClock});
    for (int number = 0; const Vec2 at : kSignPlaces) {
        GameObject& sign = AddPart(*game.exampleObjects, "sign", {.at = at, .order = kSigns}).Object();
        // The text is laid out in large units and scaled down: 4.6 / 0.135 is about 34 units of
        // width, and a font size of 9 comes to about 1.2 in the world.
        AddText(sign, "", {.at = {0, 0.05f}, .frame = {{(kSignSize.x - 0.7f) / kSignLettering, 0}}, .order = kSigns})
            .Object()
            .localScale = {kSignLettering, kSignLettering};
        // The number is copied into the handler, since the counter itself runs on and is gone
        // after the loop.
        MakeTappable(sign, kSignSize, game.Bind([&game, index = number++] { game.OnClickObject(index); }));
    }
}

void AddWorkshop(GameObject& world, GameManager& game) {
    Spin(AddPart(world, "gear", {.at = {7.65f, 2.15f}, .order = kGears}).Object(), 16);
    // The smaller gear turns the other way and faster, as meshed gears do: 16 / 0.7 is about 23.
    Spin(AddPart(world, "gear", {.at = {8.35f, 1.05f}, .scale = 0.7f, .order = kGears}).Object(), -23);
    // The signs hang lower than the board, and leave only the end of the bench free.
    const bool roomy = game.gameType == GameType::SET_CLOCK;
    Animator& clockmaker = AddRig(
        world, "choice/time_clock/mouse",
        {.at = {roomy ? 5.9f : 7.1f, -4.6f}, .scale = roomy ? 1.03f : 0.94f, .order = kClockmaker, .flipX = true});
    // Wrong picks raise this event but wrong settings do not, so the mouse droops only in the game
    // with the signs.
    game.judged += clockmaker.Bind([&clockmaker](bool right) { clockmaker.Play(right ? "cheer" : "droop"); });
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/time_clock/workshop", .music = "menu"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    ApplySettings(game, settings);
    game.count = stage.AddCount(game);
    game.correctSound = stage.correctSounds;
    game.wrongSound = stage.wrongSounds;
    game.questionSound = Clips::Get("effects/bell");

    AddClock(stage.world, game);
    // Only one of the two is built, and the manager's fields for the other stay unset. GameManager
    // therefore has to test the game type before it uses them.
    game.gameType == GameType::SET_CLOCK ? AddBoard(stage.world, game) : AddSigns(stage.world, game);
    AddWorkshop(stage.world, game);
}

}  // namespace pemby::TimeClock
