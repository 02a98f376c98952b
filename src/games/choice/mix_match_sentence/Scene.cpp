// The sentence game's stage: washing day in a garden by the sea, where a raccoon pegs words on the line.

#include "games/choice/common/CarouselStage.h"
#include "games/choice/mix_match_sentence/GameManeger.h"
#include "games/choice/mix_match_sentence/Sentence.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/DragHint.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Animator.h"

namespace pemby::MixMatchSentence {
namespace {

// Canvas units.
constexpr Vec2 kBlanksAt{90, -58};
constexpr Vec2 kItemsAt{90, -226};
constexpr Vec2 kSheetAt{90, 242};  ///< Where it hangs from.
// The smallest piece. Sentence::AddPiece widens it when the text and its two margins need more:
// with a margin of 22, a text up to 114 - 44 = 70 units wide keeps this width.
constexpr Vec2 kLeastPiece{114, 114};
constexpr float kRowWidth = 960;

std::string Prop(std::string_view name) {
    return fmt::format("choice/mix_match_sentence/props/{}", name);
}

// Sentence and Trigger rely on what is built here: Sentence::AddPiece looks for the Text among the
// children and fills in the word, and Trigger::OnCreate dereferences the collider. An item must
// therefore get its Trigger after this call.
GameObject& AddPiece(GameObject& row, const char* picture, Color cloth, Color ink) {
    GameObject& piece = AddImage(row, Prop(picture), {.frame = {kLeastPiece}, .color = cloth}).Object();
    AddText(piece, "", {.at = {0, 3}, .color = ink, .style = {.fontSize = 54}});
    piece.Add<BoxCollider>();
    Effects::PopIn(piece);
    return piece;
}

GameObject& AddBlank(GameObject& row) {
    GameObject& blank = AddPiece(row, "blank", Palette::kWhite, Palette::kWhite);
    AddImage(blank, Prop("peg"), {.at = {0, 4}, .frame = Frame::At(Anchor::kTop, {22, 52}), .order = 1});
    return blank;
}

GameObject& AddItem(GameObject& row) {
    constexpr std::array kCloths{Color::Hex(0xffe27f), Color::Hex(0xffc4dc), Color::Hex(0xbfe8ff), Color::Hex(0xffcba6),
                                 Color::Hex(0xdcd2ff)};
    // The count is taken before the new item joins the row, so neighbours differ in colour. In an
    // empty row the first item gets 0 % 5 = 0, and the sixth gets 5 % 5 = 0, the first cloth
    // again.
    GameObject& item = AddPiece(row, "cloth", kCloths[size_t(row.ChildCount()) % kCloths.size()], Palette::kInk);
    item.Get<Image>()->raycastTarget = true;
    item.Add<Rigidbody>();
    item.Add<Trigger>();
    return item;
}

GameObject& AddRow(GameObject& canvas, GameManeger& game, const char* name, Vec2 at) {
    GameObject& row = canvas.AddChild(name, at);
    auto& layout = row.Add<RowLayout>(14.0f);
    // The row's size follows its pieces, which MakeMixSentence needs when it compares that size
    // with rowWidth to shrink a long sentence.
    layout.fitWidth = layout.fitHeight = true;
    game.HLG.emplace_back(layout);
    return row;
}

void AddPicture(GameObject& canvas, GameManeger& game) {
    GameObject& hanger = canvas.AddChild("Quiz Image", kSheetAt);
    // The sway turns the hanger, and the sheet sits 100 units below it, so the sheet swings from
    // its hanging point instead of turning about its own middle.
    Sway(hanger, {.turn = 1.2f});
    Button& sheet = AddButton(hanger, "Btn", Prop("sheet"), {.at = {0, -100}, .frame = {{286, 240}}});
    sheet.onClick += sheet.Object().Add<MaterialBtn>().Bind(&MaterialBtn::ImageTouched);
    game.picture = AddImage(sheet.Object(), "", {.at = {0, -4}, .frame = {{172, 172}}, .preserveAspect = true});
    AddImage(sheet.Object(), "kit/controls/speaker", {.at = {128, -76}, .frame = {{68, 68}}, .raycastTarget = true});
    game.quizImege = hanger;
    hanger.SetActive(false);
}

// Finds the pair for the drag hint: the first empty blank for which an unplaced item has the same
// word. Words are compared, not objects, so in "the/cat/the" either "the" item serves the first
// blank. When no pair is left, the result is empty.
DragWay NextWord(GameObject& canvas) {
    for (const Blank* blank : canvas.AllInChildren<Blank>()) {
        for (const Trigger* item : canvas.AllInChildren<Trigger>()) {
            if (!blank->filled && item->isInOriginPos && item->piece == blank->piece)
                return {item->Object(), blank->Object()};
        }
    }
    return {};
}

void AddCast(GameStage& stage, GameManeger& game) {
    AddRig(stage.world, "choice/mix_match_sentence/breeze");
    Animator& raccoon =
        AddRig(stage.world, "choice/mix_match_sentence/raccoon", {.at = {-7.15f, -4.3f}, .scale = 0.85f, .order = 1});
    game.onMiss += Choice::Plays(raccoon, "droop");
    game.onComplete += Choice::Plays(raccoon, "cheer");
    // The picture is read when the event fires, as Build calls AddCast before AddPicture has set
    // it.
    game.onComplete += game.Bind([&game] { Effects::Sparkle(game.picture->Object(), {}, 2.8f); });
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/mix_match_sentence/garden", .music = "country"});
    auto& game = stage.AddManager<GameManeger>("GameManeger");
    game.isMaterial = settings.teacher;
    game.correctSound = stage.correctSounds;
    game.incorrectSound = stage.wrongSounds;
    game.count = stage.AddCount(game);
    AddCast(stage, game);

    GameObject& canvas = stage.AddGameCanvas();
    AddPicture(canvas, game);
    auto& sentence = game.Object().Add<Sentence>();
    sentence.textBlank = AddBlank;
    sentence.textItem = AddItem;
    sentence.answerTransform = AddRow(canvas, game, "Blanks", kBlanksAt);
    sentence.scrambleTransform = AddRow(canvas, game, "Words", kItemsAt);
    sentence.margin = 22;
    sentence.rowWidth = kRowWidth;

    game.hideBoard = AddCover(canvas, Palette::kClear).Object();
    AddRig(*game.hideBoard, "choice/mix_match_sentence/suds",
           {.at = {kItemsAt.x, 0}, .scale = kCanvasUnit, .order = 2});
    game.hideBoard->SetActive(false);
    // The hint gets a function and not a pair, since there are no pieces yet at this point and the
    // answer changes as they are placed.
    if (!settings.teacher) AddDragHint(canvas, [&canvas] { return NextWord(canvas); });
}

}  // namespace pemby::MixMatchSentence
