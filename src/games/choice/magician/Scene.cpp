// The magician's stage: a theatre with red curtains, a lit sign, and a card afloat over each of three sugar skulls.

#include "games/choice/common/StudyStage.h"
#include "games/choice/magician/StudyManager.h"
#include "kit/widgets/Scenery.h"
#include "kit/widgets/WordCard.h"

namespace pemby::Olympics::Magician {
namespace {

constexpr Vec2 kMagicianAt{5.3f, -3.8f};
constexpr Vec2 kSignAt{-1.8f, 2.35f};
constexpr Vec2 kSignSize{5.4f, 2.4f};
// The skulls stand 3.3 apart, which leaves a gap of 1.3 between neighbouring cards of width 2.
constexpr std::array<float, kBoxes> kSkullX{-5.1f, -1.8f, 1.5f};
constexpr float kSkullY = -3.95f;
constexpr float kCardY = -0.35f;
/// A card and the skull below it.
constexpr Rect kCardReach{{-1.5f, -3.5f}, {1.5f, 1.35f}};

enum Order { kSign = 0, kCard = 10, kSkull = 20, kMagician = 30 };

void ApplySettings(GameManager& game, const Settings& settings) {
    using enum GameCategory;
    using enum GameOutPutType;
    game.VelmoGameCategory =
        settings.Choice<GameCategory>("category", {{"EveryBody", EveryBody}, {"Letter_To_Pic", Letter_To_Pic}});
    game.VelmoQuestType =
        settings.Choice<GameOutPutType>("question", {{"IMAGE", IMAGE}, {"TEXT", TEXT}, {"SOUND", SOUND}});
}

// Picture and text share one card, because StudyManager shows one of them and hides the other. The
// speaker sprite is what the picture slot holds for a spoken question.
void AddSign(GameObject& world, StudyManager& study) {
    GameObject& sign = AddQuestionBoard(world, study, kSignAt, kSignSize, kSign);
    AddRig(sign, "choice/magician/sign");
    const WordCard& card = AddWordCard(sign, {.size = {4.2f, 1.7f}, .order = 1});
    study.quizImage = card.picture;
    study.quizText = card.text;
    study.speaker = Sprites::Get("kit/ui/speaker");
}

void AddSkull(GameObject& world, StudyManager& study, size_t box) {
    study.skullsAnimator[box] =
        AddRig(world, fmt::format("choice/magician/skull_{}", box), {.at = {kSkullX[box], kSkullY}, .order = kSkull});
    // The card hangs on an object of its own, so the sway moves the card while the skull, added
    // straight to the world, stands still.
    GameObject& air = world.AddChild("Air", {kSkullX[box], kCardY});
    // The phases 0, 1/3 and 2/3 keep the cards from bobbing in step. Without the cast to float,
    // whole-number division would make all three 0.
    Sway(air, {.move = {0, 0.05f}, .period = 3, .phase = float(box) / kBoxes});
    AddExample(air, study, box,
               {.holder = fmt::format("choice/magician/cards/card_{}", box),
                .size = {2, 2},
                .reach = kCardReach,
                .order = kCard});
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/magician/theatre", .music = "magic"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& study = stage.AddManager<StudyManager>("StudyManager", game);
    WireStudy(stage, settings, game, study);
    // Has to come before the test of VelmoQuestType below, which would otherwise see the default
    // IMAGE and bind the rig's cue for a spoken question too.
    ApplySettings(game, settings);

    study.magicianAnimator = AddRig(stage.world, "choice/magician/fox",
                                    {.at = kMagicianAt, .scale = 1.15f, .order = kMagician, .flipX = true});
    // Needs the rig made just above, since the reference is dereferenced here.
    WireHost(*study.magicianAnimator, study);
    // A spoken question is asked by the deal itself.
    if (game.VelmoQuestType != GameOutPutType::SOUND) {
        study.magicianAnimator->On("QuizSound", study.Bind(&StudyManager::QuizSound));
    }
    study.introClip = Clips::Get("effects/sparkle");
    study.startClip = Clips::Get("effects/magic");

    AddSign(stage.world, study);
    // Each slot of skullsAnimator has to be filled, because Prop dereferences the one for the box
    // it is given.
    for (size_t box = 0; box < kBoxes; ++box) AddSkull(stage.world, study, box);
}

}  // namespace pemby::Olympics::Magician
