// The presents' stage: a reindeer's parlour on a snowy evening, with a wreath over the fire and presents on the rug.

#include "games/choice/common/FadingStage.h"
#include "games/choice/present/GameManager.h"

namespace pemby::Present {
namespace {

constexpr Vec2 kReindeerAt{-7, -4.5f};
constexpr Vec2 kWreathAt{-3.9f, 1.45f};
/// Of the round within the wreath's leaves.
constexpr float kWreathWindowRadius = 1.5f;
/// A present and its balloon are tapped as one.
constexpr Vec2 kPresentSize{3, 5.8f};

enum Order { kLights = -10, kWreath = 0, kReindeer = 60, kPresent = 70 };

struct PresentDef {
    const char* rig;
    Vec2 at;
};
constexpr std::array<PresentDef, 3> kPresents{{
    {"choice/present/drum", {0.1f, -3.85f}},
    {"choice/present/parcel", {3.3f, -3.4f}},
    {"choice/present/sack", {6.5f, -3.85f}},
}};

void AddPresent(GameObject& world, const PresentDef& def, Examples& examples) {
    // In front of every part of the rig.
    constexpr int kCardOrder = 200;
    GameObject& slot = world.AddChild("Present", def.at);
    const Ref<Animator> present = AddRig(slot, def.rig, {.order = kPresent});
    WordCard& card = AddWordCard(present->Part("balloon"), {.size = {2, 2}, .order = kCardOrder, .fontSize = 1.5f});
    Choice::FollowFade(card, [present](float shown) { present->SetBool("open", shown > 0); });
    examples.AddSlot(slot, card, kPresentSize, {0, kPresentSize.y / 2});
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/present/parlour", .music = "lullaby"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& question = stage.AddManager<Question>("Question");
    auto& examples = stage.AddManager<Examples>("Examples");
    Choice::WireQuiz(stage, settings, game, question, examples);
    game.eachExample = settings.Flag("eachExample", true);
    game.questionOutputType = Choice::MediumOf(settings, "question");
    game.exampleOutputType = Choice::MediumOf(settings, "answers");

    AddRig(stage.world, "choice/present/lights", {.order = kLights});
    GameObject& wreath = stage.world.AddChild("Wreath", kWreathAt);
    AddSprite(wreath, "choice/present/wreath", {.order = kWreath});
    Choice::ShowQuestionOn(wreath, question, {2.35f, 2.35f}, {1.55f, -1.35f});
    question.questionImage->Object().Add<RoundClip>(kWreathWindowRadius);
    Choice::CastQuestioner(AddRig(stage.world, "choice/present/reindeer", {.at = kReindeerAt, .order = kReindeer}),
                           game);
    for (const PresentDef& def : kPresents) AddPresent(stage.world, def, examples);
}

}  // namespace pemby::Present
