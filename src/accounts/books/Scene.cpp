// The book shop: two shelves under an awning in the colour of the child's level.
#include "accounts/AccountScenes.h"
#include "accounts/books/BookStoreManager.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabStop.h"
#include "shell/screens/buttons/BookStoreButton.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/Place.h"
#include "shell/screens/tabs/ChildTopBar.h"

namespace pemby::PembyNook {
namespace {

// The shelves of the backdrop. A book in the middle of its cell stands on one, with its name on the board.
constexpr Vec2 kShelvesAt{0, -64};
// Six columns of 188 by two rows of 268 give a window of 1128 by 536. A change here must still
// match the shelves painted on the backdrop.
constexpr Vec2 kCell{188, 268};
constexpr Vec2 kCover{129, 172};
constexpr int kColumns = 6;

// The template for one cell. It sets only what all books share; `SetContent` puts in the product
// and the click handler.
GameObject& AddBook(GameObject& shelves) {
    BookStoreButton& book = AddBookStoreButton(shelves, kCover);
    // Names come from the product data, so markup in them is shown as plain text.
    book.txtName->style = {.fontSize = 18, .richText = false};
    // Leaves 10 on either side of the name: 188 - 20 = 168.
    book.txtName->Object().frame.size.x = kCell.x - 20;
    book.txtName->Object().localPosition.y = -28;
    book.bbtn->Add<TabStop>();
    return book.Object();
}

GridLayout& AddShelves(GameObject& canvas) {
    const ScrollViewDef window{
        .at = kShelvesAt, .frame = {{kCell.x * kColumns, kCell.y * 2}}, .movement = ScrollMovement::Clamped};
    auto& grid = AddScrollView(canvas, "Shelves", window).content->Add<GridLayout>();
    grid.cellSize = kCell;
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = kColumns;
    grid.alignment = Anchor::kTop;
    // Twelve books fill the window. A thirteenth begins a third row, for which the content has to
    // grow.
    grid.fitHeight = true;
    return grid;
}

// The card starts switched off. `Explain` fills in the reason and shows it, and `LoadProducts`
// hides it again.
void AddExplanation(GameObject& canvas, BookStoreManager& manager) {
    GameObject& card = AddCard(canvas, "Popup", {0, -60}, {720, 300}, Palette::kSun);
    AddCharacter(card, "pemby", {-230, -112}, 0.66f, "question");
    manager.Popup = card;
    card.SetActive(false);
    manager.txtReason =
        AddCopy(card, "", {.at = {105, 30}, .size = {430, 130}, .fontSize = 28, .align = Anchor::kCentre});
    // Retrying goes to `LoadProducts` and not `Start`, because the level and backdrop are settled
    // by the time the button is offered.
    const Function retry = manager.Bind(&BookStoreManager::LoadProducts);
    manager.btnRetry =
        AddAction(card, "다시 불러오기", {.at = {105, -78}, .size = {280, 64}, .onClick = retry}).Object();
}

}  // namespace

void BuildBookStore(Scene& scene) {
    GameObject& canvas = AddParentPlace(scene, "shop_1");
    auto& manager = scene.Add("BookStoreManager").Add<BookStoreManager>();
    // Looked up before the shelves, the card and the top bar are added, so it can only find a
    // sprite of the place itself.
    manager.bgImg = canvas.GetInChildren<SpriteRenderer>();
    for (size_t i = 0; i < manager.bgImgs.size(); ++i) {
        // Index 0 holds "shop_1", which is why `Start` looks up level - 1.
        manager.bgImgs[i] = Sprites::Get(fmt::format("accounts/shop_{}", i + 1));
    }
    manager.gridLayoutGroup = AddShelves(canvas);
    manager.BookStoreBox = AddBook;
    AddExplanation(canvas, manager);
    // Tells the top bar of a chosen book and also of one that is put back after a failure.
    manager.bookChanged += AddChildTopBar(canvas, Tab::BookStore).Bind(&TopBarABManager::TopBarDataChange);
    manager.popupManager = AddPopup(scene.Root());
}

}  // namespace pemby::PembyNook
