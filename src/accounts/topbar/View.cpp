// The looks of the parents' top bar and of the account's form.
#include "accounts/topbar/PTopBarManager.h"
#include "platform/ui/TabStop.h"
#include "shell/screens/common/Forms.h"

namespace pemby::PembyNook {
namespace {

using Bar = PTopBarManager;

// Orders on the canvas; dialogs lie between the two.
constexpr int kBarOrder = 100;
constexpr int kVeilOrder = 900;
constexpr float kLowerBand = 8;

// The action is a member pointer, so the table can be constant and is bound to a particular bar
// only when the pills are built.
struct Entry {
    const char* label;
    const char* icon;
    void (Bar::*action)();
};

constexpr std::array kEntries{Entry{"회원정보", "account", &Bar::UserEditView},
                              Entry{"설정", "settings", &Bar::Setting}, Entry{"로그아웃", "door", &Bar::LogOut}};

/// Across the top of the canvas, from `top` units below its edge.
Image& AddBand(GameObject& bar, float top, float height, Color color) {
    const Frame frame{{0, height}, Anchor::kTopLeft, Anchor::kTopRight};
    // The position is the band's centre, measured down from the canvas's upper edge: the coloured
    // band of 88 units is centred at -44, and the 8 units below it at -92.
    Image& band = AddImage(bar, "", {.at = {0, -top - height / 2}, .frame = frame, .color = color});
    band.solid = true;
    return band;
}

void AddEntries(GameObject& band, Bar& bar) {
    constexpr Vec2 kSize{164, 56};
    constexpr float kPitch = kSize.x + 14;
    // The centre of the leftmost pill, counted back from the band's right edge. With three entries
    // it is -28 - 82 - 2 * 178 = -466; the next are at -288 and -110, and the last pill ends 28
    // units from the edge.
    float x = -28 - kSize.x / 2 - kPitch * (kEntries.size() - 1);
    for (const Entry& entry : kEntries) {
        GameObject& pill = AddFrame(band, entry.label, Frame::At(Anchor::kRight, kSize), {x, 0});
        // A radius of half the height makes the ends full half circles.
        AddRounded(pill, "Pill", kSize.y / 2, {.frame = Frame::Stretched(), .color = Palette::kCard});
        AddIcon(pill, entry.icon, {-48, 0}, 38);
        AddCopy(pill, entry.label, {.at = {20, 0}, .size = {96, 32}, .align = Anchor::kCentre});
        MakePressable(pill, bar.Bind(entry.action));
        x += kPitch;
    }
}

void AddEditView(GameObject& canvas, Bar& bar) {
    const auto [view, card] = AddDialog(canvas, "회원정보 변경", {650, 560}, bar.Bind(&Bar::UserEditViewClose));
    // The button and the four fields share this one function, so submitting from a field goes
    // through the same checks as a press on the button.
    const Function send = bar.Bind(&Bar::UserEdit);
    bar.userEditView = view;
    // UserEditView and UserEdit work through these references, so they must be set before the form
    // is used. The rows are 66 units apart.
    bar.txtName = AddField(card, "이름", {.y = 140, .onSubmit = send});
    bar.txtCell = AddField(card, "전화번호", {.y = 74, .hint = "010-0000-0000", .onSubmit = send});
    bar.txtPW = AddField(card, "새 비밀번호", {.y = 8, .masked = true, .onSubmit = send});
    bar.txtPWConfim = AddField(card, "비밀번호 확인", {.y = -58, .masked = true, .onSubmit = send});
    AddCopy(card, "비밀번호를 그대로 두려면 지금 비밀번호를 두 번 적어 주세요.",
            {.at = {0, -128}, .size = {560, 30}, .fontSize = 19, .color = Tone::kQuiet, .align = Anchor::kCentre});
    AddAction(card, "변경하기", {.at = {0, -206}, .onClick = send});
}

}  // namespace

PTopBarManager& AddParentTopBar(GameObject& canvas, std::string title) {
    // The two bands together fill kParentBarHeight: 88 units above and 8 below.
    constexpr float kUpperBand = kParentBarHeight - kLowerBand;
    GameObject& object = AddFrame(canvas, "PTopBar", Frame::Stretched());
    object.Add<SortingGroup>(kBarOrder);
    auto& bar = object.Add<Bar>();
    // This faint line lies just under the bar, from 96 to 100 units, and is not counted in
    // kParentBarHeight.
    AddBand(object, kParentBarHeight, 4, Palette::kInk.WithAlpha(0.1f));
    bar.ImageBottom = AddBand(object, kUpperBand, kLowerBand, Palette::kCard);
    bar.ImageTop = AddBand(object, 0, kUpperBand, Color::Hex(0xb9aef6));

    // The title and the pills are placed within the upper band, so that band has to exist first.
    // TopBgChange later recolours it and replaces the title.
    GameObject& band = bar.ImageTop->Object();
    const ButtonDef back{
        .at = {60, 0}, .frame = Frame::At(Anchor::kLeft, {78, 78}), .onClick = bar.Bind(&Bar::PrevScene)};
    AddButton(band, "back", "kit/controls/back", back).Object().Add<TabStop>();
    bar.txtTitle = AddText(band, std::move(title),
                           {.at = {390, 0},
                            .frame = Frame::At(Anchor::kLeft, {540, 0}),
                            .style = {.fontSize = 40, .align = Anchor::kLeft}});
    AddEntries(band, bar);
    // The form is added to the canvas and not to the bar's object, whose sorting group has the
    // order kBarOrder.
    AddEditView(canvas, bar);

    Image& veil = AddCover(canvas, Palette::kInk.WithAlpha(0.25f));
    veil.sortingOrder = kVeilOrder;
    bar.veil = veil.Object();
    // The veil is hidden until LogOut switches it on.
    bar.veil->SetActive(false);
    bar.popManager = AddPopup(canvas);
    return bar;
}

}  // namespace pemby::PembyNook
