// The matching game's seven stages. Each has a curtained booth, a frame, the word's sign and a row of four windows.

#include "games/choice/common/ThemeStage.h"
#include "games/choice/matching_season/GameManager.h"
#include "games/choice/matching_season/Objects.h"
#include "kit/AudioManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"

namespace pemby::matchingSeason {
namespace {

using Choice::ThemeArt;
using enum Choice::HostSide;
using enum Choice::Motion;
using enum GameManager::StudyType;

// With the host on the left.
constexpr Vec2 kHostAt{-7.3f, -4.7f};
constexpr Vec2 kBoothAt{-4.7f, 0};
constexpr Vec2 kSignAt{0.9f, 2.2f};
constexpr Vec2 kFrameAt{6.2f, 1.3f};
constexpr Vec2 kFirstWindowAt{-1.15f, -2.5f};
// The windows stand at x = -1.15, 1.68, 4.51 and 7.34 before art.At is applied. The step must stay
// wider than a window's tap area, 2.6 or about 2.7 at its scale of 1.04, or neighbours would
// overlap.
constexpr Vec2 kWindowStep{2.83f, 0};

constexpr Vec2 kOpening{3.2f, 3.6f};
constexpr Vec2 kSignSize{6.2f, 1.9f};
constexpr Vec2 kWindowSize{2.6f, 2.6f};
constexpr Vec2 kPictureSize{1.95f, 1.95f};
constexpr float kWindowScale = 1.04f;
constexpr float kFramedScale = 1.2f;
constexpr float kHostScale = 0.72f;

// The character has to lie between booth and curtain to be covered. The gap after the pictures' 10
// leaves room for the copy and its halo, which GameManager lifts to 14 and 13.
enum Order { kBooth = 0, kCharacter = 1, kCurtain = 2, kHost = 5, kSign = 6, kHolder = 7, kPicture = 10 };

/// What the curtain opens over.
enum class Behind {
    Picture,  ///< The second picture or an animal, under a curtain that is pulled up.
    Host,     ///< The host, looking out over a low curtain.
    Drapes    ///< An animal, behind drapes that part.
};

// What sets one stage apart. `behind` matters most: it picks the kind of curtain, the host's
// place, and whether the host or a picture is the game's character.
struct Look {
    GameManager::StudyType type;
    const char* folder;
    const char* music;
    Color rim;
    Behind behind;
    Choice::HostSide side;
    Choice::Movers movers;
};

Look LookOf(const Settings& settings) {
    using namespace Palette;
    using enum Behind;
    return settings.Variant<Look>({
        {"SEASON", {SEASON, "seasons", "meadow", kLeaf, Picture, Left, {Fall, {-8, 0}, 7, {2.7f, 0}}}},
        {"FLAG", {FLAG, "airport", "march", kSky, Picture, Right, {Cross, {-1, 0.55f}}}},
        {"CANDO", {CANDO, "savanna", "calypso", kCoral, Picture, Left, {Cross, {3, 3.9f}, 2, {-11, -0.5f}}}},
        {"GIRL", {GIRL, "boutique", "shop", kPink, Host, Left, {Swing, {-3.6f, 6.8f}, 2, {8.4f, 0}}}},
        {"STARCATCHER", {STARCATCHER, "rooftops", "magic", kSun, Host, Right, {Float, {-5, 4.1f}, 4, {3.4f, -0.1f}}}},
        {"MART", {MART, "mart", "kitchen", kCoral, Picture, Right, {Swing, {-4.8f, 6.8f}, 2, {9.2f, 0}}}},
        {"CURTAINUP", {CURTAINUP, "barn", "country", kSun, Drapes, Left, {Swing, {-3.8f, 6.8f}, 2, {8.4f, 0}}}},
    });
}

void AddCurtain(GameObject& opening, const ThemeArt& art, GameManager& game) {
    // The picture is as tall as twice the way that it is pulled up.
    const float scale = kOpening.y / 2 / (GameManager::kCurtainUp.y - GameManager::kCurtainDown.y);
    // GameManager moves the curtain between two fixed places, and the rail fits these to the
    // booth. The scale is 1.8 / 2.94, about 0.61, and the offset cancels kCurtainDown, so the
    // lowered curtain is centred on the opening. Raised, it climbs 2.94 * 0.61 = 1.8, which puts
    // its centre on the opening's top edge.
    GameObject& rail = opening.AddChild("Rail", GameManager::kCurtainDown * -scale);
    rail.localScale = {scale, scale};
    // Dividing by the rail's scale undoes it, so the curtain ends up 2% larger than the opening
    // and leaves no gap at the sides.
    game.curtainSprite =
        AddSprite(rail, art.Prop("curtain"),
                  {.at = GameManager::kCurtainDown, .order = kCurtain, .fit = kOpening * (1.02f / scale)});
}

void AddBooth(GameObject& world, const ThemeArt& art, Behind behind, GameManager& game) {
    AddSprite(world, art.Prop("booth"), {.at = art.At(kBoothAt), .order = kBooth});
    GameObject& opening = world.AddChild("Opening", art.At(kBoothAt));
    opening.frame.size = kOpening;
    // Cuts the opening's children to its frame, so the curtain does not show above the booth as it
    // is pulled up.
    opening.Add<Clip>();
    game.playerSprite = AddSprite(opening, "", {.at = {0, -0.2f}, .order = kCharacter, .fit = {2.7f, 2.7f}});
    Sway(game.playerSprite->Object(), {.move = {0, 0.06f}, .turn = 4, .swell = 0.03f, .period = 1.6f});
    // The pictures must go in the order of AnimalNames, since ShowCharacter uses a name's index to
    // pick one. The list depends on studyType, which therefore has to be set before this call.
    for (const std::string& animal : game.AnimalNames()) {
        game.AnimalsListImages.push_back(Sprites::Get("choice/matching_season/animals/" + animal));
    }

    // Only one form of curtain is made. GameManager tries the animator first, and its sprite
    // functions return at once when there is no curtain sprite.
    if (behind == Behind::Drapes) {
        game.curtainAnimator = AddRig(opening, art.folder + "/drapes", {.order = kCurtain});
    } else {
        AddCurtain(opening, art, game);
    }
}

void AddHost(GameObject& world, const ThemeArt& art, Behind behind, GameManager& game) {
    // A host in the booth stands 3.6 / 2 - 0.1 = 1.7 below its centre, just inside the lower edge
    // of the opening.
    const Vec2 at = behind == Behind::Host ? kBoothAt - Vec2{0, kOpening.y / 2 - 0.1f} : kHostAt;
    const Ref<Animator> host = art.AddHost(
        world, {.at = art.At(at), .scale = kHostScale, .order = behind == Behind::Host ? kCharacter : kHost});
    // Once playerAnimator is set, GameManager sends the host its triggers and shows the sprite
    // only for CURTAINUP.
    if (behind != Behind::Picture) {
        game.playerAnimator = host;
        return;
    }
    // Here the picture is the game's character, and the host only looks on.
    game.judged += host->Bind([host](GameObject&, bool right) { host->SetTrigger(right ? "correct" : "incorrect"); });
}

void AddSign(GameObject& world, const ThemeArt& art, Color rim, GameManager& game) {
    GameObject& sign = AddPanel(world, "Word", {.at = art.At(kSignAt), .size = kSignSize, .rim = rim, .order = kSign});
    AddSprite(sign, "kit/ui/speaker", {.at = {-2.35f, 0}, .color = rim, .fit = {0.9f, 0.9f}});
    auto& quiz = sign.Add<QuizObject>();
    quiz.wordText = AddText(sign, "", {.at = {0.5f, 0.05f}, .frame = {{4.4f, 0}}, .style = {.fontSize = 1.2f}});
    MakeTappable(sign, kSignSize, quiz.Bind(&QuizObject::OnClick));
    // Stays hidden until SetQuiz, so the word is not given away while the windows are being dealt.
    sign.SetActive(false);
    game.quizObj = sign;
}

// Builds a holder with the picture inside it and the halo inside the picture. The picture is
// returned, as it carries the ImageObject that the game fills and is what CopyWindow copies. Give
// the picture no second child, or the halo will no longer grow.
GameObject& AddWindow(GameObject& world, const ThemeArt& art, Vec2 at) {
    GameObject& holder =
        AddSprite(world, art.Prop("window"), {.at = at, .scale = kWindowScale, .order = kHolder}).Object();
    SpriteRenderer& picture = AddSprite(holder, "", {.order = kPicture, .fit = kPictureSize});
    // The halo, which only grows on the copy that flies into the frame.
    AddSprite(picture.Object(), "kit/ui/rays", {.scale = 0, .color = Palette::kSun, .fit = {1.4f, 1.4f}});
    auto& image = picture.Object().Add<ImageObject>();
    image.wordSprite = picture;
    // The tap area belongs to the holder, so the window's rim answers as well as the smaller
    // picture.
    MakeTappable(holder, kWindowSize, image.Bind(&ImageObject::OnClick));
    return picture.Object();
}

void React(GameObject& window, bool right) {
    // Shakes the holder, so that the window moves as a whole and not just the picture in it.
    if (!right) return Effects::Wiggle(*window.Parent());
    Effects::Sparkle(window);
    AudioManager::Instance->PlayMultiAudio(Clips::Get("effects/sparkle"), 1);
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    const Look look = LookOf(settings);
    const ThemeArt art{std::string("choice/matching_season/") + look.folder, look.side};
    GameStage stage(scene, settings, {.backdrop = art.Place(), .music = look.music});
    auto& game = stage.AddManager<GameManager>("GameManager");
    // The type and the settings below must be in place before OnCreate, which reads maxRound and
    // count, and before AddBooth, which asks for the animal names.
    game.studyType = look.type;
    game.isMaterial = settings.teacher;
    // Only the default word list: OnCreate replaces it when the launch names a file.
    game.resourcesJSON = settings.name;
    game.maxRound = settings.Int("maxRound", -1);
    game.diffCorrect = settings.Flag("diffCorrect");
    game.maxSize = kFramedScale;
    game.correctSound = stage.correctSounds;
    game.incorrectSound = stage.wrongSounds;
    game.count = stage.AddCount(game);
    game.judged += game.Bind([](GameObject& window, bool right) { React(window, right); });
    stage.teacher.AddButton("Deal Button", "cards", game.Bind(&GameManager::NextQuizMaterial));

    art.AddMovers(stage.world, look.movers);
    AddBooth(stage.world, art, look.behind, game);
    AddHost(stage.world, art, look.behind, game);
    AddSign(stage.world, art, look.rim, game);
    game.window = AddSprite(stage.world, art.Prop("frame"), {.at = art.At(kFrameAt), .order = kBooth}).Object();
    for (size_t i = 0; i < kWindows; ++i) {
        // The index is only the window's place in the row; which picture it gets is decided anew
        // at each deal.
        game.windowImages[i] = AddWindow(stage.world, art, art.At(kFirstWindowAt + kWindowStep * float(i)));
    }
}

}  // namespace pemby::matchingSeason
