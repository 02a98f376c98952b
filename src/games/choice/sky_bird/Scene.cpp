// The bird's stage: three nests on peaks above the clouds, a kite over each, and a signpost that asks.

#include "games/choice/common/StudyStage.h"
#include "games/choice/sky_bird/StudyManager.h"
#include "kit/widgets/Scenery.h"
#include "kit/widgets/WordCard.h"

namespace pemby::Olympics::SkyBird {
namespace {

constexpr Vec2 kSignAt{-6.3f, 0.1f};
constexpr Vec2 kSignSize{3.4f, 3.4f};
constexpr float kNestY = -3.85f;
constexpr float kKiteY = 0.45f;
/// A kite and the friend who flies it.
constexpr Rect kKiteReach{{-1.9f, -4.3f}, {1.9f, 1.5f}};

/// The bird never leaves this height; its swoops are part of its states.
constexpr float kFlightY = 2.7f;
// The ends lie on either side of 0, as BirdTurn picks the next one by the sign of the bird's x.
constexpr float kPatrolLeft = -4.5f;
constexpr float kPatrolRight = 6.2f;
/// How far short of a friend it stops, to swoop down between the kites.
constexpr float kSwoopGap = 1.9f;

enum Order { kClouds = -20, kSign = 0, kKite = 10, kFriend = 20, kNest = 30, kBird = 40 };

// The x is shared by the friend, the nest, the kite and the bird's stops, so a change here moves
// them together.
struct NestDef {
    const char* rig;
    float x;
};
// The nests are 4 apart, so kSwoopGap, at 1.9, stops the bird just short of half way to the
// neighbour.
constexpr std::array<NestDef, kBoxes> kNests{
    {{"choice/sky_bird/goat", -2.1f}, {"choice/sky_bird/koala", 1.9f}, {"choice/sky_bird/marmot", 5.9f}}};

StudyType StudyTypeOf(const Settings& settings) {
    using enum StudyType;
    return settings.Variant<StudyType>({{"IMAGE_IMAGE", IMAGE_IMAGE},
                                        {"IMAGE_TEXT", IMAGE_TEXT},
                                        {"IMAGE_PHONICS", IMAGE_PHONICS},
                                        {"AUDIO_IMAGE", AUDIO_IMAGE},
                                        {"PHONICS_IMAGE", PHONICS_IMAGE}});
}

void AddSign(GameObject& world, StudyManager& study) {
    GameObject& sign = AddQuestionBoard(world, study, kSignAt, kSignSize, kSign);
    AddSprite(sign, "choice/sky_bird/props/sign");
    const WordCard& card = AddWordCard(sign, {.size = {2.3f, 2.3f}, .order = 1});
    card.ShowPicture(nullptr);
    study.quizImage = card.picture;
    // Loaded for each study type, though ShowQuestion shows it only for AUDIO_IMAGE.
    study.speakerSp = Sprites::Get("kit/ui/speaker");
}

void AddNest(GameObject& world, StudyManager& study, size_t box) {
    const float x = kNests[box].x;
    // The index has to be the box's own, because SetAnimation compares it with the selected box.
    study.charactorAnimator[box] =
        AddRig(world, kNests[box].rig, {.at = {x, kNestY}, .scale = 0.64f, .order = kFriend});
    AddSprite(world, "choice/sky_bird/props/nest", {.at = {x, kNestY}, .order = kNest});
    GameObject& wind = world.AddChild("Wind", {x, kKiteY});
    // The phases are 0, 1/3 and 2/3, so the kites do not sway in step. The example hangs below
    // this object and moves with it.
    Sway(wind, {.move = {0.06f, 0.03f}, .turn = 1.5f, .phase = float(box) / kBoxes});
    // Words get a wider holder than pictures, so the study type has to be set before the nests are
    // built.
    const bool forWords = study.studyType == StudyType::IMAGE_TEXT;
    AddExample(wind, study, box,
               {.holder = fmt::format("choice/sky_bird/props/{}_{}", forWords ? "wide_kite" : "kite", box),
                .size = forWords ? Vec2{3.2f, 1.4f} : Vec2{2, 2},
                .reach = kKiteReach,
                .order = kKite});
}

void AddBird(GameObject& world, StudyManager& study) {
    // It starts at the left end, so the first leg of the patrol goes right.
    GameObject& object = world.AddChild("Bird", {kPatrolLeft, kFlightY});
    auto& bird = object.Add<BirdController>();
    bird.birdTransform = object;
    bird.birdAnimator = AddRig(object, "choice/sky_bird/toucan", {.order = kBird});
    // The end of the "fail" state starts the way back: FailEnd, then after a rest Return, then
    // onReturn, which makes the friends nervous again.
    bird.birdAnimator->On("FailEnd", bird.Bind(&BirdController::FailEnd));
    bird.onReturn = study.Bind(&StudyManager::ReturnGame);
    bird.turnPosition = {Vec2{kPatrolLeft, kFlightY}, Vec2{kPatrolRight, kFlightY}};
    for (size_t box = 0; box < kBoxes; ++box) {
        bird.failPosition[box] = {kNests[box].x, kFlightY};
        // It stops on the side it comes from. For the nest at -2.1, that is at -4 when it arrives
        // facing right and at -0.2 when it faces left.
        bird.successPosition[box] = {kNests[box].x - kSwoopGap, kFlightY};
        bird.successPosition[box + kBoxes] = {kNests[box].x + kSwoopGap, kFlightY};
    }
    study.birdController = bird;
}

}  // namespace

// The managers and the study type come before the scenery, since the functions that add it both
// read and fill the study's fields.
void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/sky_bird/peaks", .music = "meadow"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& study = stage.AddManager<StudyManager>("StudyManager");
    WireStudy(stage, settings, game, study);
    study.studyType = StudyTypeOf(settings);
    study.correctEffect = stage.correctSounds;
    study.wrongEffect = stage.wrongSounds;

    Drift(AddSprite(stage.world, "kit/scenery/cloud2", {.at = {-5, 3.2f}, .order = kClouds}).Object(), 0.12f);
    Drift(AddSprite(stage.world, "kit/scenery/cloud3", {.at = {5, 3.9f}, .order = kClouds}).Object(), 0.08f);
    AddSign(stage.world, study);
    for (size_t box = 0; box < kBoxes; ++box) AddNest(stage.world, study, box);
    AddBird(stage.world, study);
}

}  // namespace pemby::Olympics::SkyBird
