#include "kit/widgets/Panel.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace pemby {
namespace {

/// World units that the shadow reaches beyond a panel, and that it falls.
constexpr float kShadowSpread = 0.3f;
constexpr float kShadowDrop = 0.1f;

// A panel's own layers lie below order 0, where its contents begin.
constexpr int kShadowOrder = -4;
constexpr int kTailOrder = -3;
constexpr int kFillOrder = -2;
constexpr int kRimOrder = -1;

}  // namespace

float UnitOf(const GameObject& parent) {
    return parent.GetInParent<Canvas>() ? kCanvasUnit : 1;
}

GameObject& AddPanel(GameObject& parent, std::string name, const PanelDef& def) {
    GameObject& panel = parent.AddChild(std::move(name), def.at);
    panel.frame.size = def.size;
    panel.Add<SortingGroup>(def.order);
    const float unit = UnitOf(parent) * def.roundness;
    const auto addLayer = [&](std::string_view picture, Color color, int order, float margin) -> Image& {
        return AddImage(
            panel, picture,
            {.frame = Frame::Stretched(margin), .color = color, .order = order, .borderScale = def.roundness});
    };
    addLayer("kit/ui/shadow", Palette::kInk.WithAlpha(0.3f), kShadowOrder, -kShadowSpread * unit)
        .Object()
        .localPosition.y = -kShadowDrop * unit;
    // The fill stops short of the edge, or it would shine out around the rim.
    addLayer("kit/ui/panel", def.fill, kFillOrder, 0.03f * unit);
    addLayer("kit/ui/frame", def.rim, kRimOrder, 0);
    return panel;
}

GameObject& AddSpeechBubble(GameObject& parent, std::string name, const PanelDef& def, Side speaker) {
    GameObject& bubble = AddPanel(parent, std::move(name), def);
    const float unit = UnitOf(parent);
    const float toSpeaker = speaker == Side::Left ? -1 : 1;
    const Vec2 at{toSpeaker * (def.size.x / 2 + 0.25f * unit), -def.size.y / 2 + 0.55f * unit};
    AddSprite(bubble, "kit/ui/bubble_tail",
              {.at = at, .scale = unit, .order = kTailOrder, .color = def.rim, .flipX = speaker == Side::Right});
    return bubble;
}

}  // namespace pemby
