// What the parents' screens are made of. Tab reaches every control here. Sizes are canvas units.
#pragma once

#include "platform/draw/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace pemby::PembyNook {

/// The palette's colours, deep enough for small lettering on them or in them.
namespace Tone {
constexpr Color kMain = Color::Hex(0xf2643f);
constexpr Color kSecond = Color::Hex(0x7565d6);
constexpr Color kSoft = Color::Hex(0xeeeafc);
constexpr Color kQuiet = Color::Hex(0x6f668f);
}  // namespace Tone

/// A camera and a canvas with a backdrop of "accounts/". Gives the canvas.
GameObject& AddParentPlace(Scene& scene, std::string_view backdrop);

GameObject& AddCard(GameObject& parent, std::string name, Vec2 at, Vec2 size, Color rim = Palette::kWhite);

/// A picture of the sheet "accounts/icons".
Image& AddIcon(GameObject& parent, std::string_view icon, Vec2 at, float size);

struct CopyDef {
    Vec2 at;
    Vec2 size;
    float fontSize = 22;
    Color color = Palette::kInk;
    Vec2 align = Anchor::kLeft;
    bool bold = true;
};

/// Plain text that wraps, and shrinks to fit its box.
Text& AddCopy(GameObject& parent, std::string text, const CopyDef& def);

/// A card's title, at its top left, and the button that closes it, if there is something to call.
void AddHeading(GameObject& card, std::string title, Function onClose = {});

struct Dialog {
    GameObject& view;  ///< Switched off.
    GameObject& card;
};

/// A card with a heading over the dimmed screen.
Dialog AddDialog(GameObject& canvas, const std::string& title, Vec2 size, Function onClose);

/// A row of a form has its label at the left of its box.
constexpr float kLabelWidth = 150;
constexpr Vec2 kFieldSize{410, 52};
constexpr float kFieldFontSize = 23;

/// The label belongs to the control: it takes the pointer for it, and is hidden with it.
void AddLabel(GameObject& control, std::string label);

struct FieldDef {
    float y = 0;
    std::string hint;
    bool masked = false;
    float width = kFieldSize.x;
    Function onSubmit;
};

/// A labelled field. The rows of a card line up, and are centred on it when they have the whole width.
InputField& AddField(GameObject& card, const std::string& label, const FieldDef& def);

struct ActionDef {
    Vec2 at;
    Vec2 size{kLabelWidth + kFieldSize.x, 60};
    bool main = true;  ///< A card has one main action; the others are pale.
    Function onClick;
};

Button& AddAction(GameObject& parent, const std::string& label, const ActionDef& def);

/// Whatever is drawn on `object` becomes a button.
Button& MakePressable(GameObject& object, Function onClick = {});

/// Not ticked, and ticked.
std::array<SpritePtr, 2> TickSprites();

/// A button with a tick box, which is its `image`, and a label. It keeps no state.
Button& AddTick(GameObject& parent, const std::string& label, Vec2 at, float width, Function onClick = {});

/// Makes `item` the last child of a layout.
void PlaceIn(Component& layout, GameObject& item);

void DestroyChildren(GameObject& parent);

}  // namespace pemby::PembyNook
