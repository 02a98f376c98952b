// The basic viewer's stage: easels on wheels roll through a sunny classroom, between a teacher and her pupil.

#include "games/choice/common/CarouselStage.h"
#include "games/choice/flashcard_basic/GameManager.h"
#include "games/choice/flashcard_basic/MainImageController.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/Controls.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"

namespace pemby::FlashcardBasic {
namespace {

/// Canvas units. A cell and its spacing make the same step in both.
struct RowLook {
    float y;
    Vec2 cellSize;
    float spacing;
};
// The steps are 950 + 200 = 1150 and 800 + 350 = 1150, so opening or closing the word list leaves
// the distance between neighbouring pages as it was. Change a width only together with its
// spacing.
constexpr RowLook kAlone{0, {950, 600}, 200};
constexpr RowLook kAboveStrip{70, {800, 500}, 350};

constexpr Vec2 kSheetAt{0, 52};
constexpr Vec2 kSheetSize{580, 460};

// Builds one page of the carousel. The sheet is a button that fills most of the easel, and a press
// on it runs the card's own `OnClickMainItem` and starts the teacher's "question" animation.
// Images and text are made empty here, and the refs stored in `item` are how they get their
// content later.
GameObject& AddEasel(GameObject& row, Animator& teacher) {
    GameObject& card = row.AddChild("item");
    auto& item = card.Add<MainImageItem>();
    GameObject& face = Choice::AddCardFace(card, kAlone.cellSize.y);
    AddSprite(face, "choice/flashcard_basic/easel", {.scale = kCanvasUnit});

    Button& sheet = AddButton(face, "Sheet", "", {.at = kSheetAt, .frame = {kSheetSize}});
    sheet.onClick += item.Bind(&MainImageItem::OnClickMainItem);
    sheet.onClick += Choice::Plays(teacher, "question");
    item.wordImage = AddImage(sheet.Object(), "", {.frame = {{370, 370}}, .preserveAspect = true});
    // Smaller than the picture page's image and raised by 72, which leaves the lower part of the
    // sheet to the word. The word hangs from this image, so its -196 comes to 72 - 196 = -124 from
    // the middle of the sheet.
    item.wordTextImage = AddImage(sheet.Object(), "", {.at = {0, 72}, .frame = {{240, 240}}, .preserveAspect = true});
    item.wordText =
        AddText(item.wordTextImage->Object(), "", {.at = {0, -196}, .frame = {{480, 0}}, .style = {.fontSize = 124}});
    Choice::AddListenSign(sheet.Object(), {-218, 158});
    return card;
}

// Writes whole values from one of the two looks instead of adding or subtracting a difference, so
// repeated toggles cannot drift.
void MakeRoomForStrip(MainImageController& carousel, bool open) {
    const RowLook& look = open ? kAboveStrip : kAlone;
    carousel.Object().localPosition.y = look.y;
    carousel.mainContentLayout->cellSize = look.cellSize;
    carousel.mainContentLayout->spacing.x = look.spacing;
}

}  // namespace

void Build(Scene& scene, const Settings& settings) {
    GameStage stage(scene, settings, {.backdrop = "choice/flashcard_basic/classroom", .music = "menu"});
    stage.AddManager<GameManager>("GameManager");
    AddRig(stage.world, "choice/flashcard_basic/mobile");
    // Both rigs are made before the carousel, because its card maker and the page handler refer to
    // them.
    Animator& teacher = AddRig(stage.world, "choice/flashcard_basic/giraffe", {.at = {-5.85f, -4.5f}, .scale = 0.95f});
    Animator& pupil = AddRig(stage.world, "characters/chick", {.at = {5.7f, -4.4f}, .scale = 0.72f, .flipX = true});

    GameObject& canvas = stage.AddGameCanvas();
    auto& carousel = Choice::AddCarousel<MainImageController>(
        canvas, {.cellSize = kAlone.cellSize, .spacing = kAlone.spacing, .card = [&](GameObject& row) -> GameObject& {
                     return AddEasel(row, teacher);
                 }});
    // The buttons below start the same jump on a press, so the pupil also answers a press that
    // changes no page.
    Choice::PageChanged(carousel) += pupil.Bind([&pupil](MoveDirection) { pupil.Play("jump"); });
    carousel.Prev = AddControl(canvas, "Prev", Anchor::kLeft, carousel.Bind(&MainImageController::OnClickPrev));
    carousel.Next = AddControl(canvas, "Next", Anchor::kRight, carousel.Bind(&MainImageController::OnClickNext));
    // Must follow the two assignments: the list copies the refs, and the loop goes straight
    // through them.
    for (const Ref<Button>& button : {carousel.Prev, carousel.Next}) {
        button->pressSound = "effects/page";
        button->onClick += Choice::Plays(pupil, "jump");
    }
    Choice::AddWordList(canvas, carousel).onToggle +=
        carousel.Bind([&carousel](bool open) { MakeRoomForStrip(carousel, open); });
    Choice::AddGestureHint(canvas, Choice::Gesture::Tap, {170, -60});
}

}  // namespace pemby::FlashcardBasic
