#include "shell/services/ServicePanels.h"

#include <numbers>

#include "kit/widgets/Panel.h"
#include "platform/draw/Image.h"
#include "platform/ui/Canvas.h"

namespace pemby {
namespace {

constexpr int kCheckOrder = CanvasOrder::kPopup - 100;
constexpr std::array kDotColors{Palette::kCoral, Palette::kSun,    Palette::kLeaf,
                                Palette::kSky,   Palette::kViolet, Palette::kPink};

/// Turns its object clockwise, also during a pause.
class Spin : public Component {
    static constexpr float kDegreesPerSecond = 240;

    void Update() override {
        Object().rotation = std::fmod(Object().rotation - kDegreesPerSecond * Time::kStep, 360.0f);
    }
};

/// Lets its object appear only when it has been on for a while, so that a quick answer causes no flicker.
class FadeInLate : public Component {
    static constexpr float kDelay = 0.2f;
    static constexpr float kFadeTime = 0.2f;

    void OnEnable() override {
        since_ = Time::Unscaled();
        Update();
    }
    void Update() override {
        Object().opacity = std::clamp((float(Time::Unscaled() - since_) - kDelay) / kFadeTime, 0.0f, 1.0f);
    }

    double since_ = 0;
};

}  // namespace

GameObject& AddBusyIndicator(GameObject& parent) {
    constexpr float kRadius = 38;
    GameObject& view = AddCanvas(parent, "Progress", CanvasOrder::kLoading).Object();
    AddCover(view, Palette::kInk.WithAlpha(0.25f));
    AddImage(view, "kit/ui/disc", {.frame = {{144, 144}}, .color = Palette::kCard});
    GameObject& ring = view.AddChild("Ring");
    for (size_t i = 0; i < kDotColors.size(); ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / kDotColors.size();
        const Vec2 at{kRadius * std::cos(angle), kRadius * std::sin(angle)};
        AddImage(ring, "kit/ui/disc", {.at = at, .frame = {{26, 26}}, .color = kDotColors[i]});
    }
    ring.Add<Spin>();
    view.Add<FadeInLate>();
    view.SetActive(false);
    return view;
}

ContentChackManager& AddContentChack(GameObject& parent) {
    GameObject& holder = parent.AddChild("ContentChackManager");
    GameObject& view = AddCanvas(holder, "ContentChacView", kCheckOrder).Object();
    GameObject& panel = AddPanel(view, "Card", {.at = {0, 58}, .size = {800, 96}, .rim = Palette::kLeaf});
    panel.frame = Frame::At(Anchor::kBottom, panel.frame.size);
    view.takesPointer = false;

    auto& manager = holder.Add<ContentChackManager>();
    manager.ContentChacView = view;
    manager.mtext = AddText(
        panel, "",
        {.at = {0, 15}, .frame = {{730, 40}}, .style = {.fontSize = 24, .font = Font::Parent, .richText = false}});
    manager.DownloadProgressSlider =
        AddSlider(panel, "DownloadProgress",
                  {.at = {0, -20}, .frame = {{730, 18}}, .color = Palette::kLeaf, .thickness = 16, .handleSize = 0});
    return manager;
}

void TellPackFailure(PopupManager& popup) {
    popup.SettingPopup("필수파일에러", "필수파일 다운로드에 실패 하였습니다.\n 와이파이연결후 앱을 다시 실행하세요.",
                       false, false, 0, true);
}

}  // namespace pemby
