// The dinosaur run's stage: a river bank in a valley of volcanoes, with the question and the button over the water.

#include "games/catch/jump_touch/CatchObject.h"
#include "games/catch/jump_touch/DinoController.h"
#include "games/catch/jump_touch/GameManager.h"
#include "games/catch/jump_touch/UIManager.h"
#include "kit/AudioManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/BackgroundRepeater.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/input/EventTrigger.h"

namespace pemby::JumpTouch {
namespace {

/// The camera looks ahead of the runner, so that an item is in sight for more than two seconds.
constexpr float kCameraX = 2.5f;
// The common floor: the runner, the hurdles, the chaser, the goal and the track are all placed at
// this height.
constexpr float kGroundY = -1.9f;
constexpr float kFruitY = 1.95f;
/// Beyond the edge of the widest screen.
constexpr float kStartX = kCameraX + 12.4f;
// Build puts this in place of the manager's default of 1.5 seconds.
constexpr float kItemInterval = 2.2f;

// The runner and the hurdles are much smaller to each other than they look, and the fruit is as large as it looks.
constexpr float kRunnerScale = 0.72f;
constexpr Vec2 kRunnerBox{0.7f, 2.8f};
constexpr Vec2 kHurdleBox{0.4f, 0.4f};
// Around kFruitY the circle spans heights 0.75 to 3.15, while a hurdle's box ends at -1.9 + 0.4 =
// -1.5, so fruit and hurdles leave a wide gap between them.
constexpr float kFruitRadius = 1.2f;

// From the middle of the view.
constexpr Vec2 kChaserAt{-7.1f, kGroundY};
constexpr Vec2 kGoalAt{6.2f, kGroundY};
constexpr Vec2 kWindowAt{-3.1f, -3.7f};
constexpr Vec2 kWindowSize{6, 2.2f};
constexpr Vec2 kButtonAt{6.5f, -2.9f};

// The steps of ten leave room for layers in between, such as kFruit + 1 for the picture on a fruit
// and kUi + 1 for the tap hint.
enum Order { kSky = -30, kTrack = -20, kGoal = -10, kChaser = 0, kHurdle = 10, kRunner = 20, kFruit = 30, kUi = 40 };

std::string Art(std::string_view name) {
    return fmt::format("catch/jump_touch/{}", name);
}

/// The big dinosaur at the runner's heels. It gives way to the chaser, its double, whenever that is shown.
class Pursuer : public Component, public IMoving {
public:
    Pursuer(Animator& rig, GameObject& chaser) : rig_(rig), chaser_(chaser) {}

