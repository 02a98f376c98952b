// The feeding quiz's stage: a diner on the moon, its hungry guest, and three lunch boxes on the counter.

#include "games/choice/hungry_robot/DragDropWord.h"
#include "games/choice/hungry_robot/GameManager.h"
#include "games/choice/hungry_robot/RobotControler.h"
#include "games/choice/hungry_robot/UIManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Scenery.h"

namespace pemby::HungryRobot {
namespace {

constexpr Vec2 kGuestAt{-5.1f, -4.75f};
// In stage units; `AddWindow` divides it by the picture's scale wherever local units are needed.
constexpr Vec2 kWindowSize{3.9f, 2.9f};
/// The side of a question's picture.
constexpr float kWindowPicture = 2.7f;
/// A word with a blank shares the window with its picture.
constexpr float kPictureOverWord = 1.75f;
constexpr Vec2 kPictureOverWordAt{0, 0.56f};
constexpr Vec2 kWordAt{0, -0.87f};
/// For the quiz types that set no scale of their own.
constexpr float kWindowScale = 0.25f;

// The places are 3.25 apart and a box is 3 wide, so the tap areas keep a gap of 0.25.
constexpr std::array<Vec2, kBoxes> kBoxPlaces{{{0.3f, -1.75f}, {3.55f, -1.75f}, {6.8f, -1.75f}}};
// Indexed by box, so it needs at least `kBoxes` names.
constexpr std::array kBoxPictures{"box_coral", "box_sun", "box_sky"};
constexpr Vec2 kBoxSize{3, 3.2f};

// Higher numbers draw in front: the boxes pass before the guest, and the saucer before both.
enum Order { kSky = -20, kGuest = 0, kBox = 20, kSaucer = 30, kOnGuest = 900 };

// Indexed by `HungryType`, so the order must match that enum.
constexpr std::array kGuests{"robot", "monster", "alien"};

std::string Art(std::string_view name) {
    return fmt::format("choice/hungry_robot/{}", name);
}

// "earth" becomes "choice/hungry_robot/props/earth".
SpriteRenderer& AddProp(GameObject& parent, std::string_view name, const SpriteDef& def) {
    return AddSprite(parent, Art(fmt::format("props/{}", name)), def);
}

// Has to run before the window and the guest are built, because both read the quiz type or the
// character from `game`.
void ApplySettings(GameManager& game, const Settings& settings) {
    using enum QuizType;
    using enum HungryType;
    game.quizType = settings.Variant<QuizType>({{"SOUND_IMAGE", SOUND_IMAGE},
                                                {"BLANK_PHONICS", BLANK_PHONICS},
                                                {"PHONICS_IMAGE", PHONICS_IMAGE},
                                                {"TEXT_IMAGE", TEXT_IMAGE},
                                                {"IMAGE_IMAGE", IMAGE_IMAGE},
                                                {"PHONICS_PHONICS", PHONICS_PHONICS},
                                                {"IMAGE_PHONICS", IMAGE_PHONICS},
                                                {"IMAGE_IMAGE_CORRELATION", IMAGE_IMAGE_CORRELATION},
                                                {"SENTENCE_IMAGE", SENTENCE_IMAGE}});
    game.hungryType =
        settings.Choice<HungryType>("character", {{"ROBOT", ROBOT}, {"MONSTER", MONSTER}, {"ALIEN", ALIEN}});
    game.maxRound = settings.Int("maxRound", -1);
    // A teacher's session skips the ending in `RobotControler::EndGame`.
    game.isMatarial = settings.teacher;
    game.startSound = Clips::Get("effects/growl");
    game.correctSound = Clips::Get("effects/right_1");
    game.correctSound2 = Clips::Get("effects/sparkle");
    game.wrongSound = Clips::Get("effects/wrong_1");
    game.eatSound = Clips::Get("effects/chomp");
}

// Builds just the parts that the quiz asks with. The plain text exists only for `Asks::Text`, and
// the cover with its two texts only for `Asks::Blank`; in other quizzes those references stay
// null, so code must check `asks` before using them.
void AddWindow(GameObject& tummy, GameManager& game) {
    GameObject& window = tummy.AddChild("Window");
    window.Add<SortingGroup>(kOnGuest);
    const Asks asks = game.Rules().asks;
    const bool speaks = asks == Asks::Speaker;
    const float scale = game.Rules().askScale > 0 ? game.Rules().askScale : kWindowScale;
    const Vec2 at = asks == Asks::Blank ? kPictureOverWordAt : Vec2{};
    const float side = asks == Asks::Blank ? kPictureOverWord : kWindowPicture;
    // The fit is divided by the scale so that the two cancel out: at 0.25 a side of 2.7 is fitted
    // to 10.8 and drawn at 2.7. When an answer sets the scale to 0.2, the same fit is drawn at
    // 2.16.
    game.quizWindow = AddSprite(window, speaks ? Art("props/listen") : "",
                                {.at = at, .scale = scale, .fit = Vec2{side, side} / scale});
    // The tap area belongs to the picture but must cover the whole window: 3.9 / 0.25 = 15.6 local
    // units wide. For a blank the picture sits 0.56 up, so the area moves down by 0.56 / 0.25 =
    // 2.24. `GameManager::Start` records this size as the normal one.
    MakeTappable(game.quizWindow->Object(), kWindowSize / scale, game.Bind(&GameManager::PlaySounds), -at / scale);
    if (asks == Asks::Text) {
        // A sentence is set small and wraps onto more lines, while a single word is set large and
        // shrinks to fit.
        const bool sentence = game.quizType == QuizType::SENTENCE_IMAGE;
        const TextStyle style{.fontSize = sentence ? 0.7f : 1.5f,
                              .overflow = sentence ? Overflow::Wrap : Overflow::Shrink};
        game.robotWindowTextMesh = AddText(window, "", {.frame = {kWindowSize - Vec2{0.3f, 0.2f}}, .style = style});
    } else if (asks == Asks::Blank) {
        // The cover's place is worked out for letters one unit high.
        GameObject& word = window.AddChild("Word", kWordAt);
        game.robotWindowText = AddText(word, "");
        game.robotWindowPhonics =
            AddImage(word, "kit/ui/panel_small", {.frame = {{0.72f, 1.1f}}, .color = Color::Hex(0xffdd7a)});
        // Being the cover's child, the letter moves along when `ShowBlank` places the cover.
        game.robotWindowPhonicsText = AddText(game.robotWindowPhonics->Object(), "", {.at = {0, 0.03f}});
    }
}

/// A saucer comes down and beams the guest up.
void AddRideHome(GameObject& world, RobotControler& guest) {
    GameObject& ending = world.AddChild("Ending");
    AddRig(ending, Art("saucer"), {.at = {kGuestAt.x, 3}, .order = kSaucer});
    Effects::AddConfetti(ending, {22, 14}, kSaucer);
    // Waits switched off until `EndGame` turns it on.
    ending.SetActive(false);
    // Setting this reference is what makes `EndGame` choose the ride over the usual celebration.
    guest.ending = ending;
    guest.superSound = Clips::Get("effects/fanfare");
}

void AddGuest(GameObject& world, GameManager& game) {
    Animator& rig = AddRig(world, Art(kGuests.at(size_t(game.hungryType))), {.at = kGuestAt, .order = kGuest});
    // Goes on the rig's own object, because `OnCreate` fetches the animator from there.
    auto& guest = rig.Object().Add<RobotControler>();
    // Every guest's rig needs a "throat" and a "tummy" part. The window hangs from the tummy and
    // so follows its movement.
    guest.robotMouth = rig.Part("throat");
    game.robotControler = guest;
    AddWindow(rig.Part("tummy"), game);
    if (game.hungryType == HungryType::ALIEN) AddRideHome(world, guest);
}

// Needs the guest to exist already, as each box takes its reference to the character from `game`.
void AddBoxes(GameObject& world, GameManager& game) {
    for (size_t i = 0; i < kBoxes; ++i) {
        GameObject& object = world.AddChild("Box", kBoxPlaces[i]);
        object.Add<SortingGroup>(kBox);
        auto& box = object.Add<DragDropWord>();
        box.robotControler = game.robotControler;
        box.looks = AddProp(object, kBoxPictures[i], {}).Object();
        // The box and the manager share one sprite renderer, so the picture that `QuizSetting`
        // deals is also the one that the box holds.
        box.tempImage = game.quizImage[i] = AddSprite(*box.looks, "", {.order = 1, .fit = {2.1f, 2.1f}});
        // Captures `box` and `game` by reference, so both must live as long as the tap handler.
        const Function onPress = box.Bind([&box, &game] {
            game.PlayExampleSounds(*box.tempImage);
            box.OnPointerClick();
        });
        MakeTappable(object, kBoxSize, onPress).pressSound = "effects/jump";
    }
}

void AddSky(GameObject& world) {
    Sway(AddProp(world, "earth", {.at = {5.7f, 2.05f}, .order = kSky}).Object(), {.turn = 5, .period = 14});
    Sway(AddProp(world, "rocket", {.at = {1.4f, 2}, .order = kSky}).Object(),
         {.move = {0.6f, 0.15f}, .turn = 6, .period = 8});
}

}  // namespace

// The order carries the dependencies: settings come before anything that reads them, and the guest
// before the boxes that fly to it.
void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = Art("diner"), .music = "robot"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    ApplySettings(game, settings);
    game.count = stage.AddCount(game);

    auto& buttons = stage.AddManager<UIManager>("UIManager");
    stage.teacher.pause.onClick += buttons.Bind(&UIManager::OnClickPause);
    stage.teacher.SetActions({}, buttons.Bind(&UIManager::OnClickReplay), {});

    AddSky(stage.world);
    AddGuest(stage.world, game);
    AddBoxes(stage.world, game);
}

}  // namespace pemby::HungryRobot
