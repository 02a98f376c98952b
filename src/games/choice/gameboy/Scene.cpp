// The reel game's stage: a friendly handheld toy on a picnic rug, with the question under its face.

#include "games/choice/gameboy/GamaManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/FingerGuideController.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Animator.h"

namespace pemby::Gameboy {
namespace {

/// The reels' speeds need a large world. All measures below are in the usual units, and are multiplied by this.
constexpr float kZoom = 3;

// Multiplied by the zoom, the height is `kMatchLine` again, so items come to rest in the middle of
// the screen.
constexpr Vec2 kScreenAt{2.2f, kMatchLine / kZoom};
constexpr Vec2 kScreenSize{5.8f, 5.8f};
constexpr float kReelStep = 4.3f;
// A little less than the step of 4.3, which leaves a gap of 0.1 between one picture and the next.
constexpr float kPictureSide = 4.2f;
/// What a picture of the card may fill: the distance between two cards.
constexpr float kPictureSlot = kReelStep;
// Of a picture 4.2 wide, the middle reel spans 1.6 and each outer reel 1.3, before the seams are
// taken off.
constexpr float kMiddleReelWidth = 1.6f;
/// A reel is cut off this far from its neighbour, so that the two read as separate strips.
constexpr float kSeam = 0.03f;
constexpr int kOpeningItems = 5;

constexpr Vec2 kQuizAt{-3.75f, -1.2f};
constexpr Vec2 kQuizSize{3.9f, 3.5f};
/// World units in a unit of the question's font size.
constexpr float kQuizLettering = 0.135f;

// Listed from back to front. The values after `kToy` count up by themselves, so a new layer goes
// in at its place in the list.
enum Order { kMeadow = -10, kToy = 0, kQuiz, kReels, kCover, kBezel, kFriend, kHint };

// Indexed by `MatchPosition`. A further position needs a tint here, or `at` throws.
constexpr std::array kReelTints{Color::Hex(0xffd9cc), Color::Hex(0xffedb0), Color::Hex(0xcdeaff)};

std::string Part(std::string_view name) {
    return fmt::format("choice/gameboy/parts/{}", name);
}

void ApplySettings(GamaManager& game, const Settings& settings) {
    using enum StudyType;
    game.studyType = settings.Variant<StudyType>({{"match2", match2},
                                                  {"shadow_match2", shadow_match2},
                                                  {"word_match2", word_match2},
                                                  {"match3", match3},
                                                  {"shadow_match3", shadow_match3},
                                                  {"word_match3", word_match3},
                                                  {"image_textmatch3", image_textmatch3},
                                                  {"image_textmatch2", image_textmatch2}});
    game.isMaterial = settings.teacher;
    game.maxRound = settings.Int("maxRound", -1);
    // 4.3 * 3 = 12.9 world units. The reels take their spacing from this and the match window its
    // reach, so it must be set before `AddReels`.
    game.spacingBetweenSprite = kReelStep * kZoom;
    game.introSound = Clips::Get("effects/magic");
}

/// A whole card with its picture, of which each reel's mask shows its own slice.
GameObject& AddItem(GameObject& layer) {
    // The reels hang outside the scaled set, so the card brings the zoom itself and its children
    // can use the usual units.
    GameObject& card = AddSprite(layer, Part("card"), {.scale = kZoom}).Object();
    GameObject& slot = card.AddChild("Picture Slot");
    slot.frame.size = {kPictureSlot, kPictureSlot};
    // `MatchObject::SetWord` makes a tall picture overflow: one of 300 by 600 pixels is fitted to
    // 4.2 by 8.4. Without this clip it would cover the cards above and below.
    slot.Add<Clip>();
    // The star stays for an item whose word has no image. `LayerController::Append` looks for the
    // `MatchObject` on the object returned here.
    card.Add<MatchObject>().wordSprite = AddSprite(slot, Part("star"), {.fit = {kPictureSide, kPictureSide}});
    return card;
}

/// The strip of the screen between two distances from its middle.
void AddReel(GamaManager& game, MatchPosition position, float left, float right) {
    // The left one of three reels runs from -2.9 to -0.8, which makes a mask (2.1 - 0.06) * 3 =
    // 6.12 wide and 17.4 high, with its middle at x = -5.55.
    const Vec2 size = Vec2{right - left - 2 * kSeam, kScreenSize.y} * kZoom;
    const float x = (left + right) / 2 * kZoom;
    GameObject& mask = game.gameboy->Object().AddChild("Reel", {x, 0});
    mask.frame.size = size;
    mask.Add<SortingGroup>(kReels);
    mask.Add<Clip>();
    AddCover(mask, kReelTints.at(size_t(position)));
    auto& reel = mask.Add<LayerController>();
    reel.matchPosition = position;
    reel.item = AddItem;
    // Taking back the mask's x centres every reel's cards on the screen, so that the masks show
    // neighbouring slices of one picture. Taking back the match line puts the layer at world
    // height 0, from which `Append` and `Spin` count.
    reel.layer = mask.AddChild("Layer", {-x, -kMatchLine});
    reel.spacing = game.spacingBetweenSprite;
    // The reel on the right is sent the most places and stops last, so its stop can end the spin
    // for all.
    reel.LastMask = position == MatchPosition::RIGHT;
    reel.gameboy = game.gameboy;
    // Blank words show the star, and give the opening spin something to roll. `Append` uses the
    // template, layer, spacing and position, so those are set first. The first round's `Reset`
    // removes these items.
    for (int i = 0; i < kOpeningItems; ++i) reel.Append({});
    // One picture serves both ends: the negative scale turns it over for the lower arrow.
    for (const float way : {1.0f, -1.0f}) {
        AddSprite(mask, Part("arrow"),
                  {.at = {0, way * (size.y / 2 - 0.4f * kZoom)}, .scale = way * kZoom, .order = 1});
    }
    game.reels.emplace_back(reel);
}

void AddReels(GameObject& world, GamaManager& game) {
    // A child of the world and not of the scaled set. The reels mix local and world heights, as in
    // the snap of `OnEndDrag`, and a scaled parent would make the two differ.
    GameObject& window = world.AddChild("Match Window", kScreenAt * kZoom);
    game.gameboy = window.Add<GameBoyObject>();
    game.gameboy->slotSound = Clips::Get("effects/tick");
    OnPointer(window, EventTriggerType::PointerDown, game.Bind(&GamaManager::SayQuizAgain));
    // Left at height 0, the same as the layers' first height, so a reset layer starts where `Spin`
    // expects it.
    game.layerPosition = world.AddChild("Layer Position");

    // With two reels this is 0: they meet in the middle, and no middle reel is made.
    const float inner = game.Rules().reels == 3 ? kMiddleReelWidth / 2 : 0;
    // The reels are added from left to right, since the manager staggers the spins and reads the
    // line-up in the order of its list.
    AddReel(game, MatchPosition::LEFT, -kScreenSize.x / 2, -inner);
    if (inner > 0) AddReel(game, MatchPosition::MIDDLE, -inner, inner);
    AddReel(game, MatchPosition::RIGHT, inner, kScreenSize.x / 2);
    game.matched += window.Bind([&window] {
        Effects::Sparkle(window, {}, 3 * kZoom);
        Sound::Play(Clips::Get("effects/sparkle"), 0.4f);
    });
}

// The cover is clipped to the screen, so it disappears at the screen's edge as it slides instead
// of passing over the toy. The bezel lies outside that slot and above the cover, and frames both.
void AddScreenFront(GameObject& set) {
    GameObject& slot = set.AddChild("Cover Slot", kScreenAt);
    slot.frame.size = kScreenSize;
    slot.Add<Clip>();
    AddSprite(slot, Part("cover"), {.order = kCover}).Object().Add<IntroLayer>();
    AddSprite(set, Part("bezel"), {.at = kScreenAt, .order = kBezel});

    GameObject& hint = set.AddChild("Hint", kScreenAt + Vec2{2.1f, 0});
    hint.Add<FingerGuideController>();
    AddSprite(hint, "kit/ui/finger", {.scale = 0.75f, .order = kHint});
    Sway(hint, {.move = {0, 1.4f}, .period = 2.2f});
}

void AddQuiz(GameObject& set, GamaManager& game) {
    GameObject& window = set.AddChild("Quiz Window", kQuizAt);
    window.Add<SortingGroup>(kQuiz);
    game.quizWindow = window;
    game.quizSprite = AddSprite(window, "", {.fit = kQuizSize - Vec2{0.4f, 0.4f}});
    // The width is in font units: 3.4 * 3 / 0.135 is about 75.6. The text's scale of 0.135 / 3 =
    // 0.045 brings that back to 3.4 in the set, which is the quiz window less a margin.
    game.quizText = AddText(window, "", {.frame = {{(kQuizSize.x - 0.5f) * kZoom / kQuizLettering, 0}}});
    game.quizText->Object().localScale = Vec2{kQuizLettering, kQuizLettering} / kZoom;
    // Shown in place of a question until the first `SetGame` switches it off.
    game.introImage = AddSprite(window, Part("star"), {.scale = 0.65f}).Object();
    MakeTappable(window, kQuizSize, game.Bind(&GamaManager::SayQuizAgain));
}

void AddCast(GameObject& set, GamaManager& game) {
    Drift(AddSprite(set, "kit/scenery/cloud3", {.at = {-7, 4.5f}, .order = kMeadow}).Object(), 0.15f);
    Sway(AddSprite(set, "kit/scenery/butterfly", {.at = {7.5f, 1.6f}, .scale = 0.7f, .order = kMeadow}).Object(),
         {.move = {0.4f, 0.3f}, .turn = 14, .period = 3});
    Animator& toy = AddRig(set, "choice/gameboy/toy", {.order = kToy});
    Animator& chick = AddRig(set, "characters/chick", {.at = {7.4f, -3.6f}, .scale = 0.62f, .order = kFriend});
    game.matched += toy.Bind([&toy, &chick] {
        toy.Play("cheer");
        chick.Play("cheer");
    });
}

}  // namespace

// The settings come before the reels, whose number and spacing depend on them. The count is stored
// here because the manager's `Start` uses it at once.
void Build(Scene& scene, const Settings& settings) {
    // The camera grows with the zoom, so the larger world fills the view just as the usual units
    // would.
    GameStage stage(scene, settings, {.backdrop = "choice/gameboy/picnic", .music = "meadow", .cameraSize = 5 * kZoom});
    auto& game = stage.AddManager<GamaManager>("GamaManager");
    ApplySettings(game, settings);
    game.count = stage.AddCount(game);

    GameObject& set = stage.world.AddChild("Set");
    // What hangs from the set is measured in the usual units. `AddReels` gets the unscaled world
    // instead and multiplies by the zoom itself.
    set.localScale = {kZoom, kZoom};
    AddCast(set, game);
    AddQuiz(set, game);
    AddReels(stage.world, game);
    AddScreenFront(set);
}

}  // namespace pemby::Gameboy
