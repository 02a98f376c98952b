// The library: Pemby in a window seat, and a bookcase whose two shelves hold the level's books.

#include "kit/widgets/Controls.h"
#include "kit/widgets/Effects.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/device/Device.h"
#include "platform/ui/ScrollView.h"
#include "shell/screens/LearnerScenes.h"
#include "shell/screens/books/BookSelectManager.h"
#include "shell/screens/buttons/BookStoreButton.h"
#include "shell/screens/common/Place.h"
#include "shell/services/NetController.h"
#include "shell/services/ServicePanels.h"

namespace pemby {
namespace {

// The inside of the bookcase in the backdrop. A book in the middle of its cell stands on the shelf.
constexpr Vec2 kShelvesAt{104, -4};
// Fits the grid: two rows of 238 make 476, and the width less the padding of 6 on each side, 960,
// holds six columns of 160.
constexpr Vec2 kShelvesSize{972, 476};
constexpr Vec2 kCell{160, 238};
// Smaller than the cell by 19 across and 50 in height, so a centred cover has 25 free below it. A
// change to either size moves the books off the painted shelf.
constexpr Vec2 kCover{141, 188};
/// Seconds between one book springing up and the next.
constexpr float kBookGap = 0.04f;

// Serves as the template `BookStoreBox`: `SetContent` has it run once for each product, with the
// grid's object as the parent.
GameObject& AddBook(GameObject& shelves) {
    BookStoreButton& book = AddBookStoreButton(shelves, kCover);
    // The delay grows with the number of children on the shelves, so the books spring up one after
    // another: at 10 children it is 0.4 seconds.
    Effects::PopIn(*book.bbtn, 1, kBookGap * float(shelves.ChildCount()));
    return book.Object();
}

/// More books than the shelves hold can be pushed along them.
GridLayout& AddShelves(GameObject& canvas) {
    // Clamped movement stops the row at its ends, without the give of the default.
    const ScrollView& view = AddScrollView(canvas, "Shelves",
                                           {.at = kShelvesAt,
                                            .frame = {kShelvesSize},
                                            .horizontal = true,
                                            .vertical = false,
                                            .movement = ScrollMovement::Clamped});
    // The grid sits on the content, whose frame is what scrolls.
    auto& grid = view.content->Add<GridLayout>();
    grid.cellSize = kCell;
    grid.padding = {.left = 6, .right = 6};
    // With two rows fixed, further books add columns to the right, the one direction in which the
    // view scrolls.
    grid.constraint = GridLayout::Constraint::FixedRowCount;
    grid.constraintCount = 2;
    // Widens the content with its columns; without it there would be nothing to scroll. Fifteen
    // books take 8 columns, 8 * 160 + 12 = 1292 before any spacing, which is 320 more than the
    // view shows.
    grid.fitWidth = true;
    return grid;
}

GameObject& AddServiceView(GameObject& canvas, BookSelectManager& manager) {
    GameObject& view = AddCover(canvas, Palette::kInk.WithAlpha(0.55f)).Object();
    GameObject& card = AddPanel(view, "Card", {.at = {0, -10}, .size = {860, 500}, .roundness = 1.4f});
    AddText(card, "서비스 안내", {.at = {0, 180}, .color = Palette::kCoral, .style = {.fontSize = 50}});
    AddText(card,
            "책을 고르면 이야기, 노래, 챈트와 파닉스 놀이가 열려요.\n\n"
            "다음에 앱을 켜면 마지막에 고른 책이 바로 열려요.\n\n"
            "학습 자료는 처음 실행할 때와 새로 바뀌었을 때 내려받고,\n"
            "영상은 인터넷으로 재생하니 Wi-Fi에서 이용해 주세요.",
            {.at = {0, 0}, .frame = {{760, 0}}, .style = {.fontSize = 29, .font = Font::Parent}});
    AddText(card, "Pemby Nook " + Device::Current().AppVersion(),
            {.at = {0, -190}, .color = Palette::kViolet, .style = {.fontSize = 28}});
    // The card reaches 430 and 250 from its centre, so the button's centre lies 25 inside the top
    // right corner.
    AddButton(card, "close", "kit/controls/close",
              {.at = {405, 225},
               .frame = {{kControlSize, kControlSize}},
               .onClick = manager.Bind(&BookSelectManager::BtnServiceClose)});
    view.SetActive(false);
    return view;
}

}  // namespace

// The manager is made early because the buttons bind to its methods. Its references are filled in
// below, and its `Start` relies on them: it hides `ServiceView` at once and then uses
// `chackManager`.
void BuildBookSelect(Scene& scene) {
    GameObject& canvas = AddPlace(scene, {.backdrop = "library", .music = "lullaby"}).Object();
    auto& manager = scene.Add("BookSelectManager").Add<BookSelectManager>();
    Sway(AddProp(canvas, "screens/props/lantern", {-470, 490}), {.turn = 2, .period = 5});
    AddCharacter(canvas, "pemby", {-520, -262}, 0.78f);
    // Centred over the shelves, whose top edge is at -4 + 238 = 234.
    AddText(canvas, fmt::format("Level {}", NetController::instance->LEVEL),
            {.at = {kShelvesAt.x, 292}, .color = Palette::kCoral, .style = {.fontSize = 50}});

    manager.glGroup = AddShelves(canvas);
    // Assigns the function itself, so no book exists until the list has been loaded.
    manager.BookStoreBox = AddBook;
    Button& service = AddControl(canvas, "gear", Anchor::kTopRight, manager.Bind(&BookSelectManager::BtnServiceClick));
    // Replaces the gear that the control was made with.
    service.image->sprite = Sprites::Get("screens/parts/info");
    // Added to the canvas after the shelves and the button, so that the open view covers them.
    manager.ServiceView = AddServiceView(canvas, manager);
    manager.chackManager = AddContentChack(scene.Root());
    manager.popManager = AddPopup(scene.Root());
}

}  // namespace pemby
