// The slot machine's stage: the cabinet with its reels, lights and lever at an evening funfair, and its showman.

#include "games/quest/common/RoundSteppingStage.h"
#include "games/quest/jackpot/QuestManager.h"
#include "kit/widgets/Controls.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"

namespace pemby::_Game_Jackpot_Jackpot {
namespace {

/// The middle of the window, which is the origin of the cabinet's pictures.
constexpr Vec2 kCabinetAt{0.4f, -0.66f};
constexpr Vec2 kLeverAt{6.05f, -1.5f};
constexpr Vec2 kLeverHitSize{2.6f, 4.8f};
constexpr Vec2 kWheelAt{-7.2f, 1};
constexpr Vec2 kShowmanAt{-6.9f, -4.4f};

/// World units in one of a reel's: five letters fill the height of the window, each big enough for a finger.
constexpr float kReelScale = 1.78f;
// A letter cell is 0.89 * 1.78, about 1.58 units high, so the window is about 7.92. A change to
// the gap or the scale resizes the window and the blank marker together.
constexpr float kWindowHeight = 5 * RollControl::kLetterGap * kReelScale;
// World units, across the window.
constexpr float kPictureX = -3.15f;
constexpr float kPictureWidth = 3;
constexpr float kWordLeft = -1.4f;
constexpr float kWordWidth = 6.05f;
constexpr float kLetterWidth = 1.9f;

enum Order { kWheel = -20, kLever = -10, kCabinet = 0, kReels = 5, kShade = 10, kLights = 15, kFront = 20 };

Spelling SpellingOf(const Settings& settings) {
    using enum GameBlankState;
    // One table serves the middle and the last part because their enums number the cases alike.
    // The numbers are also the places in the array of `Spelling::InCaseOf`, so they must change
    // together.
    const auto letterCase = [&](std::string_view part) {
        return settings.Choice<int>(part, {{"lower", 1}, {"upper", 0}, {"stored", 2}});
    };
    return {
        settings.Choice<GameWordFirst>("first", {{"lower", GameWordFirst::ToLower}, {"upper", GameWordFirst::ToUpper}}),
        GameWordMiddle(letterCase("middle")), GameWordLast(letterCase("last")),
        settings.Choice<GameBlankState>("blank", {{"first", FRIST}, {"middle", MIDDLE}, {"last", LAST}}),
        settings.Flag("showLast", true)};
}

/// A reel of one letter is narrow, and the reel that may hold several gets the rest.
float WidthOf(ReelMode mode, const Spelling& spelling) {
    if (!spelling.Shows(mode)) return 0;
    const ReelMode wide = spelling.Shows(ReelMode::Middle) ? ReelMode::Middle : ReelMode::First;
    // The shown widths add up to 6.05. Three parts get 1.9, 2.25 and 1.9. Two parts get 1.9 and
    // 4.15, and when the last letter is the blank, the first reel is the wide one, because the
    // middle one is hidden.
    return mode != wide ? kLetterWidth : kWordWidth - kLetterWidth * (spelling.isLastWordShow ? 2 : 1);
}

/// `size` is in the reel's units. `align` draws a wide part toward the blank, so that the word reads as one.
Template CellOf(Vec2 size, Vec2 align, bool picture) {
    // Captures by value, because the reel keeps the template and can build cells after this call
    // has returned.
    return [=](GameObject& reel) -> GameObject& {
        GameObject& cell = reel.AddChild("Cell");
        auto& roll = cell.Add<Roll>();
        roll.background = AddImage(cell, "quest/jackpot/parts/tile", {.frame = {size - Vec2{0.08f, 0.04f}}});
        roll.card = AddWordCard(
            cell, {.at = {0, picture ? 0 : 0.04f}, .size = size - Vec2{0.24f, 0.24f}, .order = 1, .fontSize = 0.74f});
        roll.card->text->style.align = align;
        MakeTappable(cell, size, roll.Bind(&Roll::OnRollMouseDown));
        return cell;
    };
}

RollControl& AddReel(GameObject& cabinet, float x, float width, Template cell) {
    GameObject& window = cabinet.AddChild("Window", {x, 0});
    window.frame.size = {width, kWindowHeight};
    window.Add<SortingGroup>(kReels);
    window.Add<Clip>();
    // A part that the spelling hides has width 0. Its reel is still built, so that the quest has
    // all three to refer to, but its window is inactive.
    window.SetActive(width > 0);
    AddImage(window, "quest/jackpot/parts/drum", {.frame = Frame::Stretched(), .order = -1});
    GameObject& object = window.AddChild("Reel");
    // Only the reel is scaled, not the window, so the callers divide cell widths by `kReelScale`
    // beforehand: 3 / 1.78 is about 1.69, which comes out as 3 again.
    object.localScale = {kReelScale, kReelScale};
    auto& reel = object.Add<RollControl>();
    reel.objArea = std::move(cell);
    reel.rollSound = Clips::Get("quest/jackpot/effects/reel");
    return reel;
}

/// They fill a reel that holds only one cell.
void AddStars(GameObject& cabinet, float x) {
    for (const float y : {-2.4f, 2.4f}) {
        AddSprite(cabinet, "kit/ui/star",
                  {.at = {x, y}, .order = kShade, .color = Palette::kViolet.WithAlpha(0.35f), .fit = {0.9f, 0.9f}});
    }
}

void AddReels(GameObject& cabinet, QuestManager& quest, const Spelling& spelling, const Settings& settings) {
    quest.QuestControll = AddReel(cabinet, kPictureX, kPictureWidth,
                                  CellOf({kPictureWidth / kReelScale, RollControl::kPictureGap}, {}, true));
    AddSprite(cabinet, "quest/jackpot/parts/shade", {.at = {kPictureX, 0}, .order = kShade});

    // The left edge of the next reel. Each call of `addLetters` moves it on, so the calls must go
    // in reading order. With three parts the middles come to -0.45, 1.625 and 3.7.
    float left = kWordLeft;
    const auto addLetters = [&](ReelMode mode) -> RollControl& {
        const float width = WidthOf(mode, spelling);
        // Only the wide reel of a two-part word leans, and not when it is the blank itself. With
        // the first letter blank, the middle part is drawn left to meet it; with the last blank,
        // the first part is drawn right.
        const bool leans = !spelling.isLastWordShow && width > kLetterWidth && mode != spelling.BlankMode();
        const Vec2 align = !leans ? Anchor::kCentre : mode == ReelMode::First ? Anchor::kRight : Anchor::kLeft;
        RollControl& reel = AddReel(cabinet, left + width / 2, width,
                                    CellOf({width / kReelScale, RollControl::kLetterGap}, align, false));
        // Each of the three gets the letters, whichever is the blank, so an empty list stops the
        // build for every spelling.
        reel.alphabat = settings.List("letters");
        if (reel.alphabat.empty()) throw std::invalid_argument("the blank reel has no \"letters\"");
        if (width > 0 && mode != spelling.BlankMode()) AddStars(cabinet, left + width / 2);
        left += width;
        return reel;
    };
    quest.FirstControll = addLetters(ReelMode::First);
    quest.MiddleControll = addLetters(ReelMode::Middle);
    quest.LastControll = addLetters(ReelMode::Last);
}

/// It hides the letter that happens to stand in the blank, and keeps taps off it.
GameObject& AddBlankMarker(GameObject& cabinet, float width) {
    // As high as one cell, so that it covers a single letter and leaves the neighbours in view.
    const Vec2 size{width, RollControl::kLetterGap * kReelScale};
    GameObject& marker = AddPanel(cabinet, "Blank", {.size = size, .rim = Palette::kCoral, .order = kFront});
    AddImage(marker, "", {.frame = Frame::Stretched(), .raycastTarget = true});
    Sway(AddSprite(marker, "quest/jackpot/parts/blank").Object(), {.turn = 8, .swell = 0.08f, .period = 2});
    return marker;
}

void AddLever(GameObject& world, GameManager& game) {
    game._playAnimator = AddRig(world, "quest/jackpot/lever", {.at = kLeverAt, .order = kLever});
    MakeTappable(game._playAnimator->Object(), kLeverHitSize, game.Bind(&GameManager::OnGoBtnDown), {0.8f, 1.5f});
    game.leverHint = AddSprite(world, "kit/ui/finger",
                               {.at = kLeverAt + Vec2{1.05f, 2.7f}, .scale = 0.8f, .rotation = 25, .order = kFront})
                         .Object();
    Sway(*game.leverHint, {.move = {0, 0.22f}, .period = 1.2f});
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    // Along the bottom, the teacher's bar would cover the lowest letter.
    GameStage stage(scene, settings,
                    {.backdrop = "quest/jackpot/funfair", .music = "circus", .teacherLayout = TeacherLayout::Vertical});
    auto& game = stage.AddManager<GameManager>("GameManager");
    auto& quest = stage.AddManager<QuestManager>("QuestManager");
    Quest::WireRounds(stage, settings, game, quest);
    Quest::AddBlackScreen(stage, game);
    game.GCG = settings.Variant<GameCategory>(
        {{"Pic_To_Text", GameCategory::Pic_To_Text}, {"Sound_To_Text", GameCategory::Sound_To_Text}});
    // Must come before `AddReels` and `AddBlankMarker`, which get their widths and alignment from
    // it.
    game.spelling = SpellingOf(settings);
    game.btnEffect = Clips::Get("quest/jackpot/effects/lever");

    AddSprite(stage.world, "quest/jackpot/parts/stand", {.at = kWheelAt, .order = kWheel - 1});
    Spin(AddSprite(stage.world, "quest/jackpot/parts/wheel", {.at = kWheelAt, .order = kWheel}).Object(), -6);
    GameObject& cabinet =
        AddSprite(stage.world, "quest/jackpot/cabinet", {.at = kCabinetAt, .order = kCabinet}).Object();
    game._lightAnimator = AddRig(cabinet, "quest/jackpot/lights", {.order = kLights});
    AddReels(cabinet, quest, game.spelling, settings);
    // The blank reel is shown under every spelling, as `Shows` hides only a middle or last part
    // that is not the blank. The width is therefore 1.9, 2.25 or 4.15, but not 0.
    quest._BinArea = AddBlankMarker(cabinet, WidthOf(game.spelling.BlankMode(), game.spelling));
    AddLever(stage.world, game);
    game.showman = AddRig(stage.world, "quest/jackpot/showman", {.at = kShowmanAt, .scale = 0.85f, .order = kFront});
}

}  // namespace pemby::_Game_Jackpot_Jackpot
