// The word rockets' stage: outer space over a little moon, six rockets, a saucer with the question, and two onlookers.

#include "games/quest/common/CountDrivenStage.h"
#include "games/quest/word_puzzle_match/QuestManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Scenery.h"

namespace pemby::WordPuzzleMatch {
namespace {

/// The flight is lowered so that the top row clears the candies.
constexpr Vec2 kFlightAt{0, -0.45f};
/// The saucer's screen, from the point that carries it: behind the flame of the joined rocket.
constexpr Vec2 kScreenAt{-2.3f, 1.75f};
constexpr Vec2 kScreenSize{2.9f, 2.4f};
constexpr Vec2 kRocketSize{3.7f, 2};
constexpr Vec2 kPieceSize{2.3f, 1.4f};
constexpr float kPieceEm = 1.25f;

// Leaves room between the layers: the question card takes kSaucer + 1, 11, so it covers the saucer
// at 10 and still lies behind the hulls at 20 and their pieces at 21.
enum Order { kStars = -20, kOnlookers = 0, kSaucer = 10, kHull = 20, kPiece = 21 };

// One handler per slot, so the index is the rocket's number divided by kColumns: rockets 0 and 1
// use the first, 4 and 5 the last. The order must follow the pairs in kPositions.
constexpr std::array kTapHandlers{&QuestManager::OnAnswer1Down, &QuestManager::OnAnswer2Down,
                                  &QuestManager::OnAnswer3Down};

void ApplySettings(GameManager& game, const Settings& settings) {
    using enum GameCategory;
    using Asked = GameQuestOutPutTpye;
    // Both columns accept the same two forms, so a round can show, say, a picture on the left
    // piece and text on the right.
    const Settings::Names<GameAnswerOutPutTpye> forms{{"TEXT", GameAnswerOutPutTpye::TEXT},
                                                      {"IMAGE", GameAnswerOutPutTpye::IMAGE}};
    game.VelmoGameCategory = settings.Variant<GameCategory>({{"Pic_word_Word", Pic_word_Word},
                                                             {"Pic_Phonics_Word", Pic_Phonics_Word},
                                                             {"Pic_Word_Phonics", Pic_Word_Phonics}});
    game.VelmoQuestOutPutTpye =
        settings.Choice<Asked>("question", {{"IMAGE", Asked::IMAGE}, {"TEXT", Asked::TEXT}, {"SOUND", Asked::SOUND}});
    game.VelmoExampleOutPutTpyeLeft = settings.Choice("left", forms);
    game.VelmoExampleOutPutTpyeRight = settings.Choice("right", forms);
}

void AddQuestion(GameObject& flight, QuestManager& quest) {
    quest.QuestObj = flight.AddChild("Quest");
    quest.QuestObj->opacity = 0;
    // The convoy hangs beside the saucer under QuestObj. Rockets that are moved into it therefore
    // travel and fade with the question, yet do not take part in the saucer's sway.
    quest.charecterChild = quest.QuestObj->AddChild("Convoy");
    GameObject& saucer = quest.QuestObj->AddChild("Saucer", kScreenAt);
    AddRig(saucer, "quest/word_puzzle_match/saucer", {.order = kSaucer});
    quest.question = AddWordCard(saucer, {.size = kScreenSize, .order = kSaucer + 1, .fontSize = kPieceEm});
    // The tap area belongs to the whole saucer and not just its screen; it is taller than the
    // screen and its middle lies a little lower.
    MakeTappable(saucer, {3.6f, 4}, quest.Bind(&QuestManager::OnQuestDown), {0, -0.4f});
    Sway(saucer, {.move = {0, 0.08f}});
}

void AddRockets(GameObject& flight, QuestManager& quest) {
    quest.gameChild = flight.AddChild("Rockets");
    for (size_t i = 0; i < kRockets; ++i) {
        GameObject& object = quest.gameChild->AddChild(fmt::format("Rocket {}", i + 1));
        object.opacity = 0;
        // Even numbers are left pieces and odd ones right: rocket 3 gives 3 % 2 = 1, a capsule.
        // The rigs must keep to this split, because the columns in QuestManager.h rest on the same
        // numbering.
        const char* rig = i % kColumns == kLeft ? "quest/word_puzzle_match/booster" : "quest/word_puzzle_match/capsule";
        quest.rocketObj[i] = {.object = object,
                              .hull = AddRig(object, rig, {.order = kHull}),
                              .face = AddWordCard(object, {.size = kPieceSize, .order = kPiece, .fontSize = kPieceEm})};
        // The lambda copies `i`, as the loop variable is gone when a tap comes. Rocket 3 calls
        // handler 3 / 2 = 1, OnAnswer2Down, with "CR".
        MakeTappable(object, kRocketSize,
                     quest.Bind([&quest, i] { (quest.*kTapHandlers[i / kColumns])(std::string(kPositions[i])); }));
    }
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "quest/word_puzzle_match/space", .music = "space"});
    // Both managers are made before anything else on the stage, because the settings, rigs and
    // cards that follow are stored in their fields.
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& quest = stage.AddManager<QuestManager>("QuestManager");
    ApplySettings(game, settings);
    quest._countManager = Quest::WireCountDriven(stage, settings, game, quest);
    quest.engineEF = Clips::Get("effects/rocket");

    AddRig(stage.world, "quest/word_puzzle_match/stars", {.order = kStars});
    game.characterPlayer = AddRig(stage.world, "quest/word_puzzle_match/astronaut",
                                  {.at = {-7.1f, -4.6f}, .scale = 0.68f, .order = kOnlookers});
    game.etcPlayer = AddRig(stage.world, "quest/word_puzzle_match/alien",
                            {.at = {-4.7f, -4.7f}, .scale = 0.6f, .order = kOnlookers});
    // Question and rockets share this parent, so kFlightAt lowers them together, while the stars
    // and the onlookers keep their places in the world.
    GameObject& flight = stage.world.AddChild("Flight", kFlightAt);
    AddQuestion(flight, quest);
    AddRockets(flight, quest);
}

}  // namespace pemby::WordPuzzleMatch
