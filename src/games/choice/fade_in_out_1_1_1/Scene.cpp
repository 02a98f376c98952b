// The gallery's stage: a panda at her easel, and two rows of gilt frames whose curtains roll up.

#include "games/choice/common/FadingStage.h"
#include "games/choice/fade_in_out_1_1_1/Examples.h"

namespace pemby::FadeInOut_1_1_1 {
namespace {

constexpr Vec2 kPainterAt{-6.05f, -4.3f};
constexpr Vec2 kCanvasAt{-3.3f, 0.6f};
// Frames stand 2.85 apart and are 2.7 wide, which leaves 0.15 between them; the rows are 2.8 apart
// for a height of 2.6, which leaves 0.2.
constexpr std::array kFrameXs{0.4f, 3.25f, 6.1f};
constexpr float kFirstRowY = 1.25f;
constexpr float kSecondRowY = -1.55f;
constexpr Vec2 kFrameSize{2.7f, 2.6f};
/// From the middle of a frame to the rod from which its curtain hangs.
constexpr Vec2 kCurtainRod{0, 1.08f};

// The last four count up from 70, from back to front: the curtain covers the example, and the gilt
// edge covers the curtain.
enum Order { kMobile = -10, kEasel = 0, kPainter = 60, kMount = 70, kExample, kCurtain, kGilt };

// The game type does not imply the media: the question and both steps each name their own, and
// Examples looks at type and media separately.
void ApplySettings(GameManager& game, Question& question, const Settings& settings) {
    using enum GameType;
    using enum ContentsType;
    game.gameType = settings.Variant<GameType>({{"IMAGE_SPELLING_WORD", IMAGE_SPELLING_WORD},
                                                {"IMAGE_PARTIMAGE_PARTIMAGE", IMAGE_PARTIMAGE_PARTIMAGE},
                                                {"IMAGE_PARTWORD_PARTWORD", IMAGE_PARTWORD_PARTWORD},
                                                {"LETTER_IMAGE_WORD", LETTER_IMAGE_WORD}});
    const Settings::Names<ContentsType> media{{"IMAGE", IMAGE}, {"TEXT", TEXT}, {"SOUND", SOUND}};
    game.questionOutputType = settings.Choice("question", media);
    game.example1OutputType = settings.Choice("first", media);
    game.example2OutputType = settings.Choice("second", media);
    question.intro = settings.Flag("intro");
}

// Builds one row of frames and registers each as a slot. Examples::Init takes the row's child
// count as its number of slots, so nothing but frames may be added directly to the row.
GameObject& AddRow(GameObject& room, std::string name, float y, Examples& examples) {
    GameObject& row = room.AddChild(std::move(name), {0, y});
    for (const float x : kFrameXs) {
        GameObject& slot = row.AddChild("Frame", {x, 0});
        // One mount is stored for each AddSlot below, in the same order, because Examples looks up
        // frames by slot number.
        examples.frames.emplace_back(AddSprite(slot, "choice/fade_in_out_1_1_1/frame/mount", {.order = kMount}));
        WordCard& card = AddWordCard(slot, {.size = {1.95f, 1.9f}, .order = kExample, .fontSize = 1});
        // Placed at the rod, so that shrinking its height rolls it up towards the top. The height
        // is 1 - shown: with a quarter of the example shown it is 0.75, and fully shown it is 0.
        // The callback keeps its own reference, as it outlives the loop.
        const Ref<GameObject> curtain =
            AddSprite(slot, "choice/fade_in_out_1_1_1/frame/curtain", {.at = kCurtainRod, .order = kCurtain}).Object();
        Choice::FollowFade(card, [curtain](float shown) { curtain->localScale.y = 1 - shown; });
        AddSprite(slot, "choice/fade_in_out_1_1_1/frame/gilt", {.order = kGilt});
        examples.AddSlot(slot, card, kFrameSize);
    }
    return row;
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(
        scene, settings,
        {.backdrop = "choice/fade_in_out_1_1_1/gallery", .music = "sea", .cameraSize = GameManager::kWideOrth});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& question = stage.AddManager<Question>("Question");
    auto& examples = stage.AddManager<Examples>("Examples");
    Choice::WireQuiz(stage, settings, game, question, examples);
    ApplySettings(game, question, settings);
    // PassSecondStep shows the question again through this reference, so it must be set before
    // play.
    examples.question = question;

    GameObject& room = Choice::AddZoomedRoom(stage, game);
    AddRig(room, "choice/fade_in_out_1_1_1/mobile", {.order = kMobile});
    GameObject& canvas = room.AddChild("Canvas", kCanvasAt);
    AddSprite(canvas, "choice/fade_in_out_1_1_1/easel", {.order = kEasel});
    Choice::ShowQuestionOn(canvas, question, {2.8f, 2.8f}, {1.45f, -1.65f});
    Choice::CastQuestioner(
        AddRig(room, "choice/fade_in_out_1_1_1/painter", {.at = kPainterAt, .scale = 0.92f, .order = kPainter}), game);
    // The first row has to be added first: slots are numbered in the order they are added, and
    // StepOf takes the lowest numbers for the first step. Swapping these two lines would match the
    // frames with the wrong row's words.
    game.example1Object = AddRow(room, "FirstStep", kFirstRowY, examples);
    game.example2Object = AddRow(room, "SecondStep", kSecondRowY, examples);
}

}  // namespace pemby::FadeInOut_1_1_1