    // Reached by the broadcast in GameManager::start2, which is why the Pursuer has to hang under
    // the manager's object.
    void MoveStart() override { rig_->SetBool("running", true); }
    void MoveStop() override { rig_->SetBool("running", false); }

protected:
    // Checked every frame after the ordinary updates, so the two dinosaurs change places in the
    // same frame and are not drawn together.
    void LateUpdate() override { rig_->Object().SetActive(!chaser_->ActiveSelf()); }

private:
    Ref<Animator> rig_;
    Ref<GameObject> chaser_;
};

/// Shrinks a fruit that was let pass to nothing, just before it is taken away in full view.
class Dwindle : public Component {
protected:
    void LateUpdate() override {
        constexpr float kLastStretch = 1;
        // The distance still to go before the item's exit. At 1 or more the scale is full, at 0.25
        // it is a quarter, and at or past the exit the clamp keeps it at 0 instead of letting it
        // turn negative.
        const float left = Object().Position().x - Object().GetInParent<CatchObject>()->ExitX();
        // Only the Looks child is scaled; the collider sits on its parent and keeps its size.
        Object().localScale = Vec2{1, 1} * std::clamp(left / kLastStretch, 0.0f, 1.0f);
    }
};

/// Sparkles and sounds when it is switched on.
class Burst : public Component {
public:
    explicit Burst(std::string_view sound) : sound_(Clips::Get(sound)) {}

protected:
    void Start() override {
        Effects::Sparkle(Object());
        AudioManager::Instance->PlayMultiAudio(sound_, 1);
    }

private:
    ClipPtr sound_;
};

// Gives an object what hurdles and fruit have in common. The body and the CatchObject go on
// object, the sprite on looks; a hurdle passes itself for both, a fruit passes its swaying child
// so that the sway leaves the collider alone.
CatchObject& AddItem(GameObject& object, GameObject& looks, std::initializer_list<const char*> pictures, int order) {
    object.Add<Rigidbody>();
    auto& item = object.Add<CatchObject>();
    item.catchObjectRenderer = AddSprite(looks, "", {.order = order});
    for (const char* picture : pictures) item.catchImages.push_back(Sprites::Get(Art("props/") + picture));
    return item;
}

GameObject& MakeHurdle(GameObject& parent) {
    GameObject& object = parent.AddChild("Hurdle", {kStartX, kGroundY});
    // Raised by half its height, 0.2, so that the box stands on the ground line and does not
    // straddle it.
    object.Add<BoxCollider>(kHurdleBox, Vec2{0, kHurdleBox.y / 2});
    AddItem(object, object, {"rock", "log", "bones"}, kHurdle);
    return object;
}

GameObject& MakeFruit(GameObject& parent) {
    GameObject& object = parent.AddChild("Quiz", {kStartX, kFruitY});
    object.Add<CircleCollider>(kFruitRadius);
    GameObject& looks = object.AddChild("Looks");
    looks.Add<Dwindle>();
    // Dwindle sets the scale of Looks and Sway moves Fruit inside it, so neither overwrites the
    // other. The picture of the word is also added to Fruit and therefore sways and shrinks along
    // with it.
    GameObject& fruit = looks.AddChild("Fruit");
    Sway(fruit, {.turn = 5, .period = 1.4f});
    CatchObject& item = AddItem(object, fruit, {"orange", "plum", "melon"}, kFruit);
    // The picture of a letter has a wide margin.
    const float side = GameManager::inst->task() == Task::FindLetter ? 2.1f : 1.6f;
    item.wordSprite = AddSprite(fruit, "", {.order = kFruit + 1, .fit = {side, side}});
    item.effect = object.AddChild("Effect");
    item.effect->Add<Burst>("effects/chomp");
    // Switched off from the beginning, so that the sparkle and the sound wait until the effect is
    // switched on.
    item.effect->SetActive(false);
    OnPointer(object, EventTriggerType::PointerDown, item.Bind(&CatchObject::PlaySound));
    return object;
}

GameObject& AddGoal(GameObject& view) {
    GameObject& goal = view.AddChild("Goal", kGoalAt);
    AddRig(goal, Art("home"), {.order = kGoal});
    goal.AddChild("Fanfare", {0, 2}).Add<Burst>("effects/fanfare");
    // Placing it at minus kGoalAt cancels the goal's own offset, so the confetti is centred on the
    // view although it belongs to the goal: 6.2 - 6.2 = 0 across and -1.9 + 1.9 = 0 up.
    Effects::AddConfetti(goal.AddChild("Confetti", -kGoalAt), {22, 13}, kUi);
    // The fanfare and the confetti are children, so they stay quiet until the goal itself is
    // switched on.
    goal.SetActive(false);
    return goal;
}

DinoController& AddRunner(GameObject& world) {
    GameObject& object = world.AddChild("Runner", {DinoController::kHomeX, kGroundY});
    auto& runner = object.Add<DinoController>();
    runner.animator = AddRig(object, Art("dino"), {.scale = kRunnerScale, .order = kRunner});
    // The box hangs on the rig's feet part, so it goes where the animation takes that part. The
    // offset of half its height, 1.4, puts its lower edge at the part's origin.
    runner.animator->Part("feet").Add<BoxCollider>(kRunnerBox, Vec2{0, kRunnerBox.y / 2});
    runner.jumpSound = Clips::Get("effects/jump");
    runner.scarySound = Clips::Get("effects/growl");
    // GameManager::start2 switches the runner on after the start delay.
    object.SetActive(false);

    // Covers the stretch from 3 to 7 units ahead of the runner's home. With a height of 8 around 0
    // it reaches from -4 to 4 and so meets hurdles at -1.9 as well as fruit at 1.95. It is a child
    // of the world and not of the runner, so it stays put during a jump.
    GameObject& detector = world.AddChild("JumpTypeDetector", {DinoController::kHomeX + 5, 0});
    detector.Add<BoxCollider>(Vec2{4, 8});
    detector.Add<JumpTypeDetector>();
    return runner;
}

Animator& AddChaser(GameObject& view, GameManager& game) {
    GameObject& chaser = view.AddChild("Chaser", kChaserAt);
    chaser.SetActive(false);
    // The same rig is built twice in the same place. The chaser belongs to the view and starts
    // hidden; the Pursuer belongs to the manager, so that it gets the manager's broadcasts. The
    // animator returned is the chaser's, which Build gives to the runner.
    GameObject& pursuer = game.Object().AddChild("Pursuer", chaser.Position());
    pursuer.Add<Pursuer>(AddRig(pursuer, Art("rex"), {.order = kChaser}), chaser);
    return AddRig(chaser, Art("rex"), {.order = kChaser});
}

Catch::QuizBoard& AddWindow(GameObject& view, GameManager& game) {
    GameObject& window =
        AddPanel(view, "Window",
                 {.at = kWindowAt, .size = kWindowSize, .rim = Palette::kViolet, .order = kUi, .roundness = 1.5f});
    // In TakeAll there is no question to repeat, so the window gets neither the speaker nor a tap.
    if (game.task() != Task::TakeAll) {
        AddSprite(window, "kit/controls/speaker", {.at = {-kWindowSize.x / 2, 0}, .scale = 0.6f});
        // The speaker is centred on the left edge and sticks out of the panel. The extra unit of
        // width makes the tap area reach half a unit past either side, so that the speaker answers
        // as well.
        MakeTappable(window, kWindowSize + Vec2{1, 0}, game.Bind(&GameManager::QuizSound));
    }
    // The margins keep the content clear of the rim and the speaker: 4.8 by 1.75 inside a panel of
    // 6 by 2.2.
    return window.Add<Catch::QuizBoard>(kWindowSize - Vec2{1.2f, 0.45f});
}

GameObject& AddJumpButton(GameObject& view, DinoController& runner) {
    GameObject& panel = view.AddChild("Jump Panel", kButtonAt);
    GameObject& button = AddSprite(panel, Art("props/jump"), {.order = kUi}).Object();
    MakeTappable(button, {4.4f, 2.8f}, runner.Bind(&DinoController::Jump));
    AddTapHint(panel, {0.55f, -0.35f}, kUi + 1);
    // The panel is returned and not the button, so that UIManager hides the button and its hint
    // together during a pause.
    return panel;
}

void AddScenery(GameObject& view, GameManager& game) {
    constexpr float kShallowsY = -4.7f;
    for (const auto& [strip, y] : {std::pair{"track", kGroundY}, std::pair{"shallows", kShallowsY}}) {
        GameObject& object = AddSprite(game.Object(), Art(strip), {.at = {kCameraX, y}, .order = kTrack}).Object();
        // The strips move at the items' own speed, otherwise the hurdles would seem to slide over
        // the ground.
        object.Add<BackgroundRepeater>().velocity = {-CatchObject::kSpeed, 0};
    }
    for (const Vec2 crater : {Vec2{-3.9f, 2.55f}, Vec2{5.6f, 1.75f}}) {
        // The scale follows the crater's height in the view: 2.55 gives about 0.91 and 1.75 gives
        // 0.625. Using x as the phase keeps the two plumes from swaying in step.
        Sway(AddSprite(view, Art("props/smoke"), {.at = crater, .scale = crater.y / 2.8f, .order = kSky}).Object(),
             {.turn = 5, .swell = 0.07f, .phase = crater.x});
    }
    Drift(AddSprite(view, Art("props/glider"), {.at = {3, 3.5f}, .order = kSky}).Object(), -0.5f);
}

void AddTeacherButtons(GameStage& stage, GameManager& game, GameObject& jumpPanel) {
    auto& ui = stage.AddManager<UIManager>("UIManager");
    ui.jumpPanel = jumpPanel;
    ui.Prev = stage.teacher.prev;
    ui.Next = stage.teacher.next;
    stage.teacher.SetActions(ui.Bind(&UIManager::OnClickPrev), game.Bind(&GameManager::QuizSound),
                             ui.Bind(&UIManager::OnClickNext));
    // OnClickPause reads IsPaused, so it relies on the time scale having been changed before this
    // handler runs.
    stage.teacher.pause.onClick += ui.Bind(&UIManager::OnClickPause);
    game.uIManager = ui;
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    using enum StudyType;
    GameStage stage(scene, settings, {.backdrop = Art("valley"), .music = "chase"});
    stage.camera.Object().localPosition.x = kCameraX;
    GameObject& view = stage.world.AddChild("View", {kCameraX, 0});

    auto& game = stage.AddManager<GameManager>("GameManager");
    // Must come before AddWindow, which asks the manager for its task to decide on the speaker.
    game.studyType = settings.Variant<StudyType>({{"STUDY", STUDY},
                                                  {"PRACTICE", PRACTICE},
                                                  {"TEXT_IMAGE", TEXT_IMAGE},
                                                  {"SHADOW_IMAGE", SHADOW_IMAGE},
                                                  {"BLANK_PHONICS", BLANK_PHONICS},
                                                  {"BLANK_PHONICS_M", BLANK_PHONICS_M},
                                                  {"PHONICS_IMAGE", PHONICS_IMAGE},
                                                  {"IMAGE_PHONICS", IMAGE_PHONICS},
                                                  {"BLANK_PHONICS_E", BLANK_PHONICS_E}});
    game.maxRound = settings.Int("maxRound", game.maxRound);
    game.makeSpeed = kItemInterval;
    game.blankBoxColor = "ffe39aff";
    game.quizObject = MakeFruit;
    game.hurdleObject = MakeHurdle;
    game.quizWindow = AddWindow(view, game);
    AddScenery(view, game);

    DinoController& runner = AddRunner(stage.world);
    runner.run = settings.Flag("run", true);
    runner.tirano = AddChaser(view, game);
    runner.goal = AddGoal(view);
    game.dinoController = runner;
    GameObject& jumpPanel = AddJumpButton(view, runner);
    if (settings.teacher) AddTeacherButtons(stage, game, jumpPanel);
}

}  // namespace pemby::JumpTouch
