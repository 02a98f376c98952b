// The puff game's three stages: a toy factory, the deep sea and a noodle restaurant.

#include "games/catch/common/TeacherPause.h"
#include "games/catch/exhaust_fumes/GameManager.h"
#include "games/catch/exhaust_fumes/QuizObject.h"
#include "games/catch/exhaust_fumes/SmokeObject.h"
#include "kit/AudioManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"

namespace pemby::ExhaustFumes {
namespace {

constexpr Vec2 kWindowSize{6.4f, 2.4f};
constexpr Vec2 kPuffSize{2.5f, 2.6f};
constexpr Vec2 kPictureCard{1.6f, 1.6f};
/// The picture of a letter has wide margins.
constexpr Vec2 kLetterCard{2.1f, 2.1f};
constexpr Color kLetterInk = Color::Hex(0x2f7fd0);
constexpr Color kLacquer = Color::Hex(0xc9483c);

// From back to front. A puff thus comes out from behind the character and passes under the window.
enum Order { kProps = -10, kPasser = -5, kPuff = 0, kCharacter = 10, kWindow = 20 };

/// Things that cross a place for ever, evenly spaced, from `reach` left of `middle` to as far right of it.
struct Procession {
    Vec2 middle;
    float reach;
    int count;
    float speed;
};

/// A place's backdrop, its puff, the puff's path, its prop and what passes by all go by its name.
struct Place {
    const char* name;
    const char* character;
    const char* music;
    const char* puffSound;
    Vec2 characterAt;
    Vec2 windowAt;
    Color rim;
    std::array<Vec2, 2> propsAt;
    SwayDef propSway;
    Procession passers;
};

// Build picks an entry by the number of the GameCharStyle, so the entries must stand in the order
// of that enum's values. A style without an entry makes at() throw instead of reading past the
// end.
constexpr std::array<Place, 3> kPlaces{{
    {"factory",
     "machine",
     "robot",
     "effects/puff",
     {-6, -4.4f},
     {2.9f, -1.7f},
     Palette::kViolet,
     {{{-2.2f, -1.2f}, {7.7f, -0.6f}}},
     {.turn = 60, .period = 9},
     {{3.2f, -3.82f}, 9, 5, 0.5f}},
    {"deep_sea",
     "submarine",
     "sea",
     "effects/bubble",
     {5.2f, -2.5f},
     {-3.4f, -2.2f},
     Palette::kPink,
     {{{-8, -5.2f}, {0.9f, -5.6f}}},
     {.turn = 5},
     {{0, 0.2f}, 13, 2, 0.35f}},
    {"noodle_shop",
     "cook",
     "kitchen",
     "effects/puff",
     {-4.2f, -4.3f},
     {4.3f, -1.9f},
     Palette::kSun,
     {{{-5.6f, 6.5f}, {5.6f, 6.5f}}},
     {.turn = 3},
     {{0, 3.3f}, 12, 3, 0.3f}},
}};

std::string Art(std::string_view name) {
    return fmt::format("catch/exhaust_fumes/{}", name);
}

// Builds a rig whose "puff" part moves along the animation named after the place. The smoke, the
// word card and the tap area all hang on that part and so travel together. The rig's top object is
// returned, and that is also what SmokeObject::DestroySelf destroys, so nothing of the puff stays
// behind.
GameObject& MakePuff(GameObject& parent, const Place& place, Vec2 cardSize) {
    constexpr float kPuffVolume = 0.15f;
    constexpr int kOverRig = 100;
    Animator& path = AddRig(parent, Art("path"), {.order = kPuff});
    path.Play(place.name);
    GameObject& puff = path.Part("puff");
    auto& smoke = puff.Add<SmokeObject>();
    // SmokeObject::OnCreate listens for "DestroySelf" on this animator, and MoveStart and MoveStop
    // set its speed, so it must be set before they run.
    smoke.animator = path;
    smoke.smokeSprite = AddSprite(puff, Art(fmt::format("props/{}_puff", place.name)), {.order = kOverRig});
    // One step above the smoke, so that the smoke does not cover the word.
    smoke.UseCard(AddWordCard(puff, {.size = cardSize, .order = kOverRig + 1, .fontSize = 1.15f}));
    MakeTappable(puff, kPuffSize, smoke.Bind(&SmokeObject::Touched));
    AudioManager::Instance->PlayMultiAudio(Clips::Get(place.puffSound), kPuffVolume);
    return path.Object();
}

// Reads the style and category from the manager, so both must be set before this call.
QuizObject& AddWindow(GameObject& world, const Place& place, const GameManager& game) {
    // The restaurant's speaker is white.
    const bool dark =
        game.VelmoGameCharStyle == GameCharStyle::Restaurant && game.VelmoGameCategory == GameCategory::Sound_To_Pic;
    GameObject& window = AddPanel(world, "Quiz Window",
                                  {.at = place.windowAt,
                                   .size = kWindowSize,
                                   .rim = place.rim,
                                   .fill = dark ? kLacquer : Palette::kCard,
                                   .order = kWindow,
                                   .roundness = 1.4f});
    auto& quiz = window.Add<QuizObject>();
    // The board is smaller than its panel, 5.6 by 1.9 within 6.4 by 2.4, which leaves a margin of
    // 0.4 at the sides and 0.25 above and below if it is centred.
    quiz.board = window.Add<Catch::QuizBoard>(kWindowSize - Vec2{0.8f, 0.5f}, kLetterInk);
    quiz.speakerSp = Sprites::Get("kit/ui/speaker");
    MakeTappable(window, kWindowSize, quiz.Bind(&QuizObject::OnClickWordSprite));
    return quiz;
}

void AddProps(GameObject& world, const Place& place) {
    // A copy, because the place is constant and the phase changes from prop to prop.
    SwayDef sway = place.propSway;
    for (const Vec2 at : place.propsAt) {
        Sway(AddSprite(world, Art(fmt::format("props/{}_prop", place.name)), {.at = at, .order = kProps}).Object(),
             sway);
        // Puts the second prop out of step with the first, which would otherwise sway in unison
        // with it.
        sway.phase += 0.4f;
    }
}

void AddPassers(GameObject& world, const Place& place) {
    const Procession& passers = place.passers;
    GameObject& way = world.AddChild("Passers", passers.middle);
    for (int i = 0; i < passers.count; ++i) {
        // Cuts the way from -reach to +reach into equal parts and puts one passer in the middle of
        // each. With reach 9 and count 5 they stand at -7.2, -3.6, 0, 3.6 and 7.2. The 1.8 left
        // over at each end adds up to one more gap of 3.6, so the spacing stays even when a passer
        // leaves on one side and comes back on the other.
        const Vec2 at{passers.reach * (float(2 * i + 1) / float(passers.count) - 1), 0};
        Drift(AddSprite(way, Art(fmt::format("props/{}_passer", place.name)), {.at = at, .order = kPasser}).Object(),
              passers.speed, passers.reach);
    }
}

}  // namespace

// Puts the stage together in an order that matters: the style picks the place, the place dresses
// the stage, and the manager gets its settings before the parts that read them are made. The puffs
// themselves are not made here; the manager gets a function that makes them during play.
void Build(Scene& scene, const Settings& settings) {
    using enum GameCategory;
    using enum GameCharStyle;
    const auto style = settings.Choice<GameCharStyle>(
        "style", {{"Machine", Machine}, {"Submarine", Submarine}, {"Restaurant", Restaurant}});
    const Place& place = kPlaces.at(size_t(style));
    GameStage stage(scene, settings, {.backdrop = Art(place.name), .music = place.music});
    auto& game = stage.AddManager<GameManager>("GameManager");
    game.VelmoGameCharStyle = style;
    // Must come before smokeObject and AddWindow below, since the card size and the window's fill
    // depend on the category.
    game.VelmoGameCategory = settings.Variant<GameCategory>({{"Pic_To_Pic", Pic_To_Pic},
                                                             {"Sound_To_Pic", Sound_To_Pic},
                                                             {"First_Blank_Letter", First_Blank_Letter},
                                                             {"Middle_Blank_Letter", Middle_Blank_Letter},
                                                             {"Letter_To_Pic", Letter_To_Pic},
                                                             {"Pic_To_FirstLetter", Pic_To_FirstLetter},
                                                             {"Pic_To_Letter", Pic_To_Letter},
                                                             {"Last_Blank_Letter", Last_Blank_Letter}});
    // With a teacher, SmokeObject::Touched lets the sound for a right answer finish before
    // ShowText; otherwise it calls ShowText at once.
    game.isMaterial = settings.teacher;
    // The manager's own default stands in where the settings give no number.
    game.maxRound = settings.Int("maxRound", game.maxRound);
    // The function outlives Build. The reference to the place stays valid because it refers to an
    // entry of the constant kPlaces, and the card size is worked out once, here, and kept by
    // value.
    game.smokeObject = [&place, card = game.Rules().lettersFly ? kLetterCard : kPictureCard](
                           GameObject& parent) -> GameObject& { return MakePuff(parent, place, card); };
    game.correctEffect = stage.correctSounds;
    game.wrongEffect = stage.wrongSounds;
    game.count = stage.AddCount(game);
    game.quizWindow = AddWindow(stage.world, place, game);
    game.player = AddRig(stage.world, Art(place.character), {.at = place.characterAt, .order = kCharacter});
    // Player looks for the Animator on its own object, so it has to sit on the rig's object. Its
    // "EndIntro" event is what moves the game to PLAY; without it, taps on puffs would only say
    // their words.
    game.player->Object().Add<Player>();
    AddProps(stage.world, place);
    AddPassers(stage.world, place);

    auto& buttons = stage.AddManager<MaterialBtn>("MaterialBtn");
    // The state is handed over as a function, so that it can be read afresh at each call rather
    // than fixed at its value during Build.
    Catch::FollowPause(
        stage.teacher.pause, [&game] { return game.gameState(); }, buttons.Bind(&MaterialBtn::PauseBtn));
}

}  // namespace pemby::ExhaustFumes
