// The looks of the bundle download screen.

#include "kit/DeveloperSettings.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextButton.h"
#include "shell/screens/bundles/DownloadAssetBundleScene.h"
#include "shell/screens/widgets/SmallWidgets.h"
#include "shell/screens/widgets/ToolBoard.h"
#include "shell/services/bundles/AssetBundleManager.h"

namespace pemby {
namespace {

constexpr unsigned kBundleVersion = 1;

// Returns the bar itself; its label is a child of the board. The fill must be added before the
// text, because the screen relies on that order of children.
GameObject& AddBar(GameObject& board, const std::string& label, float y, Color color) {
    constexpr Vec2 kSize{800, 52};
    // The label is centred 52 units above the bar's centre. For the bar at 50 that is 102; for the
    // one at -80 it is -28, below the first bar, whose lower edge is at 24.
    AddText(board, label, {.at = {0, y + 52}, .frame = {kSize}, .style = Form::Lettering(Form::kFontSize)});
    GameObject& bar =
        AddRounded(board, label, kSize.y / 2, {.at = {0, y}, .frame = {kSize}, .color = Form::kLine}).Object();
    AddRounded(bar, "Fill", kSize.y / 2, {.frame = Frame::Stretched(), .color = color});
    AddText(bar, "", {.style = {.fontSize = Form::kFontSize, .font = Font::Parent}});
    return bar;
}

}  // namespace

void BuildBundleDownload(Scene& scene) {
    using Screen = DownloadAssetBundleScene;
    // The manager gets its address and version while the scene is being built, before a button can
    // start a download.
    AssetBundleManager::Initialize(DeveloperSettings::current.server + "/bundles", kBundleVersion);
    GameObject& board = AddToolBoard(scene, "에셋 번들");
    auto& screen = board.Add<Screen>();
    screen.bundleNames = DeveloperSettings::current.bundles;
    screen.text = AddText(board, "", {.at = {0, 170}, .style = {.fontSize = 34, .font = Font::Parent}});
    screen.eachProgress = AddBar(board, "현재 파일", 50, Palette::kSky);
    screen.totalProgress = AddBar(board, "전체", -80, Palette::kLeaf);
    AddImage(board, "kit/ui/star", {.at = {-160, 268}, .frame = {{48, 48}}, .color = Palette::kSun})
        .Object()
        .Add<LoadingCircle>();

    // Binds each action to the one screen component, and uses the label as both name and
    // lettering. Buttons 220 wide with centres 250 apart leave gaps of 30.
    const auto addButton = [&](const char* label, float x, Color color, void (Screen::*action)()) -> Button& {
        return AddTextButton(board, label, label,
                             {.at = {x, -220}, .frame = {{220, 64}}, .color = color, .onClick = screen.Bind(action)});
    };
    screen.downloadButton = addButton("다운로드", -375, Palette::kLeaf, &Screen::StartDownload);
    addButton("멈추기", -125, Palette::kViolet, &Screen::StopDownload);
    screen.deleteButton = addButton("삭제", 125, Palette::kCoral, &Screen::DeleteAssetBundle);
    addButton("열기", 375, Palette::kSky, &Screen::OnMoveScene);
}

}  // namespace pemby
