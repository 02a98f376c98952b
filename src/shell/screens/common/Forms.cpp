/*
 * Builds the cards, fields, buttons and dialogs of the parents' screens from the platform's
 * widgets. The building functions keep no state: they add objects to the parent they are given,
 * and return what a caller needs to go on. Larger parts are made of smaller ones: a dialog uses a
 * card and a heading, and a tick row uses MakePressable, an icon and a copy.
 */
#include "shell/screens/common/Forms.h"

#include "kit/widgets/Panel.h"
#include "kit/widgets/Scenery.h"
#include "platform/draw/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TabStop.h"
#include "platform/ui/TextButton.h"

namespace pemby::PembyNook {
namespace {

/// In front of the screen and its top bar.
constexpr int kDialogOrder = 500;

}  // namespace

GameObject& AddParentPlace(Scene& scene, std::string_view backdrop) {
    AddCamera(scene.Root());
    GameObject& canvas = AddCanvas(scene.Root()).Object();
    AddBackdrop(canvas, fmt::format("accounts/{}", backdrop));
    return canvas;
}

GameObject& AddCard(GameObject& parent, std::string name, Vec2 at, Vec2 size, Color rim) {
    return AddPanel(parent, std::move(name), {.at = at, .size = size, .rim = rim, .roundness = 0.9f});
}

Image& AddIcon(GameObject& parent, std::string_view icon, Vec2 at, float size) {
    return AddImage(parent, fmt::format("accounts/icons/{}", icon), {.at = at, .frame = {{size, size}}});
}

Text& AddCopy(GameObject& parent, std::string text, const CopyDef& def) {
    TextStyle style = Form::Lettering(def.fontSize, Overflow::Wrap);
    style.align = def.align;
    style.bold = def.bold;
    return AddText(parent, std::move(text), {.at = def.at, .frame = {def.size}, .color = def.color, .style = style});
}

void AddHeading(GameObject& card, std::string title, Function onClose) {
    constexpr float kMargin = 44;
    const Vec2 size = card.Size();
    // The title and the close button share this height, 56 units below the card's top edge.
    const float y = size.y / 2 - 56;
    AddText(card, std::move(title),
            {.at = {0, y}, .frame = {{size.x - 2 * kMargin, 0}}, .style = {.fontSize = 40, .align = Anchor::kLeft}});
    if (!onClose) return;
    const ButtonDef close{.at = {size.x / 2 - 62, y}, .frame = {{64, 64}}, .onClick = std::move(onClose)};
    AddButton(card, "Close", "kit/controls/close", close).Object().Add<TabStop>();
}

// The title also names the view. The close button calls only onClose, so that function has to hide
// the view, and the caller has to switch it on.
Dialog AddDialog(GameObject& canvas, const std::string& title, Vec2 size, Function onClose) {
    GameObject& view = AddFrame(canvas, title, Frame::Stretched());
    view.Add<SortingGroup>(kDialogOrder);
    // Added before the card, so that the dimming lies behind it.
    AddCover(view, Palette::kInk.WithAlpha(0.55f));
    GameObject& card = AddCard(view, "Card", {}, size, Palette::kSun);
    AddHeading(card, title, std::move(onClose));
    view.SetActive(false);
    return {view, card};
}

void AddLabel(GameObject& control, std::string label) {
    const Frame beside = Frame::At(Anchor::kLeft, {kLabelWidth, kFieldSize.y});
    // Shifted left by half its width of 150, the label ends where the control begins.
    AddText(control, std::move(label), {.at = {-kLabelWidth / 2, 0}, .frame = beside, .style = Form::Lettering(21)})
        .raycastTarget = true;
}

InputField& AddField(GameObject& card, const std::string& label, const FieldDef& def) {
    // The formula keeps the left edge of the box at -130 for any width. At the full 410 the centre
    // is 75, and the row with its label runs from -280 to 280; at a width of 200 the centre is
    // -30.
    InputField& field = AddInputField(card, label,
                                      {.at = {(kLabelWidth - kFieldSize.x + def.width) / 2, def.y},
                                       .frame = {{def.width, kFieldSize.y}},
                                       .placeholder = def.hint,
                                       .masked = def.masked,
                                       .fontSize = kFieldFontSize,
                                       .onSubmit = def.onSubmit});
    AddLabel(field.Object(), label);
    return field;
}

Button& AddAction(GameObject& parent, const std::string& label, const ActionDef& def) {
    constexpr float kLetteringShare = 0.43f;
    return AddTextButton(parent, label, label,
                         {.at = def.at,
                          .frame = {def.size},
                          .color = def.main ? Tone::kMain : Tone::kSoft,
                          .textColor = def.main ? Palette::kWhite : Palette::kInk,
                          .fontSize = def.size.y * kLetteringShare,
                          .tabStop = true,
                          .onClick = def.onClick});
}

Button& MakePressable(GameObject& object, Function onClick) {
    // The stretched image gives the whole object an area that takes the pointer, whatever else is
    // on it.
    AddImage(object, "", {.frame = Frame::Stretched(), .raycastTarget = true});
    auto& button = object.Add<Button>();
    button.onClick += std::move(onClick);
    object.Add<TabStop>();
    return button;
}

std::array<SpritePtr, 2> TickSprites() {
    return {Sprites::Get("accounts/icons/box"), Sprites::Get("accounts/icons/box_ticked")};
}

Button& AddTick(GameObject& parent, const std::string& label, Vec2 at, float width, Function onClick) {
    constexpr float kSide = 38;
    // In a row 300 wide, the box is centred at -131 and starts at the row's left edge, -150. The
    // label is 250 wide and starts at -100, 12 units after the box.
    constexpr float kIndent = kSide + 12;
    GameObject& row = AddFrame(parent, label, {{width, kSide + 6}}, at);
    Button& button = MakePressable(row, std::move(onClick));
    // Set as the button's image so that a caller can swap in either of the TickSprites.
    button.image = AddIcon(row, "box", {(kSide - width) / 2, 0}, kSide);
    AddCopy(row, label, {.at = {kIndent / 2, 0}, .size = {width - kIndent, kSide}, .fontSize = 21});
    return button;
}

void PlaceIn(Component& layout, GameObject& item) {
    item.SetParent(layout.Object(), false);
    // Clears the offset that the item had under its former parent.
    item.localPosition = {};
}

void DestroyChildren(GameObject& parent) {
    for (GameObject* child : parent.Children()) child->DestroyNow();
}

}  // namespace pemby::PembyNook
