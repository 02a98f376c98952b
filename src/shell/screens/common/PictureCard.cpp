/*
 * Builds picture cards and sign buttons, and provides a darker shade and a bounce. AddPictureCard
 * works outwards from the card's width: first the picture, then the foot, then the whole card. It
 * returns the parts that a caller may want to change later.
 */
#include "shell/screens/common/PictureCard.h"

#include "platform/motion/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shapes.h"

namespace pemby {
namespace {

// Canvas units.
constexpr float kBorder = 18;
constexpr float kLip = 8;  ///< The card's thickness, seen at its foot.
constexpr float kLabelHeight = 46;
constexpr float kMatOverlap = 8;
constexpr float kShadowSpread = 20;

}  // namespace

PictureCard AddPictureCard(GameObject& parent, std::string name, const PictureCardDef& def) {
    // A width of 436 leaves a picture of 400 by 300. With a label the foot is 54, so the card is
    // 390 high: the picture, two borders of 18, and the foot.
    const Vec2 pictureSize = Vec2{1, 0.75f} * (def.width - 2 * kBorder);
    const float foot = kLip + (def.label.empty() ? 0 : kLabelHeight);
    const Vec2 size = pictureSize + Vec2{2 * kBorder, 2 * kBorder + foot};
    GameObject& card = AddImage(parent, "", {.at = def.at, .frame = {size}, .raycastTarget = true}).Object();
    card.name = std::move(name);

    GameObject& face = AddFrame(card, "Face", Frame::Stretched());
    AddImage(face, "kit/ui/shadow",
             {.at = {0, -kLip}, .frame = Frame::Stretched(-kShadowSpread), .color = Palette::kInk.WithAlpha(0.35f)});
    AddImage(face, "screens/parts/card", {.frame = Frame::Stretched(), .color = def.color});
    // Raised by half the foot, the window keeps a border of 18 above it, and the foot's height is
    // added below.
    GameObject& window = AddFrame(face, "Window", {pictureSize}, {0, foot / 2});
    AddImage(window, "screens/cards/blank", {.frame = Frame::Stretched()});
    Image& picture = AddImage(window, def.picture, {.frame = Frame::Stretched()});
    AddImage(window, "screens/parts/mat", {.frame = Frame::Stretched(-kMatOverlap)});
    if (!def.label.empty()) {
        // The strip under the picture is 72 high with a label, and the text stands at 38, just
        // above its middle.
        AddText(face, fmt::format("{} <size=80%>{}</size>", def.label, def.korean),
                {.at = {0, (foot + kBorder) / 2 + 2},
                 .frame = Frame::At(Anchor::kBottom, {pictureSize.x, 0}),
                 .color = Palette::kWhite,
                 .style = {.fontSize = 38, .outline = 0.09f, .outlineColor = ShadeOf(def.color)}});
    }
    return {card, face, picture};
}

void AddSignButton(GameObject& parent, const SignButtonDef& def) {
    const ButtonDef card{.at = def.at, .frame = {{380, 128}}, .color = def.color, .onClick = def.onClick};
    GameObject& button = AddButton(parent, def.label, "screens/parts/card", card).Object();
    AddImage(button, fmt::format("kit/controls/{}", def.sign), {.at = {-118, 3}, .frame = {{100, 100}}});
    AddText(button, def.label, {.at = {48, 4}, .color = Palette::kWhite, .style = {.fontSize = 46}});
}

// An orange of 1, 0.5 and 0 becomes 0.72, 0.18 and 0. The alpha of the input is ignored, and the
// result is opaque.
Color ShadeOf(Color color) {
    // Squaring the channels deepens the hue, where darkening alone would turn it grey.
    constexpr float kBrightness = 0.72f;
    return (Color{color.r * color.r, color.g * color.g, color.b * color.b} * kBrightness).WithAlpha(1);
}

void ScaleAni(GameObject& gm) {
    constexpr Vec2 kBounced{1.2f, 1.1f};
    constexpr float kBounceTime = 0.5f;
    // It returns to the size at which it starts, which must not be one from the middle of another animation.
    Tweens::Kill(gm);
    gm.localScale = {1, 1};
    // The two yoyo loops go out and back in half a second each, so the object ends at scale 1.
    Tweens::Scale(gm, kBounced, kBounceTime).SetEase(Ease::InBounce).SetLoops(2, LoopType::Yoyo);
}

}  // namespace pemby
