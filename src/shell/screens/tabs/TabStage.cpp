/*
 * Builds the common ground of a lesson tab and fills in the manager's canvas and pop-up on the
 * way. The account and the tab decide which header goes on the canvas. AddHeader alone sets
 * levelBanner, so TabManager::Start has to reckon with a null one.
 */
#include "shell/screens/tabs/TabStage.h"

#include "kit/widgets/Controls.h"
#include "platform/ui/Shapes.h"
#include "shell/screens/tabs/TabManager.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

void AddHeader(GameObject& canvas, TabManager& manager, const TabDef& def) {
    GameObject& header = AddFrame(canvas, "Header", Frame::Stretched());
    header.Add<SortingGroup>(kTabHeaderOrder);
    // Where this leads is up to BackScene, which a tab can override.
    const Function back = manager.Bind([&manager] { manager.MenuClick("btnBack"); });
    AddControl(header, "back", Anchor::kTopLeft, back).Object().name = "btnBack";

    GameObject& sign = AddFrame(header, "Title", Frame::At(Anchor::kTop, {520, 96}), {0, -kTabHeaderHeight / 2});
    AddImage(sign, "kit/ui/shadow",
             {.at = {0, -6}, .frame = Frame::Stretched(-18), .color = Palette::kInk.WithAlpha(0.3f)});
    manager.levelBanner = AddRounded(sign, "Banner", 46, {.frame = Frame::Stretched()});
    // Lies 10 units inside the banner. The banner's corner radius of 46 less 10 gives the 36 here,
    // so the rim keeps one width round the corners.
    AddRounded(sign, "Field", 36, {.frame = Frame::Stretched(10), .color = Palette::kCard});
    AddText(sign, fmt::format("{} <size=72%><color=#ff7a59>{}</color></size>", def.title, def.korean),
            {.frame = {{450, 0}}, .style = {.fontSize = 48}});
}

}  // namespace

GameObject& AddTabStage(Scene& scene, TabManager& manager, const TabDef& def) {
    manager.canvas = AddPlace(scene, def.place);
    GameObject& canvas = manager.canvas->Object();
    scene.Root().GetInChildren<Camera>()->background = Palette::kSun;
    if (NetController::instance->LoggedIn() || def.tab == Tab::Lesson) {
        AddChildTopBar(canvas, def.tab);
    } else {
        AddHeader(canvas, manager, def);
    }
    manager.popManager = AddPopup(canvas);
    return canvas;
}

}  // namespace pemby
