// The spelling card's stage: a honeycomb keyboard under a blossoming bough, and a bee who watches from her hive.

#include "games/choice/common/SpellingStage.h"
#include "games/choice/fill_in_the_blanks/GameManager.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "platform/core/Strings.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Shapes.h"

namespace pemby::FillInTheBlanks {
namespace {

/// The rows interlock like the cells of a comb.
constexpr std::array kKeyRows{"abcdefghi", "jklmnopq", "rstuvwxyz"};

// Canvas units.
constexpr Vec2 kKeyboardAt{0, -212};
constexpr Vec2 kKeyPitch{100, 82};
// Against the pitch, a cell is 2 narrower than its column and 106 - 82 = 24 taller than its row,
// which is how far neighbouring rows reach into each other.
constexpr Vec2 kCellSize{98, 106};
/// The cards take swipes above the keyboard.
constexpr Vec2 kCardSize{1280, 430};
// The cards' lower edge is at 145 - 430 / 2 = -70. The top row of keys ends its hit area at -212 +
// 82 + 41 = -89, so a swipe and the dragging of a key start in separate places.
constexpr Vec2 kCarouselAt{0, 145};
constexpr float kCardSpacing = 200;

std::string Prop(std::string_view name) {
    return fmt::format("choice/fill_in_the_blanks/props/{}", name);
}

// Serves as the keyboard's block prefab, so a key and the copy that is dragged off it are built
// alike.
GameObject& AddKey(GameObject& parent) {
    auto& key = parent.AddChild("Key").Add<DragDropAlphabet>();
    Choice::DressBlock(key, {Prop("block"), kKeyPitch, 60});
    // The points of a cell reach into the rows above and below, but its hit area does not.
    key.looks->frame.size = kCellSize - kKeyPitch;
    return key.Object();
}

AlphabetController& AddKeyboard(GameObject& canvas) {
    GameObject& keys = canvas.AddChild("Alphabet Keys", kKeyboardAt);
    auto& keyboard = keys.Add<AlphabetController>();
    // Must be set before the first MakeBlock below.
    keyboard.blockPrefab = AddKey;
    for (size_t row = 0; row < kKeyRows.size(); ++row) {
        const std::vector<std::string> letters = Letters(kKeyRows[row]);
        for (size_t i = 0; i < letters.size(); ++i) {
            // Centres each row: nine letters take columns -4 to 4, and eight take -3.5 to 3.5,
            // which moves the middle row by half a key. Rows run from 1 down to -1, so "a" lands
            // at {-400, 82} and "j" at {-350, 0}.
            const Vec2 cell{float(i) - float(letters.size() - 1) / 2, 1 - float(row)};
            keyboard.MakeBlock(keys, letters[i]).Object().localPosition = cell * kKeyPitch;
        }
    }
    return keyboard;
}

void AddButtons(GameObject& canvas, AlphabetController& keyboard, UIManager& ui) {
    GameObject& buttons = AddFrame(canvas, "Buttons", Frame::Stretched());
    auto& navigation = buttons.Add<NavigationButtonManager>();
    keyboard.navigationButtonManager = navigation;
    keyboard.upperBtnImage = Sprites::Get(Prop("Upper"));
    keyboard.lowerBtnImage = Sprites::Get(Prop("Lower"));
    // Pictures and handlers pair up by place. The case button begins with the "Upper" picture
    // because the keyboard's isUpper begins as true.
    navigation.AddButtonArray(
        {keyboard.upperBtnImage, Sprites::Get("kit/controls/Replay")},
        {keyboard.Bind(&AlphabetController::UpperKeyClick), ui.Bind(&UIManager::OnClickRefreshButton)});
    // UpperKeyClick and OnClickRefreshButton play the button sound themselves, so both buttons
    // lose their own, or one press would sound twice.
    AddButton(buttons, "Case", "", {.at = {-568, -160}, .frame = {{kControlSize, kControlSize}}}).pressSound.clear();
    AddControl(buttons, "Replay", Anchor::kBottomLeft, nullptr).pressSound.clear();
}

GameObject& AddCard(GameObject& row, SoundEffect& jingles, Animator& bee) {
    auto& card = row.AddChild("item").Add<MainImageItem>();
    // The blank's factor of 1.3 equals kLetterScale, at which a letter is set down, so both come
    // to 127.4 by 137.8. Change the two together.
    Choice::DressCard(card, {.plate = "choice/fill_in_the_blanks/props/daisy",
                             .plateAt = {0, 76},
                             .plateSize = {276, 276},
                             .pictureSize = 162,
                             .rowAt = {0, -136},
                             .blank = {Prop("blank"), kCellSize * 1.3f}});
    Choice::Applaud(card, jingles, bee);
    // Raised as soon as a full row proves wrong, while its letters still lie there until the
    // delayed RefreshBlank.
    card.onMisspelled += Choice::Plays(bee, "droop");
    // The letters are children of their blanks and shake along with them.
    card.onMisspelled += card.Bind([&card] {
        for (const Ref<GameObject>& blank : card.wordBlank->wordBlock) Effects::Wiggle(*blank);
    });
    return card.Object();
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/fill_in_the_blanks/orchard", .music = "meadow"});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& ui = stage.AddManager<UIManager>("UIManager");
    AddRig(stage.world, "choice/fill_in_the_blanks/hive", {.at = {-5.6f, 4.3f}});
    Animator& bee = AddRig(stage.world, "choice/fill_in_the_blanks/bee", {.at = {5.8f, -0.98f}, .scale = 0.8f});

    GameObject& canvas = stage.AddGameCanvas();
    // The card builder holds the local `stage` by reference, so it can be called only while Build
    // runs.
    auto& carousel = Choice::AddCarousel<MainImageController>(
        canvas, {.at = kCarouselAt,
                 .frame = {{0, kCardSize.y}, Anchor::kLeft, Anchor::kRight},
                 .cellSize = kCardSize,
                 .spacing = kCardSpacing,
                 .card = [&](GameObject& row) -> GameObject& { return AddCard(row, stage.correctSounds, bee); }});
    AlphabetController& keyboard = AddKeyboard(canvas);
    // Keys, cards and buttons reach one another through these references, so they must be filled
    // before the first input.
    game.mainImageController = carousel;
    game.alphabetController = keyboard;
    game.wordListUI = Choice::AddSpellingStrip(canvas, carousel, ui.Bind([&ui] { ui.ArrowButtonClick(true); }));
    AddButtons(canvas, keyboard, ui);
    // Looks up the centre card on each call, so the hint follows the carousel.
    AddDragHint(canvas, [&keyboard, &carousel] {
        return Choice::NextLetter(keyboard.Object(), *carousel.nowWordItem().wordBlank);
    });
}

}  // namespace pemby::FillInTheBlanks
