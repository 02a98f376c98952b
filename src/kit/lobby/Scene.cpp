// The looks of the standalone list: Pemby in the meadow, beside a board with the search field and the rows.

#include "kit/lobby/GameLobbyManager.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/motion/Animator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"

namespace pemby {
namespace {

// Canvas units.
constexpr float kBoardX = 150;
constexpr Vec2 kBoardSize{900, 670};
// Centred at y -42, the list reaches from -312 to 228. That stays inside the board, which ends at
// 335 either way, and below the search field, whose lower edge is at 248.
constexpr Vec2 kListSize{850, 540};
// 34 units narrower than the list, which leaves room for the scroll bar.
constexpr Vec2 kRowSize{816, 64};

// The template that GameLobbyManager::AddRows instantiates for each game. The request and the
// label start empty and are filled there.
GameObject& AddRow(GameObject& list) {
    Image& plate =
        AddRounded(list, "Row", Form::kRadius, {.frame = {kRowSize}, .color = Form::kChosen, .raycastTarget = true});
    GameObject& row = plate.Object();
    auto& request = row.Add<GameLobbyClass>();
    // Bound to the request, which sits on the row itself, so the captured row is the object that
    // OnClickButton looks for it on.
    row.Add<Button>().onClick += request.Bind([&row] { GameLobbyClass::OnClickButton(row); });
    AddImage(row, "kit/controls/play", {.at = {36, 0}, .frame = Frame::At(Anchor::kLeft, {54, 54})});
    // The only text made directly here, and the one AddRows must find first. Its width of 666
    // leaves 75 on each side for the picture and the tick.
    AddText(row, "", {.frame = {{kRowSize.x - 150, 0}}, .style = Form::Lettering(23)});

    Toggle& tick = AddToggle(row, "Toggle", {.at = {-32, 0}, .frame = Frame::At(Anchor::kRight, {52, 52})});
    auto& saved = tick.Object().Add<CheckSave>();
    // Links the tick to the request by reference, so CheckSave sees the word list name that is
    // filled in later.
    saved.myInfo = request;
    tick.onValueChanged += saved.Bind(&CheckSave::OnToggleChange);
    return row;
}

}  // namespace

void BuildGameList(Scene& scene) {
    GameObject& canvas = AddCanvas(scene.Root()).Object();
    AddBackdrop(canvas, "kit/meadow");
    AddRig(canvas, "characters/pemby", {.at = {-465, -300}, .scale = kCanvasUnit}).Play("wave");
    AddPanel(canvas, "Board", {.at = {kBoardX, 0}, .size = kBoardSize, .roundness = 1.3f});
    AddText(canvas, "게임 모음", {.at = {kBoardX - 290, 278}, .color = Palette::kCoral, .style = {.fontSize = 52}});

    // GameLobbyManager::Start finds the list by the path "Canvas/Scroll View", so this name has to
    // stay in step with it.
    ScrollView& list = AddScrollView(canvas, "Scroll View", {.at = {kBoardX, -42}, .frame = {kListSize}, .bars = true});
    auto& column = list.content->Add<ColumnLayout>(8.0f);
    column.alignment = Anchor::kTop;
    column.fitHeight = true;

    auto& search = scene.Add("SearchBox").Add<SearchBox>();
    search.scrollContent = list.content;
    AddInputField(canvas, "Search",
                  {.at = {kBoardX + 150, 278},
                   .frame = {{516, 60}},
                   .placeholder = "찾기 (예: L1B2, Olympic)",
                   .onValueChanged = search.Bind(&SearchBox::OnValueChanged)});

    auto& manager = scene.Add("GameLobbyManager").Add<GameLobbyManager>();
    // Start reads both fields: without a file name it logs a message and adds no rows, and AddRow
    // builds each row it adds.
    manager.lobbyCsvFileName = "GameList";
    manager.buttonPrefab = AddRow;
}

}  // namespace pemby
