// The parent page: the latest notice, the children's cards and a row of further screens, in a quiet study.
#include "accounts/AccountScenes.h"
#include "accounts/parent/ChildBox.h"
#include "accounts/parent/ParentManager.h"
#include "accounts/topbar/PTopBarManager.h"
#include "platform/ui/ScrollView.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/Place.h"
#include "shell/services/ServicePanels.h"

namespace pemby::PembyNook {
namespace {

constexpr float kPageWidth = 1200;
// Also the cell size of the grid, so that plates and cells stay equal.
constexpr Vec2 kChildCard{214, 240};
constexpr Color kCardTint = Color::Hex(0xf4f0ff);
// Must not exceed the size of `ChildBox::icons`, which is 4: AddChildCard fills it through `at`,
// which throws beyond the end.
constexpr int kLevels = 4;
/// In front of the top bar.
constexpr int kCheckVeilOrder = 200;

GameObject& AddPlate(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color) {
    constexpr float kRadius = 22;
    GameObject& plate = AddFrame(parent, name, {size}, at);
    AddRounded(plate, "Plate", kRadius, {.frame = Frame::Stretched(), .color = color});
    return plate;
}

Text& AddCentred(GameObject& parent, std::string text, float y, float fontSize, Color color = Palette::kInk) {
    const Vec2 size{parent.Size().x - 20, fontSize * 1.5f};
    return AddCopy(parent, std::move(text),
                   {.at = {0, y}, .size = size, .fontSize = fontSize, .color = color, .align = Anchor::kCentre});
}

// Gives the bare name that AddIcon takes. Sprites::Get needs the folder in front of it.
std::string LevelIcon(int level) {
    return fmt::format("level_{}", level);
}

// The template for a child's card. Its texts stay empty until SetChuildData has run on the copy.
GameObject& AddChildCard(GameObject& group) {
    GameObject& card = AddPlate(group, "ChildBox", {}, kChildCard, kCardTint);
    auto& box = card.Add<ChildBox>();
    // This picture remains if the child's level matches none of the icons.
    box.imgIcon = AddIcon(card, "child", {0, 56}, 104);
    for (int level = 1; level <= kLevels; ++level) {
        box.icons.at(size_t(level - 1)) = Sprites::Get("accounts/icons/" + LevelIcon(level));
    }
    box.txtName = AddCentred(card, "", -18, 27);
    box.txtLevel = AddCentred(card, "", -52, 20, Tone::kSecond);

    // `left` is the left edge of the icon, and the text starts 28 further on. For the cake, -96
    // puts the icon at -96 to -72 and the 86 wide text at -68 to 18, just short of the candy at
    // 22.
    const auto addFact = [&card](const char* icon, float left, float width) -> Text& {
        constexpr float kY = -90;
        AddIcon(card, icon, {left + 12, kY}, 24);
        const Vec2 at{left + 28 + width / 2, kY};
        return AddCopy(card, "", {.at = at, .size = {width, 22}, .fontSize = 15, .color = Tone::kQuiet});
    };
    box.txtBuethday = addFact("cake", -96, 86);
    box.txtCandy = addFact("candy", 22, 48);

    const ImageDef ring{.frame = Frame::Stretched(), .color = Palette::kLeaf, .borderScale = 0.8f};
    box.chosenMark = AddImage(card, "kit/ui/frame", ring).Object();
    // A child of the ring, so that switching `chosenMark` shows or hides both together.
    AddImage(*box.chosenMark, "kit/controls/ok", {.at = {74, 87}, .frame = {{48, 48}}});
    MakePressable(card);
    return card;
}

GameObject& AddAddCard(GameObject& group) {
    GameObject& card = AddPlate(group, "ChildAddBox", {}, kChildCard, Color::Hex(0xfff3d1));
    AddIcon(card, "plus", {0, 30}, 96);
    AddCentred(card, "자녀 추가", -52, 25);
    // Pressable without an action here: ChildList_DataLoadComp attaches it to the instance.
    MakePressable(card);
    return card;
}

void AddNoticeStrip(GameObject& page, ParentManager& manager) {
    GameObject& strip = AddCard(page, "Notice", {0, 262}, {kPageWidth, 60});
    AddIcon(strip, "notice", {-556, 0}, 42);
    AddCopy(strip, "공지사항", {.at = {-470, 0}, .size = {100, 32}, .color = Tone::kMain});
    manager.txtNoticeTitle = AddCopy(strip, "새로운 소식이 없어요.", {.at = {50, 0}, .size = {920, 32}});
    AddIcon(strip, "arrow", {560, 0}, 32);
    MakePressable(strip, manager.Bind(&ParentManager::EventViewClick));
}

void AddChildren(GameObject& page, ParentManager& manager, PTopBarManager& bar) {
    constexpr float kHeadY = 134;
    GameObject& panel = AddCard(page, "Children", {0, 42}, {kPageWidth, 348});
    AddText(panel, "우리 아이", {.at = {-500, kHeadY}, .style = {.fontSize = 34}});
    manager.txtStatus = AddCopy(panel, "", {.at = {-60, kHeadY}, .size = {700, 32}, .color = Tone::kQuiet});
    // Both buttons sit in the same spot and start off. ShowSelection turns on the first when the
    // lessons are there, and a failed child list turns on the second.
    const auto addStep = [&panel](const char* label, Function onClick) -> GameObject& {
        const ActionDef def{.at = {462, kHeadY - 6}, .size = {220, 52}, .onClick = std::move(onClick)};
        GameObject& button = AddAction(panel, label, def).Object();
        button.SetActive(false);
        return button;
    };
    manager.btnLearn = addStep("학습하러 가기", bar.Bind(&PTopBarManager::PrevScene));
    manager.btnRetry = addStep("다시 불러오기", manager.Bind(&ParentManager::ChildListSet));

    // The window ends at 414, which leaves the right of the panel to the button and the character.
    // Four cards with their gaps and padding take 922 of the 996, five take 1150, so scrolling
    // starts with the fifth, the add card included.
    const ScrollViewDef window{
        .at = {-84, -34}, .frame = {{996, 264}}, .horizontal = true, .vertical = false, .bars = true};
    auto& grid = AddScrollView(panel, "Cards", window).content->Add<GridLayout>();
    grid.cellSize = kChildCard;
    grid.spacing = {14, 0};
    grid.padding = {.left = 12, .right = 12};
    // One row that widens with its cards, to match a window that scrolls sideways.
    grid.constraint = GridLayout::Constraint::FixedRowCount;
    grid.fitWidth = true;
    manager.ChildGroup = grid;
    manager.ChildBox = AddChildCard;
    manager.ChildAddBox = AddAddCard;
    AddCharacter(panel, "pemby", {500, -142}, 0.58f);
}

// The label also names the tile's object. With the curriculum panel, the two tiles fill the page's
// width: -600 to -396, -380 to -176 and -160 to 600, with gaps of 16.
void AddTile(GameObject& page, float x, const char* icon, const char* label, Function onClick) {
    GameObject& tile = AddCard(page, label, {x, -220}, {204, 144});
    AddIcon(tile, icon, {0, 20}, 78);
    AddCentred(tile, label, -42, 23);
    MakePressable(tile, std::move(onClick));
}

void AddCurriculumLinks(GameObject& page, ParentManager& manager) {
    GameObject& panel = AddCard(page, "Curriculum", {220, -220}, {760, 144});
    AddText(panel, "레벨별\n커리큘럼", {.at = {-296, 0}, .style = {.fontSize = 30}});
    for (int level = 1; level <= kLevels; ++level) {
        // Steps of 146 leave 12 between plates of 134. Level 1 is centred at -144 and level 4 at
        // 294, whose right edge, 361, stays inside the panel's 380.
        GameObject& link = AddPlate(panel, "Level", {float(level) * 146 - 290, 0}, {134, 112}, kCardTint);
        AddIcon(link, LevelIcon(level), {0, 16}, 66);
        AddCentred(link, fmt::format("레벨 {}", level), -35, 20);
        // `level` is captured by value, because the loop's variable is gone by the time the link
        // is pressed.
        MakePressable(link, manager.Bind([&manager, level] { manager.CCLClick(level); }));
    }
}

}  // namespace

void BuildParentPage(Scene& scene) {
    GameObject& canvas = AddParentPlace(scene, "study");
    auto& manager = scene.Add("ParentManager").Add<ParentManager>();
    // Built before the page's contents, because the learn button is bound to the bar, and the
    // manager borrows the bar's pop-ups below.
    PTopBarManager& bar = AddParentTopBar(canvas, "부모님 페이지");

    // Moved down by half the bar's height, which centres the page in the space below the bar.
    GameObject& page = canvas.AddChild("Page", {0, -kParentBarHeight / 2});
    AddNoticeStrip(page, manager);
    AddChildren(page, manager, bar);
    AddTile(page, -498, "books", "책 고르기", manager.Bind(&ParentManager::OderListClick));
    AddTile(page, -278, "guide", "이용 가이드", manager.Bind(&ParentManager::GuideViewClick));
    AddCurriculumLinks(page, manager);

    manager.AddChildForm(canvas, manager.Bind(&ParentManager::AddChild), manager.Bind(&ParentManager::ChildAddClose));
    manager.EventPopup = AddNoticeList(canvas);
    // Its order puts it above the top bar as well, so the bar is covered while lessons load.
    // Bb_MyOnClick switches it on and EndSelection off.
    Image& veil = AddCover(canvas, Palette::kInk.WithAlpha(0.12f));
    veil.sortingOrder = kCheckVeilOrder;
    manager.ConChackView = veil.Object();
    manager.ConChackView->SetActive(false);
    manager.chackManager = AddContentChack(scene.Root());
    manager.popManager = bar.popManager;
}

}  // namespace pemby::PembyNook
