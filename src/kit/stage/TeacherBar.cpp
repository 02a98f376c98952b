/*
 * Builds the teacher's bar: a canvas with a sliding list of buttons, and an open and a close
 * button that stay in the corner. The constructor creates the objects, hands MaterialUIManager
 * what it needs for sliding, pausing, muting and leaving, and gives NavigationButtonManager a
 * record for each of the first three buttons. That manager reads the records in its start step, so
 * SetActions has to run before it.
 */
#include "kit/stage/TeacherBar.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace pemby {
namespace {

using Menu = MaterialUIManager;

// Canvas units.
constexpr Vec2 kButtonSize{66, 66};
constexpr float kCornerRoom = 74;
constexpr float kCloseTime = 0.3f;

SpritePtr Sign(std::string_view name) {
    return Sprites::Get(fmt::format("kit/controls/{}", name));
}

GameObject& AddButtonList(GameObject& canvas, bool vertical) {
    const Frame frame{{Menu::kSlide, Menu::kSlide}, Anchor::kBottomRight, Anchor::kBottomRight, Anchor::kBottomRight};
    GameObject& list = AddImage(canvas, "kit/ui/pill",
                                {.at = vertical ? Vec2{0, kCornerRoom} : Vec2{-kCornerRoom, 0},
                                 .frame = frame,
                                 .color = Palette::kCard.WithAlpha(0.92f),
                                 .borderScale = 0.95f,
                                 .raycastTarget = true})
                           .Object();
    // MaterialUIManager::TogglePause finds the buttons by a path with this name in it; under
    // another name they would stay pressable during a pause.
    list.name = "Button List";
    auto& grid = list.Add<GridLayout>();
    grid.cellSize = kButtonSize;
    grid.padding = vertical ? Insets{.top = 4, .bottom = 4} : Insets{.left = 4, .right = 4};
    grid.constraint = vertical ? GridLayout::Constraint::FixedColumnCount : GridLayout::Constraint::FixedRowCount;
    (vertical ? grid.fitHeight : grid.fitWidth) = true;
    return list;
}

}  // namespace

// Members are initialised in the order of their declaration, and AddButton needs `navigation` to
// exist already. The calls also fix the order in the list: previous, replay and next come first,
// because the navigation manager pairs its three records with the first three buttons it finds.
TeacherBar::TeacherBar(GameObject& parent, TeacherLayout layout)
    : canvas(AddCanvas(parent, layout == TeacherLayout::Vertical ? Menu::kVerticalCanvas : Menu::kCanvas,
                       CanvasOrder::kControls)
                 .Object()),
      menu(canvas.Add<Menu>()),
      navigation(AddButtonList(canvas, layout == TeacherLayout::Vertical).Add<NavigationButtonManager>()),
      prev(AddButton("Prev Button", "Prev")),
      replay(AddButton("Replay Button", "Replay")),
      next(AddButton("Next Button", "Next")),
      round(AddText(navigation.Object(), "", {.style = {.fontSize = 36}})),
      pause(AddButton("Pause Button", "pause")) {
    const bool vertical = layout == TeacherLayout::Vertical;
    round.Object().SetActive(false);
    navigation.buttonProperty = {{Sign("Prev")}, {Sign("Replay")}, {Sign("Next")}};
    navigation.buttonClickSound = Clips::Get("effects/click");

    menu.menuList = navigation.Object();
    menu.muteSprite = {Sign("sound_on"), Sign("sound_off")};
    menu.pauseSprite = {Sign("pause"), Sign("play")};
    // The handler holds the menu and the image, not this TeacherBar, so it does not depend on how
    // long the bar object lives.
    pause.onClick += menu.Bind([&owner = menu, image = pause.image, vertical] {
        vertical ? owner.OnClickPause_V(*image) : owner.OnClickPause(*image);
    });
    Button& mute = AddButton("Mute Button", "sound_on");
    mute.onClick += menu.Bind([&owner = menu, image = mute.image] { owner.OnClickMuteBtn(*image); });
    AddButton("Exit Button", "Exit", menu.Bind(&Menu::OnClickExit));
    AddOpenAndClose(vertical);
}

void TeacherBar::AddOpenAndClose(bool vertical) {
    // Both buttons go on the canvas and not in the list, so they neither slide away with it nor
    // count among the buttons that the navigation manager collects. They share one place, and the
    // menu shows one of them at a time.
    const auto add = [&](const char* sign, Function onClick) -> GameObject& {
        const ButtonDef def{.at = Vec2{-1, 1} * (Menu::kSlide / 2),
                            .frame = Frame::At(Anchor::kBottomRight, kButtonSize),
                            .onClick = std::move(onClick)};
        return pemby::AddButton(canvas, sign, fmt::format("kit/controls/{}", sign), def).Object();
    };
    menu.openButton = add("menu_open", menu.Bind(vertical ? &Menu::OnClickOpen_V : &Menu::OnClickOpen));
    menu.closeButton = add("menu_close", menu.Bind([&owner = menu, vertical] {
        vertical ? owner.OnClickClose_V(kCloseTime) : owner.OnClickClose(kCloseTime);
    }));
    // Its chevrons point up; they should point the way the bar goes.
    menu.closeButton->rotation = vertical ? -90 : 180;
    // The menu's state begins as OPEN, so only the close button shows at first.
    menu.openButton->SetActive(false);
}

void TeacherBar::SetActions(Function onPrev, Function onReplay, Function onNext) {
    // The indices follow the order of the pictures set in the constructor: previous, replay, next.
    navigation.buttonProperty.at(0).buttonMethod += std::move(onPrev);
    navigation.buttonProperty.at(1).buttonMethod += std::move(onReplay);
    navigation.buttonProperty.at(2).buttonMethod += std::move(onNext);
}

Button& TeacherBar::AddButton(std::string name, std::string_view sign, Function onClick) {
    return pemby::AddButton(navigation.Object(), std::move(name), fmt::format("kit/controls/{}", sign),
                            {.frame = {kButtonSize}, .onClick = std::move(onClick)});
}

}  // namespace pemby
