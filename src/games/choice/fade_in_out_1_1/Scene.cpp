// The crystal ball's stage: a wizard owl's observatory, with three planets afloat before its great window.

#include "games/choice/common/FadingStage.h"
#include "games/choice/fade_in_out_1_1/GameManager.h"
#include "kit/widgets/Scenery.h"

namespace pemby::FadeInOut_1_1 {
namespace {

constexpr Vec2 kWizardAt{-6.1f, -4.2f};
constexpr Vec2 kBallAt{-2.5f, 0.35f};
constexpr Vec2 kPlanetSize{2.9f, 2.9f};

// The planet and its face share kPlanet, and the word card goes one above them so that neither
// covers the example.
enum Order { kStars = -10, kBall = 0, kWizard = 60, kPlanet = 70 };

struct PlanetDef {
    const char* picture;
    Vec2 at;
};
// The order of this table is the order in which slots are added: coral is slot 0, sky 1 and sun 2.
constexpr std::array<PlanetDef, 3> kPlanets{{
    {"choice/fade_in_out_1_1/planets/coral", {2.0f, 1.2f}},
    {"choice/fade_in_out_1_1/planets/sky", {5.9f, 0.9f}},
    {"choice/fade_in_out_1_1/planets/sun", {3.7f, -1.75f}},
}};

// Copies the modes from the settings into the game. InitGame chooses its lists by them, so they
// must be in place before it runs.
void ApplySettings(GameManager& game, const Settings& settings) {
    game.isQuestionSameInExample =
        settings.Choice<GameType>("questions", {{"SAME", GameType::SAME}, {"NOT_SAME", GameType::NOT_SAME}});
    game.roundStandard = settings.Choice<RoundStandard>(
        "roundStandard", {{"EXAMPLE", RoundStandard::EXAMPLE}, {"QUESTION", RoundStandard::QUESTION}});
    // With SAME, differWord stays empty, so rounds counted by the questions would have no list to
    // count.
    if (!game.HasOwnQuestions() && game.roundStandard == RoundStandard::QUESTION) {
        throw std::invalid_argument("rounds by QUESTION need questions that are NOT_SAME");
    }
    game.questionContentsType = Choice::MediumOf(settings, "question");
    game.exampleContentsType = Choice::MediumOf(settings, "answers");
    game.cameraWork = settings.Flag("cameraWork", true);
}

void AddPlanets(GameObject& room, Examples& examples) {
    for (const PlanetDef& def : kPlanets) {
        // The orbit does the swaying and carries the planet along as its child, which leaves the
        // planet's own position free for other movement.
        GameObject& orbit = room.AddChild("Orbit", def.at);
        // SlotCount is read before this planet's slot is added, so the phases come out as 0, 0.3
        // and 0.6 and the planets bob out of step.
        Sway(orbit, {.move = {0, 0.07f}, .period = 5, .phase = 0.3f * float(examples.SlotCount())});
        GameObject& planet = orbit.AddChild("Planet");
        AddSprite(planet, def.picture, {.order = kPlanet});
        // The callback below keeps a copy of this reference, as it outlives the loop. The face's
        // alpha is twice the card's, capped at 1: at 0.25 shown it is 0.5, and from 0.5 on the
        // face is fully there.
        const Ref<SpriteRenderer> face = AddSprite(planet, "choice/fade_in_out_1_1/planets/face", {.order = kPlanet});
        WordCard& card = AddWordCard(planet, {.size = {2.05f, 2.05f}, .order = kPlanet + 1, .fontSize = 1.2f});
        // A planet sleeps until its example comes up.
        Choice::FollowFade(card, [face](float shown) { face->color.a = std::min(1.0f, 2 * shown); });
        examples.AddSlot(planet, card, kPlanetSize);
    }
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(
        scene, settings,
        {.backdrop = "choice/fade_in_out_1_1/observatory", .music = "magic", .cameraSize = GameManager::kWideOrth});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& question = stage.AddManager<Question>("Question");
    auto& examples = stage.AddManager<Examples>("Examples");
    Choice::WireQuiz(stage, settings, game, question, examples);
    ApplySettings(game, settings);

    // The scenery, the ball and the planets all hang from this room, so whatever moves or scales
    // it takes them along together.
    GameObject& room = Choice::AddZoomedRoom(stage, game);
    AddRig(room, "choice/fade_in_out_1_1/stars", {.order = kStars});
    // An empty holder for both the ball's rig and the question, so that the two share one origin
    // and stay aligned if kBallAt changes.
    GameObject& ball = room.AddChild("Crystal Ball", kBallAt);
    AddRig(ball, "choice/fade_in_out_1_1/ball", {.order = kBall});
    Choice::ShowQuestionOn(ball, question, {2.75f, 2.75f}, {0, -2.1f});
    Choice::CastQuestioner(AddRig(room, "choice/fade_in_out_1_1/wizard", {.at = kWizardAt, .order = kWizard}), game);
    AddPlanets(room, examples);
}

}  // namespace pemby::FadeInOut_1_1
