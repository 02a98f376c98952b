// The looks of the notices' pop-ups.
#include "accounts/notices/EventPopupManager.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabStop.h"
#include "shell/screens/common/Forms.h"

namespace pemby::PembyNook {
namespace {

constexpr Vec2 kItemSize{410, 76};

// Builds one row of the list. The highlight is added between the plate and the texts, so that it
// covers the plate without hiding the title, and it starts off because no notice is shown yet.
GameObject& AddItem(GameObject& list) {
    GameObject& row = AddFrame(list, "EventItem", {kItemSize});
    auto& item = row.Add<EventItem>();
    const auto addPlate = [&row](const char* name, Color color) -> GameObject& {
        return AddRounded(row, name, Form::kRadius, {.frame = Frame::Stretched(), .color = color}).Object();
    };
    addPlate("Plate", Tone::kSoft);
    item.highlight = addPlate("Highlight", Color::Hex(0xffe7a3));
    item.highlight->SetActive(false);
    item.txtTitle = AddCopy(row, "", {.at = {-18, 0}, .size = {336, 60}, .fontSize = 21});
    item.imgArrow = AddIcon(row, "arrow", {176, 0}, 32);
    // The first sprite is read back from the image, so that an arrow returned to `arrows[0]` looks
    // just as it did when the row was built.
    item.arrows = {item.imgArrow->sprite, Sprites::Get("accounts/icons/arrow_chosen")};
    MakePressable(row);
    return row;
}

/// Builds the dialog and its picture, which shows a megaphone until a notice's has come. Gives the card.
template <class Window>
std::pair<Window&, GameObject&> AddWindow(GameObject& canvas, Vec2 size, Vec2 pictureAt, Vec2 pictureSize) {
    // The component goes on the holder while `eventPop` is the view made inside it, so hiding the
    // dialog leaves the manager itself alone.
    GameObject& holder = AddFrame(canvas, "EventPopup", Frame::Stretched());
    auto& window = holder.Add<Window>();
    // CloseClick is not virtual: the template type picks it, so the list just hides while the
    // single notice runs its own version.
    const auto [view, card] = AddDialog(holder, "공지사항", size, window.Bind(&Window::CloseClick));
    card.Find("Close")->template Get<TabStop>()->isDefault = true;
    window.eventPop = view;
    window.LoadImg =
        AddImage(card, "accounts/icons/notice", {.at = pictureAt, .frame = {pictureSize}, .preserveAspect = true});
    return {window, card};
}

}  // namespace

EventPopupManager& AddNoticeList(GameObject& canvas) {
    // Centres of the two columns. The list's window is 440 wide and spans -510 to -70, the picture
    // spans -35 to 485, and the card ends at 540 on either side.
    constexpr float kListX = -290;
    constexpr float kNoticeX = 225;
    const auto [manager, card] = AddWindow<EventPopupManager>(canvas, {1080, 620}, {kNoticeX, 58}, {520, 300});
    manager.txtMsg =
        AddCopy(card, "공지사항이 없습니다.",
                {.at = {kNoticeX, -190}, .size = {560, 150}, .fontSize = 20, .align = Anchor::kTop, .bold = false});

    const ScrollViewDef window{.at = {kListX, 0}, .frame = {{kItemSize.x + 30, 430}}, .bars = true};
    auto& list = AddScrollView(card, "Notices", window).content->Add<ColumnLayout>(12.0f);
    list.alignment = Anchor::kTop;
    list.padding = {.top = 10, .bottom = 10};
    // The content grows with its rows, which gives the scroll view something to move.
    list.fitHeight = true;
    manager.AllEventHLayout = list;
    // The builder itself is the template, so no row exists until the manager instantiates one.
    manager.EventItem = AddItem;

    const Function tick = manager.Bind(&EventPopupManager::ViewCkSet);
    manager.imgViewCk = AddTick(card, "오늘 하루 보지 않기", {kListX, -256}, kItemSize.x, tick).image;
    manager.ckViewSp = TickSprites();
    return manager;
}

EventPopupManagerSingle& AddSingleNotice(GameObject& canvas, std::string storeId) {
    // The picture reaches down to -182 and the button below it begins at -214, so a taller picture
    // soon meets the button.
    const auto [manager, card] = AddWindow<EventPopupManagerSingle>(canvas, {560, 620}, {0, 10}, {460, 384});
    manager.storeId = std::move(storeId);
    const Function link = manager.Bind(&EventPopupManagerSingle::AppLinkClick);
    AddAction(card, "스토어에서 보기", {.at = {0, -244}, .size = {384, 60}, .onClick = link});
    return manager;
}

}  // namespace pemby::PembyNook
