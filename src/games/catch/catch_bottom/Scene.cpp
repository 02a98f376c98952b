// The fishing game's stage: a cat on a harbour pier, fish below it, and a lifebuoy to press.

#include "games/catch/catch_bottom/CatController.h"
#include "games/catch/catch_bottom/UIManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/draw/Camera.h"

namespace pemby::CatchBottom {
namespace {

constexpr Vec2 kCatAt{-5.2f, 0};
// Places more than the ring: the fish swim at this height, and the splash appears at this x.
constexpr Vec2 kRingAt{-1.2f, -2.6f};
constexpr Vec2 kBoardAt{3.95f, 2.35f};
constexpr Vec2 kBoardSize{6, 2.2f};
constexpr Vec2 kButtonAt{7.1f, -0.1f};

/// Fish start with their nose at the edge of the view, so that a round shows its first at once.
constexpr float kNoseLength = 1.5f;
// Fish sent 1 s apart swim about 2.9 apart. Being 2 wide, they leave some 0.9 between them.
constexpr float kFishSpeed = 2.9f;
constexpr Vec2 kFishSize{2, 2};
constexpr Vec2 kCardSize{1.5f, 1.5f};
/// A fish can be caught from 0.3 s before it is in the middle of the ring until 0.7 s after, as children press late.
constexpr Vec2 kAreaSize{0.9f, 1};
// The fish and the area touch while their middles are within (2 + 0.9) / 2 = 1.45. With the lag
// that runs from 0.58 - 1.45 = -0.87 to 0.58 + 1.45 = 2.03 around the ring, which at speed 2.9 is
// -0.3 s to 0.7 s. A change to the fish's size or speed shifts these times, so the four values
// belong together.
constexpr Vec2 kAreaLag{0.58f, 0};

// The steps of ten leave room for neighbours such as kCat + 1 for the splash and kBoard - 1 for
// the letter.
enum Order { kSky = -30, kBoat = -20, kWeed = -10, kRing = 0, kFish = 10, kBoard = 20, kCat = 30, kButton = 40 };
/// Within a rig, in front of all its parts.
constexpr int kOnTop = 500;

// Makes a fish without a word; SendItem adds that afterwards. The start depends on the view at the
// time of making: with its left edge at -8 the fish begins at -9.5, and SetWord takes the point
// where it ends from there.
GameObject& MakeFish(GameObject& parent) {
    GameObject& object = parent.AddChild("Fish", {Screen::View().min.x - kNoseLength, kRingAt.y});
    object.Add<BoxCollider>(kFishSize);
    auto& fish = object.Add<CatchObject>();
    fish.velocity = {kFishSpeed, 0};
    fish.animator = AddRig(object, "catch/catch_bottom/swimmer", {.order = kFish});
    for (const char* colour : {"coral", "sun", "pink", "violet"}) {
        fish.catchSprites.push_back(Sprites::Get(fmt::format("catch/catch_bottom/fish/{}", colour)));
    }
    GameObject& body = fish.animator->Part("body");
    fish.body = AddSprite(body, "");  // Behind the rig's own parts.
    // Hangs on the body part, so the card follows the body's animation.
    fish.UseCard(AddWordCard(body, {.size = kCardSize, .order = kOnTop, .fontSize = 1.35f}));
    return object;
}

// The controller sits on the rig's own object and listens to that rig's events. Build needs the
// returned cat for the manager, the counter and the button.
CatController& AddCat(GameStage& stage) {
    Animator& rig = AddRig(stage.world, "catch/catch_bottom/cat", {.at = kCatAt, .order = kCat});
    auto& cat = rig.Object().Add<CatController>();
    cat.animator = rig;
    cat.oopsClip = Clips::Get("effects/boing");
    cat.wrongSounds = stage.wrongSounds;
    cat.particle = AddRig(stage.world, "catch/catch_bottom/splash", {.at = {kRingAt.x, -0.9f}, .order = kCat + 1});
    cat.fishSprite = AddSprite(rig.Part("leaper"), "", {.order = kOnTop});

    // The picture and the text must stay direct children of this sprite: OnEnter reaches the
    // hooked fish's body as the parent of catchedSprite.
    GameObject& hooked = AddSprite(rig.Part("catch"), "", {.order = kOnTop}).Object();
    cat.catchedSprite = AddSprite(hooked, "", {.order = kOnTop + 1, .fit = kCardSize});
    cat.catchedText =
        AddText(hooked, "", {.frame = {{kCardSize.x, 0}}, .order = kOnTop + 1, .style = {.fontSize = 1.35f}});
    rig.Object().Add<AniAudioManager>(ClipsNamed({"effects/splash", "effects/whoosh"}));
    rig.On("Sparkle", hooked.Bind([&hooked] { Effects::Sparkle(hooked); }));
    return cat;
}

// Call it after game.catController is set, as the area takes its cat from there. The ring is a
// child of the manager's object, like the fish, and that object is what SetGameState hands to
// SendMotion.
void AddCatchArea(GameManager& game) {
    GameObject& ring = game.Object().AddChild("Catch Area", kRingAt);
    ring.Add<BoxCollider>(kAreaSize, kAreaLag);
    // The collider is there to meet fish, and a tap on a fish inside the ring is meant for the
    // fish.
    ring.takesPointer = false;
    auto& area = ring.Add<CatchArea>();
    area.areaAnimator = AddRig(ring, "catch/catch_bottom/ring", {.order = kRing});
    area.catController = game.catController;
}

void AddWindows(GameObject& world, GameManager& game) {
    GameObject& board =
        AddPanel(world, "Quiz Window",
                 {.at = kBoardAt, .size = kBoardSize, .rim = Palette::kCoral, .order = kBoard, .roundness = 1.3f});
    // Leaves a margin inside the rim: 6 - 0.8 = 5.2 wide and 2.2 - 0.45 = 1.75 high.
    game.quizWindow = board.Add<Catch::QuizBoard>(kBoardSize - Vec2{0.8f, 0.45f});
    MakeTappable(board, kBoardSize, game.Bind(&GameManager::PlaySound));

    // The answer covers it.
    constexpr Vec2 kSize{2.6f, 2.1f};
    // At 2.6 by 2.1 it fits behind the 6 by 2.2 quiz board at the same place, one step lower in
    // order. The answer therefore hides the letter without the letter having to be closed.
    GameObject& letter =
        AddPanel(world, "Catch Window", {.at = kBoardAt, .size = kSize, .rim = Palette::kCoral, .order = kBoard - 1});
    game.catchWindow = letter.Add<Catch::QuizBoard>(kSize);
    MakeTappable(letter, kSize, game.Bind([&game] { game.PlayPhonicsSound(*game.catchWindow->quizWindowText); }));
    // Stays off until PickLetter shows a letter, which only PHONICS_IMAGE does.
    letter.SetActive(false);
}

// Returns the panel and not the buoy, so that whoever holds it has the button and its tap hint
// together.
GameObject& AddCatchButton(GameObject& world, CatController& cat) {
    GameObject& panel = world.AddChild("Jump Panel", kButtonAt);
    GameObject& buoy = AddSprite(panel, "catch/catch_bottom/props/buoy", {.order = kButton}).Object();
    Sway(buoy, {.move = {0, 0.05f}, .turn = 4, .period = 2.6f});
    MakeTappable(buoy, {2.8f, 2.5f}, cat.Bind(&CatController::GoToCatch));
    AddTapHint(panel, {0.45f, -0.4f}, kButton + 1);
    return panel;
}

// The sign of a drift is its direction. The minnows' drift comes from their height: -3.7 / 5 =
// -0.74 for the lowest and -1.7 / 5 = -0.34 for the highest, so the lower ones go faster and all
// go against the fish.
void AddScenery(GameObject& world) {
    const auto prop = [&](const char* name, Vec2 at, int order) -> GameObject& {
        return AddSprite(world, fmt::format("catch/catch_bottom/props/{}", name), {.at = at, .order = order}).Object();
    };
    Drift(AddSprite(world, "kit/scenery/cloud1", {.at = {-4, 3.9f}, .scale = 0.8f, .order = kSky}).Object(), 0.12f);
    Drift(prop("gulls", {-1, 3.1f}, kSky), -0.25f);
    Sway(prop("boat", {2.6f, -0.3f}, kBoat), {.move = {0, 0.04f}, .turn = 3});
    // Small and pale, and going the other way: company between two shoals that no child takes for an answer.
    for (const Vec2 at : {Vec2{-6, -3.7f}, Vec2{1.5f, -1.7f}, Vec2{7, -3.2f}})
        Drift(prop("minnows", at, kBoat), at.y / 5);
    // Using x as the phase keeps the four weeds from swaying in step.
    for (const float x : {-9.8f, -3.9f, 2.4f, 8.3f}) Sway(prop("weed", {x, -5.5f}, kWeed), {.turn = 6, .phase = x});
}

}  // namespace

// Wires the stage in order of need: the cat before the counter, the ring and the button, which all
// refer to it. GameManager::OnCreate uses the study type, the counter and the quiz window, which
// are set only after the component is added, so it relies on running once they are in place.
void Build(Scene& scene, const Settings& settings) {
    using enum StudyType;
    GameStage stage(scene, settings, {.backdrop = "catch/catch_bottom/harbour", .music = "calypso"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    game.studyType = settings.Variant<StudyType>({{"STUDY", STUDY},
                                                  {"TEXT_IMAGE", TEXT_IMAGE},
                                                  {"PHONICS_IMAGE", PHONICS_IMAGE},
                                                  {"BLANK_PHONICS", BLANK_PHONICS},
                                                  {"BLANK_PHONICS_M", BLANK_PHONICS_M},
                                                  {"IMAGE_IMAGE", IMAGE_IMAGE},
                                                  {"SOUND_IMAGE", SOUND_IMAGE},
                                                  {"IMAGE_PHONICS", IMAGE_PHONICS},
                                                  {"WORD_IMAGE", WORD_IMAGE}});
    game.isMatarial = settings.teacher;
    game.maxRound = settings.Int("maxRound", game.maxRound);
    // Used by BLANK_PHONICS_M alone; the other types test position 0.
    game.MiddleNum = settings.Int("MiddleNum", game.MiddleNum);
    game.catchObject = {MakeFish};

    CatController& cat = AddCat(stage);
    game.catController = cat;
    // The cat is the counter's listener: each new round reaches it as SetGame.
    game.count = stage.AddCount(cat);
    // There every fish advances the counter, and a new round would clear the water.
    if (game.studyType == STUDY) game.count->settingObject = nullptr;

    AddScenery(stage.world);
    AddCatchArea(game);
    AddWindows(stage.world, game);
    auto& ui = stage.AddManager<UIManager>("UIManager");
    ui.jumpPanel = AddCatchButton(stage.world, cat);
    stage.teacher.pause.onClick += ui.Bind(&UIManager::OnClickPause);
}

}  // namespace pemby::CatchBottom
