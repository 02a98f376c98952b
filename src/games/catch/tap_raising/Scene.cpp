// The flying game's stage: a piglet in a little plane over sunset canyons, and an airship that shows the question.
#include <span>

#include "games/catch/common/RunnerStage.h"
#include "games/catch/tap_raising/BgScrollMgr.h"
#include "games/catch/tap_raising/PlayerMgr.h"
#include "games/catch/tap_raising/TargetObj.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Scenery.h"

namespace pemby::TapRaising {
namespace {

// A thing passes every 3 s, which leaves the flyer time to sink from the highest lane to below the lowest.
constexpr float kTargetSpeed = -2.6f;
// At 2.6 units a second, 7.8 units between two things make the 3 seconds.
constexpr float kTargetGap = 7.8f;
// Left alone, the flyer skims along under every lane, so a child has only to tap when the answer comes.
constexpr float kSkimmingY = -3.95f;
// The pictures and hit areas of the targets share this offset, so they stay together. Lanes run
// from -3 to 0, which puts the middles between -2.5 and 0.5.
constexpr Vec2 kAboveLane{0, 0.5f};
// A box is nearly as large as it looks, and an obstacle much smaller.
constexpr Vec2 kBoxHitArea{1.8f, 1.7f};
// Belongs together with the skimming height and the box size: at -3.95 the flyer's circle reaches
// up to -3.45, while a box in the lowest lane, its middle at -2.5, reaches down to -3.35. A circle
// larger by more than 0.1 would touch boxes without a tap.
constexpr float kFlyerRadius = 0.5f;
constexpr float kObstacleRadius = 0.35f;

constexpr Vec2 kAirshipAt{2.6f, 2.35f};
// The panel and its letter share this colour, so the letter that ShowQuestion writes stays unseen
// until CheckQuizAnswer turns it red.
constexpr Color kBlankColor = Color::Hex(0xffe39a);

// From back to front. `kSky` belongs to the area that takes the taps, which has no picture.
enum Order { kIslands = -40, kLand = -30, kSky = -20, kAirship = 0, kTargets = 10, kFlyer = 20, kHint = 30 };

std::string Art(std::string_view name) {
    return fmt::format("catch/tap_raising/{}", name);
}

/// What the airship shows: beside the text there is room for a picture, or for a speaker that repeats the question.
enum class Emblem { None, Picture, Speaker };
struct Board {
    StudyType type;
    Emblem emblem = Emblem::None;
    bool text = true;
};

Board BoardOf(const Settings& settings) {
    using enum StudyType;
    // BLANK_ALPHABET_M has the same board and the same rules as STUDY, so the two play alike.
    return settings.Variant<Board>({{"STUDY", {STUDY}},
                                    {"ALPHABET_IMAGE", {ALPHABET_IMAGE, Emblem::Speaker}},
                                    {"WORD_IMAGE", {WORD_IMAGE, Emblem::Speaker}},
                                    {"BLANK_ALPHABET", {BLANK_ALPHABET, Emblem::Speaker}},
                                    {"BLANK_ALPHABET_M", {BLANK_ALPHABET_M}},
                                    {"SOUND_IMAGE", {SOUND_IMAGE, Emblem::Speaker, false}},
                                    {"IMAGE_IMAGE", {IMAGE_IMAGE, Emblem::Picture, false}},
                                    {"BLANK_ALPHABET_E", {BLANK_ALPHABET_E, Emblem::Picture}}});
}

void AddEmblem(GameObject& ship, GameManager& game, const Board& board) {
    // Left of the text, or in the middle of the ship where the text is hidden.
    const Vec2 at{board.text ? -1.75f : 0, 0};
    // With another emblem, or none, questionImg stays unset, which is why the manager tests it
    // before use.
    if (board.emblem == Emblem::Picture) game.questionImg = AddSprite(ship, "", {.at = at, .fit = {1.55f, 1.55f}});
    if (board.emblem != Emblem::Speaker) return;
    GameObject& speaker = AddSprite(ship, "kit/controls/speaker", {.at = at, .fit = {1.5f, 1.5f}}).Object();
    MakeTappable(speaker, {1.7f, 1.7f}, game.Bind(&GameManager::PlayQuestionSound));
}

void AddAirship(GameObject& world, GameManager& game, const Board& board) {
    constexpr TextStyle kLettering{.fontSize = 1.25f};
    GameObject& ship = world.AddChild("Airship", kAirshipAt);
    ship.Add<SortingGroup>(kAirship);
    Sway(ship, {.move = {0, 0.05f}, .period = 5});
    AddSprite(ship, Art("props/airship"));
    AddEmblem(ship, game, board);

    GameObject& blank =
        AddImage(ship, "kit/ui/panel_small", {.at = {-0.3f, 0}, .frame = {{1.05f, 1.35f}}, .color = kBlankColor})
            .Object();
    game.blankTxt = AddText(blank, "", {.frame = {{1, 0}}, .color = kBlankColor, .style = kLettering});
    // A last blank turns the panel on here too, and ShowQuestion then hides it.
    blank.SetActive(RulesOf(board.type).HasBlank());

    TextDef text{.frame = {{4.8f, 0}}, .style = kLettering};
    // Must be tested before the emblem: BLANK_ALPHABET has a speaker as well, but its text has to
    // start right beside the blank, so that the two read as one word.
    if (RulesOf(board.type).asks == Asks::FirstBlank) {
        text.at.x = 1.42f;
        text.frame.size.x = 2.25f;
        text.style.align = Anchor::kLeft;
    } else if (board.emblem != Emblem::None) {
        // Makes room for the emblem, which reaches to about -0.98: a text 3.3 wide around 0.8
        // begins at -0.85.
        text.at.x = 0.8f;
        text.frame.size.x = 3.3f;
    }
    game.questionTxt = AddText(ship, "", text);
    // Hidden rather than left out, because ShowQuestion writes to it whatever is asked.
    game.questionTxt->Object().SetActive(board.text);
}

TargetObj& AddTarget(GameObject& parent, std::string_view rig) {
    // The height is provisional, as TargetObj::Start picks the lane.
    GameObject& object = parent.AddChild(std::string(rig), {TargetObj::kEntryX, 0});
    object.Add<SortingGroup>(kTargets);
    auto& target = object.Add<TargetObj>();
    target.velocity = {kTargetSpeed, 0};
    target.animator = AddRig(object, Art(rig), {.at = kAboveLane});
    return target;
}

GameObject& BuildBox(GameObject& parent) {
    TargetObj& box = AddTarget(parent, "wings");
    box.Object().Add<BoxCollider>(kBoxHitArea, kAboveLane);
    box.background = AddSprite(box.Object(), Art("props/box_sky"), {.at = kAboveLane, .order = 1});
    // "sky" stands at the end again because Start leaves out the last entry: of these four it
    // draws index 0, 1 or 2, so the three colours can all appear.
    for (const char* colour : {"sky", "leaf", "violet", "sky"}) {
        box.bgSprites.push_back(Sprites::Get(Art(fmt::format("props/box_{}", colour))));
    }
    box.wordSprite = AddSprite(box.Object(), "", {.at = kAboveLane, .order = 2, .fit = {1.6f, 1.6f}});
    return box.Object();
}

// The template keeps a view of the name and runs later, so the text must outlive it, as a literal
// does. An obstacle has neither background nor word picture: its empty bgSprites keep Start off
// the one, and the type set in SendObstacle keeps a contact off the other.
Template Obstacle(std::string_view rig) {
    return [rig](GameObject& parent) -> GameObject& {
        GameObject& obstacle = AddTarget(parent, rig).Object();
        obstacle.Add<CircleCollider>(kObstacleRadius, kAboveLane);
        return obstacle;
    };
}

/// The rocks of a zone lie from 10 units left of its middle to 14 right of it, so that none appears or goes in view.
struct Rock {
    const char* picture;
    Vec2 at;
    bool flipped = false;
};
// The limits follow from the hand-over in BgScrollMgr. When the next zone reaches -3.5, the old
// one is at -31.5 and its rocks end at -17.5, while the new one is placed at 24.5 and its rocks
// begin at 14.5. Both are then out of view.
constexpr std::array<Rock, 5> kMesas{{
    {"mesa", {-9, -0.5f}},
    {"butte", {-3.6f, 0}},
    {"arch", {2, -0.9f}},
    {"mesa", {8, -1.2f}, true},
    {"butte", {13, -0.7f}, true},
}};
constexpr std::array<Rock, 5> kArches{{
    {"arch", {-8.6f, -0.4f}, true},
    {"mesa", {-2.4f, -1.3f}},
    {"butte", {2.6f, 0.2f}, true},
    {"butte", {6.8f, -1}},
    {"mesa", {12, -0.4f}},
}};

// Holds a span, not a copy, so the rocks must outlive the template, like the two arrays above.
Template Zone(std::span<const Rock> rocks) {
    return [rocks](GameObject& parent) -> GameObject& {
        GameObject& zone = parent.AddChild("Zone");
        for (const Rock& rock : rocks) {
            AddSprite(zone, Art(fmt::format("props/{}", rock.picture)),
                      {.at = rock.at, .order = kLand, .flipX = rock.flipped});
        }
        return zone;
    };
}

void AddLand(GameStage& stage, GameManager& game) {
    auto& land = stage.AddManager<BgScrollMgr>("Background");
    land.GM = game;
    land.Speed = 1.4f;
    land.Zoons = {Zone(kMesas), Zone(kArches)};
    // The first two zones are set by hand, and BgScrollMgr picks the later ones. At 1.4 units a
    // second, the second takes 22.5 s of play from 28 to the hand-over at -3.5.
    land.Azone = land.Zoons[0](land.Object());
    land.Bzone = land.Zoons[1](land.Object());
    land.Azone->localPosition = {0, land.yNum};
    land.Bzone->localPosition = {BgScrollMgr::kZoneWidth, land.yNum};
    for (const SpriteDef& island : {SpriteDef{.at = {-6.6f, 2.2f}, .scale = 0.8f, .order = kIslands},
                                    SpriteDef{.at = {9.5f, 0.8f}, .scale = 0.6f, .order = kIslands, .flipX = true}}) {
        // The smaller island drifts more slowly, -0.15 against -0.2, and so looks farther away.
        Drift(AddSprite(stage.world, Art("props/island"), island).Object(), -0.25f * island.scale);
    }
}

PlayerMgr& AddFlyer(GameObject& world) {
    // TargetObj::OnContact knows the flyer by this name. Under another one it would pass through
    // boxes and obstacles without effect.
    GameObject& flyer = world.AddChild(Catch::kCharacter, PlayerMgr::kEntry);
    flyer.Add<CircleCollider>(kFlyerRadius, Vec2{0.35f, 0});
    auto& player = flyer.Add<PlayerMgr>();
    player.animator = AddRig(flyer, Art("flyer"), {.scale = 0.52f, .order = kFlyer});
    player.yMin = kSkimmingY;

    GameObject& sky = world.AddChild("Sky");
    sky.Add<SortingGroup>(kSky);
    // The area is far larger than the flyer, so the child need not hit the plane itself.
    MakeTappable(sky, {40, 30}, player.Bind(&PlayerMgr::UpClick)).pressSound = "effects/puff";
    AddTapHint(world, {-4.2f, 1.6f}, kHint);
    return player;
}

}  // namespace

// Sets the player and both texts for every board, because NextQuiz and PassOver use them without a
// test.
void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = Art("sunset"), .music = "country"});
    const Board board = BoardOf(settings);
    auto& game = stage.AddManager<GameManager>("GameManager");
    game.studyType = board.type;
    game.targetSpeed = kTargetSpeed;
    game.speedDf = kTargetGap;
    game.targetObj = BuildBox;
    game.obstacleObj1 = Obstacle("bee");
    game.obstacleObj2 = Obstacle("storm");
    game.player = AddFlyer(stage.world);
    Catch::WireRunner(stage, game, settings);

    Catch::AddEndZone(stage.world);
    AddLand(stage, game);
    AddAirship(stage.world, game, board);
}

}  // namespace pemby::TapRaising
