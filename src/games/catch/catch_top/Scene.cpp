// The frog game's stage: a lily pond at sunset, a frog on its leaf, and a lane of sky for the bubbles.

#include "games/catch/catch_top/Buttons.h"
#include "games/catch/common/TeacherPause.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/physics/Collider.h"

namespace pemby::CatchTop {
namespace {

/// Beyond the edges of the widest screen.
constexpr Vec2 kLaneStart{12.8f, 1.5f};
// Shares the height of the start, because bubbles move only sideways and would otherwise miss the
// zone.
constexpr Vec2 kLaneEnd{-14.8f, kLaneStart.y};
constexpr float kBubbleSpeed = 2.4f;
// The area that takes taps. The stream leaves 4.2 units between the centres of neighbours, so at
// least 1 unit stays free between two areas.
constexpr Vec2 kBubbleSize{3.2f, 3.2f};

constexpr Vec2 kFrogAt{-3.9f, -4.1f};
constexpr Vec2 kWindowAt{3, -2.1f};
constexpr Vec2 kWideWindow{6.8f, 2.4f};
constexpr Vec2 kSmallWindow{3.2f, 2.7f};
/// Between a window's rim and what it shows.
constexpr Vec2 kBoardMargin{0.8f, 0.5f};

/// The answer stands where the questions do, in front of them and of the question's picture.
enum Order { kPlants = -10, kFrog = 0, kWindow = 10, kPicture = 11, kAnswer = 12, kBubble = 20 };
/// Within a rig, in front of all its parts.
constexpr int kOnTop = 500;

// Used as `CatchObject::particle`: `Pop` moves the returned object to where the word is.
GameObject& MakeBurst(GameObject& parent) {
    Effects::Sparkle(parent);
    return AddRig(parent, "catch/catch_top/burst", {.order = kBubble}).Object();
}

// The template that `SendBubble` instantiates. What differs from bubble to bubble, such as the
// tested letter and the word, is set there after this has run, along with the frog and its mouth.
GameObject& MakeBubble(GameObject& parent) {
    GameObject& object = parent.AddChild("Bubble");
    auto& item = object.Add<CatchObject>();
    Animator& rig = AddRig(object, "catch/catch_top/bubble", {.order = kBubble});
    item.animator = rig;
    item.velocity = {-kBubbleSpeed, 0};
    // Hangs on the rig's moving part, so that bubble and card follow the animation. It starts
    // without a sprite, as `SetWord` picks one of the four colours below. One step under `kOnTop`
    // keeps it behind the card and in front of the rig.
    item.bubble = AddSprite(rig.Part("bob"), "", {.order = kOnTop - 1}).Object();
    for (const char* colour : {"pink", "sun", "violet", "sky"}) {
        item.catchSprites.push_back(Sprites::Get(fmt::format("catch/catch_top/props/bubble_{}", colour)));
    }
    const WordCard& card = AddWordCard(*item.bubble, {.size = {1.85f, 1.85f}, .order = kOnTop, .fontSize = 1.8f});
    item.UseCard(card);
    item.wordObject = card.Object();
    item.bugWingL = rig.Part("wing_l");
    item.bugWingR = rig.Part("wing_r");
    item.particle = MakeBurst;
    item.eatSound = Clips::Get("effects/pop");
    // The tap area belongs to the outer object and not to the bubble's sprite, which `Pop`
    // switches off.
    MakeTappable(object, kBubbleSize, item.Bind(&CatchObject::OnTap));
    return object;
}

// `nimo` stays unset, so `Player::Start` opens the first question by its delay and waits for no
// intro character.
Player& AddFrog(GameStage& stage) {
    Animator& rig = AddRig(stage.world, "catch/catch_top/frog", {.at = kFrogAt, .order = kFrog});
    auto& frog = rig.Object().Add<Player>();
    frog.animator = rig;
    // The part to which popped words fly, and whose children `Player::Eat` destroys.
    frog.mouse = rig.Part("mouse");
    frog.eatSound = Clips::Get("effects/gulp");
    frog.wrongSounds = stage.wrongSounds;
    // Raised by half its height, so that the area reaches from the rig's origin up to 3.6.
    MakeTappable(rig.Object(), {3.6f, 3.6f}, frog.Bind(&Player::OnTap), {0, 1.8f});
    return frog;
}

/// The narrower windows stand at the frog's end of the wide ones.
Vec2 WindowAt(Vec2 size) {
    // Lines up the left edges. The wide window is centred at 3 and starts at 3 - 3.4 = -0.4; a
    // small one is centred at 3 - (6.8 - 3.2) / 2 = 1.2 and starts at 1.2 - 1.6 = -0.4.
    return {kWindowAt.x - (kWideWindow.x - size.x) / 2, kWindowAt.y};
}

Catch::QuizBoard& AddWindow(GameObject& world, std::string name, Vec2 size, Color rim, int order = kWindow) {
    GameObject& window = AddSpeechBubble(
        world, std::move(name), {.at = WindowAt(size), .size = size, .rim = rim, .order = order, .roundness = 1.4f});
    // Hidden from the start, since no question is asked before the first `NextQuiz`.
    window.SetActive(false);
    // The margin is taken once from each dimension, for both sides together: 6.8 by 2.4 leaves 6
    // by 1.9 for the content.
    return window.Add<Catch::QuizBoard>(size - kBoardMargin);
}

// A tap on a question says it again. The answer window is made by `AddWindow` alone and so does
// not react.
Catch::QuizBoard& AddQuestionWindow(GameObject& world, std::string name, Vec2 size) {
    Catch::QuizBoard& board = AddWindow(world, std::move(name), size, Palette::kPink);
    MakeTappable(board.Object(), size, board.Object().Add<QuizWindow>().Bind(&QuizWindow::OnTap));
    return board;
}

/// As large as a picture in the letter window.
SpriteRenderer& AddPicture(GameObject& world) {
    // 2.7 - 0.5 gives a square of 2.2, which fits the 2.4 by 2.2 that the small window leaves for
    // its content.
    const float side = kSmallWindow.y - kBoardMargin.y;
    SpriteRenderer& picture =
        AddSprite(world, "", {.at = WindowAt(kSmallWindow), .order = kPicture, .fit = {side, side}});
    picture.Object().name = "Picture Question";
    picture.Object().SetActive(false);
    return picture;
}

void AddScenery(GameObject& world) {
    const auto prop = [&](const char* name, Vec2 at) -> GameObject& {
        return AddSprite(world, fmt::format("catch/catch_top/props/{}", name), {.at = at, .order = kPlants}).Object();
    };
    Sway(prop("carp", {3.1f, -3.75f}), {.move = {0.4f, 0.05f}, .turn = 4, .period = 9});
    for (const Vec2 at : {Vec2{-7, 0.2f}, Vec2{7.4f, -0.9f}, Vec2{-6.8f, -2.9f}}) {
        // The height doubles as the phase, so the three swarms do not move in step.
        Sway(prop("fireflies", at), {.move = {0.3f, 0.2f}, .swell = 0.15f, .period = 6, .phase = at.y});
    }
    Sway(prop("reeds", {-8, -3.6f}), {.turn = 2.5f, .period = 5});
    // A shorter period than that of the other reeds keeps the two from swaying together.
    Sway(prop("reeds", {8.3f, -4.4f}), {.turn = 2.5f, .period = 4.3f});
    Sway(prop("lotus", {0.9f, -4.6f}), {.move = {0.1f, 0}, .turn = 3});
}

void AddTeacherButtons(GameStage& stage, GameManager& game) {
    auto& buttons = stage.AddManager<MaterialBtn>("MaterialBtn");
    buttons.player = game.player;
    stage.teacher.SetActions(buttons.Bind(&MaterialBtn::PrevBtn), buttons.Bind(&MaterialBtn::ReplayBtn),
                             buttons.Bind(&MaterialBtn::NextBtn));
    // The lambda holds a reference to the manager, which must therefore live as long as the pause
    // control can ask for the state.
    Catch::FollowPause(
        stage.teacher.pause, [&game] { return game.gameState(); }, buttons.Bind(&MaterialBtn::PauseBtn));
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    using enum StudyType;
    GameStage stage(scene, settings, {.backdrop = "catch/catch_top/pond", .music = "meadow"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    // Bubbles start here, and `MakeObject` measures the gap to the next one from this point.
    game.Object().localPosition = kLaneStart;
    game.studyType = settings.Variant<StudyType>({{"STUDY", STUDY},
                                                  {"ALPHABET_IMAGE", ALPHABET_IMAGE},
                                                  {"WORD_IMAGE", WORD_IMAGE},
                                                  {"BLANK_ALPHABET", BLANK_ALPHABET},
                                                  {"BLANK_ALPHABET_M", BLANK_ALPHABET_M},
                                                  {"SOUND_IMAGE", SOUND_IMAGE},
                                                  {"IMAGE_IMAGE", IMAGE_IMAGE},
                                                  {"MIXALPHABET_IMAGE", MIXALPHABET_IMAGE},
                                                  {"BLANK_ALPHABET_E", BLANK_ALPHABET_E}});
    game.isMaterial = settings.teacher;
    // With a teacher, `Start` replaces this by the index of the last word. Otherwise `SetMax`
    // hands it on together with the words.
    game.maxRound = settings.Int("maxRound", game.studyType == STUDY ? 0 : game.maxRound);
    game.MiddleNum = settings.Int("MiddleNum", game.MiddleNum);
    game.catchObject = {MakeBubble};
    // The frog comes first: the mouth below and the teacher's buttons are taken from
    // `game.player`.
    game.player = AddFrog(stage);
    game.mouse = game.player->mouse;
    game.answerWindow = AddWindow(stage.world, "Answer", kWideWindow, Palette::kSun, kAnswer);
    game.quizAlphabetWindow = AddQuestionWindow(stage.world, "Letter Question", kSmallWindow);
    game.quizImgObj = AddPicture(stage.world);
    // The question windows overlap in one place, so one at a time may be open; `NextQuiz` hides
    // them before it asks.
    game.quizWordWindow = AddQuestionWindow(stage.world, "Word Question", kWideWindow);
    game.quizSoundWindow = AddQuestionWindow(stage.world, "Sound Question", kSmallWindow);

    GameObject& zone = stage.world.AddChild("Destroy Zone", kLaneEnd);
    // Added before `DestroyZone`, whose `OnCreate` looks for a collider on the same object.
    zone.Add<BoxCollider>();
    zone.Add<DestroyZone>();
    AddScenery(stage.world);
    AddTeacherButtons(stage, game);
}

}  // namespace pemby::CatchTop
