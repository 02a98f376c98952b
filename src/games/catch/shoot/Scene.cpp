// The penalty game's stage: a tiger cub at the spot, a wide goal, a cheering stand and a scoreboard with the question.
#include "games/catch/common/RunnerStage.h"
#include "games/catch/shoot/Ball.h"
#include "games/catch/shoot/GameManager.h"
#include "games/catch/shoot/TargetObj.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Scenery.h"
#include "platform/input/EventTrigger.h"

namespace pemby::Shoot {
namespace {

// A picture is in front of the ball for 1.8 s, and the gaps between them are narrower than the ball.
constexpr float kTargetSpeed = -1.6f;
// At 1.6 units a second, 2.9 units pass in about 1.8 s, the time stated above.
constexpr float kTargetGap = 2.9f;
constexpr float kTargetRadius = 1.1f;
constexpr float kBallRadius = 0.4f;

constexpr float kRowY = 0.1f;
constexpr Vec2 kSpotAt{0, -3.65f};
constexpr Vec2 kStrikerAt{-2.05f, -4.55f};
constexpr Vec2 kSupporterAt{4.1f, -4.5f};
constexpr Vec2 kScoreboardAt{0, 2.62f};

enum Order { kFlags = -10, kScoreboard = 0, kTargets = 10, kStriker = 20, kSpot = 30, kHint = 40 };

std::string Art(std::string_view name) {
    return fmt::format("catch/shoot/{}", name);
}

GameObject& BuildTarget(GameObject& parent) {
    constexpr float kOffScreen = 1.3f;
    // Its middle starts 1.3 units beyond the right edge of the view, more than its radius of 1.1,
    // so the circle is wholly outside at first. The negative speed then carries it in.
    GameObject& object = parent.AddChild("Target", {Screen::View().max.x + kOffScreen, kRowY});
    object.Add<SortingGroup>(kTargets);
    object.Add<CircleCollider>(kTargetRadius);
    auto& target = object.Add<TargetObj>();
    target.velocity = {kTargetSpeed, 0};
    AddSprite(object, Art("props/target"));
    target.wordSprite = AddSprite(object, "", {.fit = {1.6f, 1.6f}});
    object.Add<Button>().pressSound.clear();
    OnPointer(object, EventTriggerType::PointerDown, target.Bind(&TargetObj::WordSound));
    return object;
}

void AddScoreboard(GameObject& world, GameManager& game) {
    GameObject& board = AddSprite(world, Art("props/scoreboard"), {.at = kScoreboardAt, .order = kScoreboard}).Object();
    game.questionTxt = AddText(board, "", {.frame = {{4.3f, 0}}, .style = {.fontSize = 1.15f}});
    // The text and the picture are both centred on the board, and `NextQuiz` switches on one of
    // them.
    game.questionSp = AddSprite(board, "", {.fit = {1.35f, 1.35f}});
    game.speaker = Sprites::Get("kit/controls/speaker");
    MakeTappable(board, {5.2f, 1.9f}, game.Bind(&GameManager::QuestionSound));
}

Ball& AddSpot(GameObject& world) {
    GameObject& spot = world.AddChild("Spot", kSpotAt);
    spot.Add<SortingGroup>(kSpot);
    Sway(AddSprite(spot, Art("props/halo"), {.at = {0, -0.45f}}).Object(), {.swell = 0.07f, .period = 1.4f});
    auto& arrow = AddSprite(spot, Art("props/arrow")).Object().Add<ShootMg>();

    // The ball moves in the spot's coordinates, so its start is the spot itself. Targets recognise
    // it by this name.
    GameObject& object = spot.AddChild(Ball::kName);
    AddSprite(object, Art("props/football"));
    object.Add<CircleCollider>(kBallRadius);
    auto& ball = object.Add<Ball>();
    ball.shootMg = arrow;
    // The ball compares its height in the world with this. From -3.65 it climbs 6.27 units, about
    // 1.05 s at its speed of 6, and the row, whose circles end at 0.1 + 1.1 = 1.2, is behind it by
    // then.
    ball.missY = kScoreboardAt.y;
    ball.shootSound = Clips::Get("effects/kick");
    // The touch area belongs to the spot and not to the ball, so it stays in place during a
    // flight. Pressing starts the aiming and letting go shoots.
    MakeTappable(spot, {3, 3}, ball.Bind(&Ball::BallDown), {0, 0.3f});
    OnPointer(spot, EventTriggerType::PointerUp, ball.Bind(&Ball::BallUp));
    return ball;
}

void AddFlags(GameObject& world) {
    constexpr std::array kFlagsAt{std::pair{-7.4f, Palette::kCoral}, std::pair{-4.9f, Palette::kSun},
                                  std::pair{4.4f, Palette::kPink}, std::pair{6.9f, Palette::kLeaf}};
    for (const auto& [x, colour] : kFlagsAt) {
        // Taking the phase from x gives the flags different ones, from about -1.06 at the left to
        // 0.99 at the right.
        Sway(AddSprite(world, Art("props/flag"), {.at = {x, 1.95f}, .order = kFlags, .color = colour}).Object(),
             {.turn = 16, .period = 1.8f, .phase = x / 7});
    }
}

void AddSupporters(GameObject& world) {
    AddRig(world, "characters/pemby", {.at = kSupporterAt, .scale = 0.62f, .order = kStriker}).Play("wave");
    // On the bench, and short enough to stay below the pictures.
    for (const auto& [name, x] : {std::pair{"characters/bear", -7.75f}, std::pair{"characters/bunny", -5.45f}})
        AddRig(world, name, {.at = {x, -3.62f}, .scale = 0.44f, .order = kFlags});
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    using enum GameCategory;
    GameStage stage(scene, settings, {.backdrop = Art("stadium"), .music = "march"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    game.VelmoGameCategory =
        settings.Variant<GameCategory>({{"Word_To_Pic", Word_To_Pic}, {"Sound_To_Pic", Sound_To_Pic}});
    game.targetSpeed = kTargetSpeed;
    // Here `speedDf` carries the distance between targets, whereas the wheel game puts its walking
    // speed in the same field.
    game.speedDf = kTargetGap;
    // This passes the building function, not a finished object: `Spawn` has a new target made from
    // it each time.
    game.targetObj = BuildTarget;
    game.ball = AddSpot(stage.world);
    game.striker = AddRig(stage.world, Art("striker"), {.at = kStrikerAt, .scale = 0.78f, .order = kStriker});
    Catch::WireRunner(stage, game, settings);

    Catch::AddEndZone(stage.world);
    AddScoreboard(stage.world, game);
    AddFlags(stage.world);
    AddSupporters(stage.world);
    AddTapHint(stage.world, kSpotAt + Vec2{0.35f, 0.05f}, kHint);
}

}  // namespace pemby::Shoot
