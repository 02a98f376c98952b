// The climb's stage: an island with a tall banana palm, a raft whose sail asks, and three shells on the sand.

#include "games/choice/banana/GameManager.h"
#include "games/choice/common/QuizStage.h"
#include "kit/widgets/Scenery.h"

namespace pemby::Banana {
namespace {

// Foot and top share an x, so the way between them is straight up: 4 units, from -4.35 to -0.35.
constexpr Vec2 kPalmAt{-5.6f, -4.5f};
constexpr Vec2 kPalmFoot{-5.6f, -4.35f};
constexpr Vec2 kPalmTop{-5.6f, -0.35f};
constexpr float kMonkeyScale = 0.72f;
constexpr Vec2 kRaftAt{2.9f, 1.85f};
constexpr Vec2 kSailSize{5.8f, 2.8f};
constexpr Vec2 kShellSize{3.3f, 3.1f};

// Higher numbers are drawn in front. The gaps leave room for additions: AddRaft passes kSail + 1,
// which is 6 and still behind the palm.
enum Order { kClouds = -20, kRaft = 0, kSail = 5, kPalm = 10, kMonkey = 20, kShell = 30, kPearl = 35 };

// The order here is the order of the slots, so the pink shell is slot 0. The centres lie 3.6 apart
// and a tap box is 3.3 wide, which leaves 0.3 between neighbours; a wider box would make them
// overlap.
constexpr std::array<std::pair<const char*, Vec2>, 3> kShells{{
    {"choice/banana/props/shell_pink", {-0.7f, -2.35f}},
    {"choice/banana/props/shell_violet", {2.9f, -2.35f}},
    {"choice/banana/props/shell_coral", {6.5f, -2.35f}},
}};

void AddScenery(GameObject& world) {
    Drift(AddSprite(world, "kit/scenery/cloud1", {.at = {-1.5f, 3.2f}, .scale = 0.55f, .order = kClouds}).Object(),
          0.1f);
    Drift(AddSprite(world, "kit/scenery/cloud3", {.at = {7, 3.9f}, .scale = 0.8f, .order = kClouds}).Object(), 0.16f);
    Sway(AddSprite(world, "choice/banana/props/crab", {.at = {-2.9f, -4.35f}, .order = kPalm}).Object(),
         {.move = {0.45f, 0}, .turn = 4, .period = 5});
}

// The markers and the monkey hang under the question's own object, so a local position read from a
// marker fits the monkey without conversion.
void AddPalm(Question& question) {
    GameObject& place = question.Object();
    AddRig(place, "choice/banana/palm", {.at = kPalmAt, .order = kPalm}).Object().name = "Tree";
    question.startPosition = place.AddChild("Start", kPalmFoot);
    question.endPosition = place.AddChild("End", kPalmTop);
    question.animator =
        AddRig(place, "choice/banana/monkey", {.at = kPalmFoot, .scale = kMonkeyScale, .order = kMonkey});
}

// The text is set at kFontSize and then shrunk by 1.1 / 6.5, about 0.169, to an em of 1.1 units.
// With text, the picture moves 1.5 to the left to make room for it; otherwise it sits in the
// middle.
void AddRaft(GameObject& world, Question& question, bool withText) {
    constexpr float kEm = 1.1f;
    constexpr float kTextScale = kEm / Question::kFontSize;
    GameObject& raft = world.AddChild("Raft", kRaftAt);
    Sway(raft, {.move = {0, 0.04f}, .turn = 0.7f, .period = 5});
    AddSprite(raft, "choice/banana/props/raft", {.order = kRaft});
    question.questionImage =
        AddSprite(raft, "", {.at = {withText ? -1.5f : 0, 0}, .order = kSail, .fit = {2.2f, 2.2f}});
    // The frame is measured before scaling, hence the division: 2.9 / 0.169 is about 17.1, which
    // shrinks back to 2.9 on the raft.
    question.questionText = AddText(raft, "",
                                    {.at = {1.1f, 0},
                                     .frame = {{2.9f / kTextScale, 0}},
                                     .order = kSail,
                                     .style = {.fontSize = Question::kFontSize}});
    question.questionText->Object().localScale = {kTextScale, kTextScale};
    Choice::RepeatOnTap(raft, question, kSailSize, {2.95f, -1.05f}, kSail + 1);
}

}  // namespace

// The three components come first because the later steps fill their references. The question type
// is read before the raft and the shells are built, since their layout depends on it.
void Build(Scene& scene, const Settings& settings) {
    using enum QuestionType;
    GameStage stage(scene, settings, {.backdrop = "choice/banana/island", .music = "calypso"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& question = stage.AddManager<Question>("Question");
    auto& examples = stage.AddManager<Examples>("Examples");
    Choice::WireQuiz(stage, settings, game, question, examples);
    game.questionType = settings.Variant<QuestionType>({{"ALPHABET_IMAGE", ALPHABET_IMAGE},
                                                        {"IMAGE_ALPHABET", IMAGE_ALPHABET},
                                                        {"FIRST_BLANK_IMAGE_ALPHABET", FIRST_BLANK_IMAGE_ALPHABET}});
    game.roundStandard = settings.Choice<RoundStandard>(
        "roundStandard", {{"QUESTION", RoundStandard::QUESTION}, {"EXAMPLE", RoundStandard::EXAMPLE}});
    // One flag decides both the output type and the raft's layout, so the two agree.
    const bool withText = game.questionType == FIRST_BLANK_IMAGE_ALPHABET;
    game.questionOutputType = withText ? OutputType::IMAGE_TEXT : OutputType::IMAGE;

    AddScenery(stage.world);
    AddPalm(question);
    AddRaft(stage.world, question, withText);
    // The picture of a letter has wide margins of its own.
    const Vec2 pearlSize = game.questionType == ALPHABET_IMAGE ? Vec2{2, 2} : Vec2{2.5f, 2.5f};
    for (const auto& [picture, at] : kShells) {
        GameObject& shell = examples.Object().AddChild("Shell", at);
        AddSprite(shell, picture, {.order = kShell});
        examples.AddSlot(shell, AddWordCard(shell, {.at = {0, 0.2f}, .size = pearlSize, .order = kPearl}), kShellSize);
    }
    // Uses the animator that AddPalm sets, so it has to come after that call.
    Choice::PlayRigSounds(*question.animator, {"effects/slide", "effects/land", "effects/pedal", "effects/chomp"});
}

}  // namespace pemby::Banana
