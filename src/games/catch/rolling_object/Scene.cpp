// The wheel game's stage: a wind-up penguin in a land of toy blocks, with big wheels and squeaky hammers.
#include "games/catch/common/RunnerStage.h"
#include "games/catch/rolling_object/MoveManager.h"
#include "games/catch/rolling_object/PlayerMgr.h"
#include "games/catch/rolling_object/RotationManager.h"
#include "games/catch/rolling_object/StageManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Scenery.h"
#include "platform/core/Random.h"
#include "platform/input/EventTrigger.h"

namespace pemby::RollingObject {
namespace {

// A seat comes by every 4.2 s and the walk takes 1.3 s: a start meets the seat that is coming down to the star.
constexpr float kWheelSpeed = 3.6f;
// As the scroller's `speed` this gives 3 * 1.6 = 4.8 units a second, because `MoveManager`
// multiplies it by `xForce`. Changing either number changes the time of the walk, and with it
// which seat is met.
constexpr float kWalkSpeed = 3;
constexpr float kScrollForce = 1.6f;
// Four seats stand 90 degrees apart. At 0.1 * 3.6 = 0.36 degrees a frame, one takes the place of
// the next after 250 frames, the 4.2 s above at 60 frames a second.
constexpr int kSeats = 4;
constexpr float kWheelRadius = 2.05f;
// The lowest seat has its middle at 0.2 - 2.05 = -1.85 and its edge at -2.7, below the top of the
// walker's box at -3.75 + 1.8 = -1.95. At 45 degrees to either side the edge is still at about
// -2.1. A smaller radius or a higher wheel can open a gap to walk through.
constexpr float kSeatRadius = 0.85f;

// All of a stage lies within 5.2 units of its middle, so that none appears or goes in view.
constexpr float kRoadY = -3.75f;
// The outer edge of a seat gets to 2.1 + 2.05 + 0.85 = 5, just within the 5.2 units.
constexpr Vec2 kWheelAt{2.1f, 0.2f};
constexpr Vec2 kSignAt{-3, 2.15f};
// In a stage at 0 the hammer is 4.5 units from the walker's x of -6.2 and the wheel's middle 8.3,
// so the hammer comes first.
constexpr Vec2 kHammerAt{-1.7f, -3.2f};
constexpr Vec2 kWalkerAt{-6.2f, kRoadY};
constexpr Vec2 kGoAt{7.2f, -2.75f};

// This `kHammer` is a drawing order. The name that the walker reacts to is `PlayerMgr::kHammer`.
enum Order { kClouds = -20, kStand = 0, kHammer = 5, kWheel = 10, kSeat = 20, kWalker = 30, kGo = 40, kEnding = 50 };

std::string Art(std::string_view name) {
    return fmt::format("catch/rolling_object/{}", name);
}

/// Keeps a seat level while its wheel turns.
class Upright : public Component {
protected:
    // Running after the `Update` that turns the wheel keeps the seat from lagging a frame behind.
    // Only the direct parent's turn is undone, so a seat has to hang straight below its wheel.
    void LateUpdate() override { Object().rotation = -Object().Parent()->rotation; }
};

TargetObj& AddSeat(GameObject& wheel, int place, int firstRim) {
    constexpr std::array<Color, kSeats> kRims{Palette::kCoral, Palette::kSky, Palette::kLeaf, Palette::kViolet};
    // Place 0 is to the right of the hub and place 1, at 90 degrees, is above it, before the wheel
    // gets its own turn.
    const float angle = 2 * kPi * float(place) / kSeats;
    GameObject& seat = wheel.AddChild("Seat", Vec2{std::cos(angle), std::sin(angle)} * kWheelRadius);
    seat.Add<SortingGroup>(kSeat);
    seat.Add<Upright>();
    seat.Add<CircleCollider>(kSeatRadius);
    // The colours go round from `firstRim`: with 3, place 2 takes (3 + 2) % 4 = 1, the second
    // colour. The four rims of a wheel thus differ.
    AddSprite(seat, Art("props/seat_rim"), {.color = kRims.at(size_t((firstRim + place) % kSeats))});
    AddSprite(seat, Art("props/seat"));
    auto& target = seat.Add<TargetObj>();
    target.wordSprite = AddSprite(seat, "", {.fit = {1.45f, 1.45f}});
    // Pressing a seat says its word, so the button gets no sound of its own.
    seat.Add<Button>().pressSound.clear();
    OnPointer(seat, EventTriggerType::PointerDown, target.Bind(&TargetObj::playWordSound));
    return target;
}

/// Puts a prickly toy where a word would ride.
void MakeObstacle(TargetObj& seat) {
    // `WordSeats` and `SetStage` pass over an obstacle, so this has to be set before words are
    // dealt. A wheel with one prickle takes three words instead of four.
    seat.objtype = Catch::ObjType::Obstacle;
    Sway(AddSprite(seat.Object(), Art("props/prickle")).Object(), {.turn = 9, .swell = 0.04f, .period = 1.1f});
}

void AddWheel(GameObject& zone, StageManager& stage) {
    AddSprite(zone, Art("props/stand"), {.at = kWheelAt, .order = kStand});
    GameObject& wheel = zone.AddChild(RotationManager::kName, kWheelAt);
    // Some questions always seat their answer first, so neither its place nor its colour may give it away.
    wheel.rotation = Random::Range(0.0f, 360.0f);
    const int firstRim = Random::Range(0, kSeats);
    wheel.Add<RotationManager>();
    AddSprite(wheel, Art("props/wheel"), {.order = kWheel});
    // `SetStage` deals the words in the order of this list, so the first one goes to place 0,
    // wherever the random turn has put it.
    for (int place = 0; place < kSeats; ++place) stage.targetObjs.emplace_back(AddSeat(wheel, place, firstRim));
}

void AddSign(GameObject& zone, StageManager& stage) {
    GameObject& sign = AddSprite(zone, Art("props/sign"), {.at = kSignAt, .order = kStand}).Object();
    Sway(sign, {.move = {0, 0.07f}, .period = 3.5f});
    stage.questionImage = AddSprite(sign, "", {.fit = {1.9f, 1.9f}});
    stage.questionTxt = AddText(sign, "", {.frame = {{2, 0}}, .style = {.fontSize = 0.9f}});
    // The picture and the text share the sign. The picture shows at first, and `ShowAsLetter`
    // swaps the two.
    stage.questionTxt->Object().SetActive(false);
    MakeTappable(sign, {2.8f, 2.5f}, stage.Bind(&StageManager::playQuizSound));
}

// It has the form that `Zoons` holds, so the scroller can build a stage from it whenever one is
// needed. Placing the stage is left to the caller.
GameObject& BuildCalmZone(GameObject& parent) {
    GameObject& zone = parent.AddChild("Zone");
    auto& stage = zone.Add<StageManager>();
    AddSprite(zone, Art("props/blocks"), {.at = {-4.2f, -2.95f}, .order = kStand});
    AddSign(zone, stage);
    AddWheel(zone, stage);
    return zone;
}

GameObject& BuildHammerZone(GameObject& parent) {
    GameObject& zone = BuildCalmZone(parent);
    const Animator& hammer = AddRig(zone, Art("hammer"), {.at = kHammerAt, .order = kHammer});
    // As a child of the mallet part the circle follows its swing. `PlayerMgr` compares this
    // object's name on contact, so under another name the hammer would knock nobody down.
    hammer.Part("mallet").AddChild(PlayerMgr::kHammer, {0, 2.35f}).Add<CircleCollider>(0.4f);
    return zone;
}

GameObject& BuildPricklyZone(GameObject& parent) {
    GameObject& zone = BuildCalmZone(parent);
    // The obstacle takes the last seat, which leaves places 0 to 2 for the words.
    MakeObstacle(*zone.Get<StageManager>()->targetObjs.back());
    return zone;
}

MoveManager& AddStages(GameStage& stage, bool obstacles) {
    auto& scroller = stage.AddManager<MoveManager>("Stage");
    scroller.xForce = kScrollForce;
    scroller.Zoons = {obstacles ? BuildPricklyZone : BuildCalmZone, BuildHammerZone};
    // The first stage comes from the front of the list and so has no hammer, while the second is a
    // hammer stage. From the third on, `Make` picks either at random.
    scroller.Azone = scroller.Zoons.front()(scroller.Object());
    scroller.Bzone = BuildHammerZone(scroller.Object());
    scroller.Bzone->localPosition = MoveManager::kNextZoneAt;
    return scroller;
}

PlayerMgr& AddWalker(GameStage& stage) {
    auto& player = stage.AddManager<PlayerMgr>("Player");
    player.defPoint = kWalkerAt;
    // A stage counts as gone at -16.2 and extends 5.2 units to each side, so x = -11 is already
    // out of view, and -13 lies beyond that. `endPoint` keeps the height of the road, so the last
    // walk stays level.
    player.outPoint = {-13, 1.5f};
    player.endPoint = {4.6f, kRoadY};
    // The figure starts at `defPoint`, where `rePlay` and `Recall` bring it back. Seats react to a
    // contact by this object's name.
    player.cha = player.Object().AddChild(Catch::kCharacter, kWalkerAt);
    player.cha->Add<Rigidbody>();
    // As tall as the lowest quarter of a wheel reaches down, so that one seat is always in its way.
    player.cha->Add<BoxCollider>(Vec2{1.1f, 1.8f}, Vec2{0, 0.9f});
    player.animator = AddRig(*player.cha, Art("walker"), {.scale = 0.7f, .order = kWalker});
    return player;
}

GameObject& AddPrize(GameObject& world) {
    GameObject& prize = world.AddChild("Ending");
    prize.Add<SortingGroup>(kEnding);
    Spin(AddSprite(prize, "kit/ui/rays", {.scale = 1.8f}).Object(), -30);
    Sway(AddSprite(prize, Art("props/trophy")).Object(), {.turn = 6, .swell = 0.05f, .period = 1});
    Effects::AddConfetti(prize, {22, 14}, 1);
    // The prize is built complete but switched off, and is handed over through `game.ending`.
    prize.SetActive(false);
    return prize;
}

StudyType StudyTypeOf(const Settings& settings) {
    using enum StudyType;
    return settings.Variant<StudyType>({{"STUDY", STUDY},
                                        {"TEXT_IMAGE", TEXT_IMAGE},
                                        {"PHONICS_IMAGE", PHONICS_IMAGE},
                                        {"BLANK_PHONICS", BLANK_PHONICS},
                                        {"BLANK_PHONICS_M", BLANK_PHONICS_M},
                                        {"IMAGE_IMAGE", IMAGE_IMAGE},
                                        {"SOUND_IMAGE", SOUND_IMAGE},
                                        {"IMAGE_PHONICS_FIRST", IMAGE_PHONICS_FIRST}});
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = Art("toyland"), .music = "circus"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    game.studyType = StudyTypeOf(settings);
    game.targetSpeed = kWheelSpeed;
    game.speedDf = kWalkSpeed;
    game.speakerImage = Sprites::Get("kit/controls/speaker");
    game.moveManager = AddStages(stage, settings.Flag("obstacles"));
    game.playerMgr = AddWalker(stage);
    // Having an ending of its own is also what keeps the celebration out of a teacher's scene.
    if (settings.teacher || settings.Flag("trophy")) game.ending = AddPrize(stage.world);
    Catch::WireRunner(stage, game, settings);
    stage.teacher.pause.onClick += game.Bind(&GameManager::isPauseClick);

    // The go sign, its hint and the clouds hang on the world, not on a stage, so they stay when
    // the stages scroll and are not destroyed with them.
    GameObject& go = AddSprite(stage.world, Art("props/go"), {.at = kGoAt, .order = kGo}).Object();
    MakeTappable(go, {2.4f, 2.4f}, game.Bind(&GameManager::PlayClick));
    AddTapHint(stage.world, kGoAt + Vec2{0.3f, -0.35f}, kGo);
    for (const Vec2 at : {Vec2{-6, 3.3f}, Vec2{6, 3.6f}}) {
        Drift(AddSprite(stage.world, Art("props/cloud"), {.at = at, .order = kClouds}).Object(), -0.15f);
    }
}

}  // namespace pemby::RollingObject
