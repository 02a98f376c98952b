// The letter-block game's stage: a little dragon on a turret at dusk, and fireworks over a fairy-tale castle.

#include "games/choice/common/SpellingStage.h"
#include "games/choice/word_scramble/AlphabetController.h"
#include "games/choice/word_scramble/DragDropAlphabet.h"
#include "games/choice/word_scramble/GameManager.h"
#include "games/choice/word_scramble/MainImageController.h"
#include "games/choice/word_scramble/QuizManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "platform/ui/Shapes.h"

namespace pemby::WordScramble {
namespace {

using GameType = GameManager::GameType;

// Canvas units.
constexpr Vec2 kBlockSize{112, 114};
constexpr Vec2 kLetterRowAt{0, -228};
constexpr float kFontSize = 76;
/// The cards take swipes above the letter row.
constexpr Vec2 kCardSize{1280, 520};
// At y 100 and 520 high, the cards end at -160, just above the blocks, whose tops are at -228 + 57
// = -171.
constexpr Vec2 kCarouselAt{0, 100};
constexpr float kCardSpacing = 200;

// Gives the quiz panel and the practice cards the same look. `offset` makes up for a card that is
// off the canvas centre: one at y 100 passes -100, so its shield is at 28 in the card and at 128
// on the canvas, as in the quiz.
void AddShieldAndRibbon(Choice::SpellingCard& card, Vec2 offset) {
    Choice::DressCard(card, {.plate = "choice/word_scramble/props/shield",
                             .plateAt = offset + Vec2{0, 128},
                             .plateSize = {300, 270},
                             .pictureAt = {0, 8},
                             .pictureSize = 184,
                             .rowAt = offset + Vec2{0, -76},
                             .blank = {"choice/word_scramble/props/blank", {98, 100}, kFontSize}});
    GameObject& row = card.wordBlank->Object();
    // The ribbon is the image of the row itself, and the padding keeps the blanks away from its
    // ends.
    row.Add<Image>().sprite = Sprites::Get("choice/word_scramble/props/ribbon");
    row.Get<Layout>()->padding = {.left = 62, .right = 62, .top = 14, .bottom = 22};
}

// Makes the blocks of the letter row as well as those that start in a blank. A GridLayout on the
// parent tells the two apart.
GameObject& AddBlock(GameObject& parent) {
    constexpr std::array kColors{Color::Hex(0xffd968), Color::Hex(0xffb8d6), Color::Hex(0xa9e0ff), Color::Hex(0xb4eea0),
                                 Color::Hex(0xffbf94)};
    // In the row by its own place, and in a blank by that of the blank.
    const int place = parent.Get<GridLayout>() ? parent.ChildCount() : parent.SiblingIndex();
    // `place` is read before the child is added, so the first block of a row gets 0.
    auto& block = parent.AddChild("Block").Add<DragDropAlphabet>();
    Choice::DressBlock(block, {"choice/word_scramble/props/block", kBlockSize, kFontSize});
    // The five colours repeat: the block at place 5 looks like the one at 0.
    block.looks->Get<Image>()->color = kColors[size_t(place) % kColors.size()];
    block.blockIn = Clips::Get("effects/snap");
    return block.Object();
}

GameObject& AddLetterRow(GameObject& parent) {
    GameObject& row = parent.AddChild("Alphabet Row", kLetterRowAt);
    // SetGrid switches this component on and off, and AddBlock knows the row by it.
    auto& grid = row.Add<GridLayout>();
    grid.cellSize = kBlockSize;
    grid.constraint = GridLayout::Constraint::FixedRowCount;
    return row;
}

void AddQuiz(GameStage& stage, GameManager& game, const Settings& settings) {
    QuizManager& quiz = *game.quizManager;
    AddShieldAndRibbon(quiz, {});
    quiz.wordBlank->spacingColor = Color::Bytes(187, 189, 192, 85);
    quiz.wordBlank->traceOn = settings.Flag("trace", true);
    quiz.isMarerial = settings.teacher;
    quiz.count = stage.AddCount(quiz);
    // Stays off until StartRounds, which also gives it the number of rounds.
    quiz.count->Object().SetActive(false);
    // Bound for the quiz only: in practice the same castle plays its fireworks, but there is no
    // round to move on.
    quiz.castleAnimator->On("NextGame", quiz.Bind(&QuizManager::NextGame));
    Choice::Applaud(quiz, stage.correctSounds, *quiz.animator);
    // A child of the panel, so the blocks slide in and out with their word.
    game.alphabetController->blockParent = AddLetterRow(quiz.Object());
}

void AddCarousel(GameStage& stage, GameManager& game, UIManager& ui, GameObject& canvas) {
    QuizManager& quiz = *game.quizManager;
    // Practice has no rounds to start. The object is still needed for OnWrongLetter, which Drop
    // calls in every variant.
    quiz.SetEnabled(false);
    const auto addCard = [&](GameObject& row) -> GameObject& {
        auto& card = row.AddChild("item").Add<MainImageItem>();
        AddShieldAndRibbon(card, -kCarouselAt);
        Choice::Applaud(card, stage.correctSounds, *quiz.animator);
        card.onSolved += Choice::Plays(*quiz.castleAnimator, "firework");
        return card.Object();
    };
    // Setting this is what makes Land send its letters to the practice card.
    game.mainImageController =
        Choice::AddCarousel<MainImageController>(canvas, {.at = kCarouselAt,
                                                          .frame = {{0, kCardSize.y}, Anchor::kLeft, Anchor::kRight},
                                                          .cellSize = kCardSize,
                                                          .spacing = kCardSpacing,
                                                          .card = addCard});
    // On the canvas and not on a card, so a swipe leaves the row where it is.
    game.alphabetController->blockParent = AddLetterRow(canvas);
    game.wordListUI =
        Choice::AddSpellingStrip(canvas, *game.mainImageController, ui.Bind([&ui] { ui.ArrowButtonClick(true); }));
}

// Made for every variant, since practice borrows both animators and the answer to a wrong letter.
QuizManager& AddQuizManager(GameObject& world, GameObject& canvas) {
    auto& quiz = AddFrame(canvas, "Quiz", Frame::Stretched()).Add<QuizManager>();
    quiz.castleAnimator = AddRig(world, "choice/word_scramble/castle");
    quiz.castleAnimator->On("Beep", quiz.Bind(&QuizManager::Beep));
    quiz.animator = AddRig(world, "choice/word_scramble/dragon", {.at = {6.7f, 0.02f}, .scale = 0.8f, .order = 1});
    quiz.failClip = Clips::Get("effects/wrong_1");
    quiz.beepClip = Clips::Get("effects/firework");
    quiz.appearClip = Clips::Get("effects/magic");
    return quiz;
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/word_scramble/dusk", .music = "magic"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    // The choice of screen below depends on this, and so does what GameManager::OnCreate loads.
    game.gameType = settings.Variant<GameType>({{"ALL", GameType::ALL},
                                                {"RANDOM_ALL", GameType::RANDOM_ALL},
                                                {"INITIAL", GameType::INITIAL},
                                                {"RANDOM_3", GameType::RANDOM_3},
                                                {"ENDBLANK", GameType::ENDBLANK}});
    game.alphabetController = stage.AddManager<AlphabetController>("AlphabetController");
    game.alphabetController->blockPrefab = AddBlock;
    auto& ui = stage.AddManager<UIManager>("UIManager");
    GameObject& canvas = stage.AddGameCanvas();
    ui.canvasScalers = {canvas.Get<Canvas>()};
    ui.camera = stage.camera;
    game.quizManager = AddQuizManager(stage.world, canvas);

    const bool practice = game.gameType == GameType::ALL;
    practice ? AddCarousel(stage, game, ui, canvas) : AddQuiz(stage, game, settings);
    if (settings.teacher) return;
    // The refresh handler acts in these two variants only. It plays a button sound of its own, so
    // the control's press sound is cleared.
    if (practice || game.gameType == GameType::RANDOM_ALL)
        AddControl(canvas, "Replay", Anchor::kBottomLeft, ui.Bind(&UIManager::OnClickRefreshButton)).pressSound.clear();
    // The hint outlives this function, so `practice` is copied. The word row is looked up at each
    // call, because the card in the middle changes as the carousel turns.
    AddDragHint(canvas, [&game, practice] {
        const auto& row = practice ? game.mainImageController->nowWordItem().wordBlank : game.quizManager->wordBlank;
        return Choice::NextLetter(*game.alphabetController->blockParent, *row);
    });
}

}  // namespace pemby::WordScramble
