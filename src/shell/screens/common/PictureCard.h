// The big, bright cards from which a child picks by the picture.
#pragma once

#include "platform/draw/Image.h"

namespace pemby {

struct PictureCardDef {
    Vec2 at;
    float width = 290;  ///< Canvas units. The height follows from the 4:3 picture, and the label if there is one.
    Color color = Palette::kCoral;
    std::string_view picture;  ///< A built-in one; may be left for later.
    std::string_view label;
    std::string_view korean;  ///< Follows the label, a little smaller.
};

struct PictureCard {
    GameObject& object;  ///< Takes the pointer, but is no button yet.
    GameObject& face;    ///< All its looks, which can be animated without moving the hit area.
    Image& picture;      ///< Over a pattern, which shows while there is none.
};

PictureCard AddPictureCard(GameObject& parent, std::string name, const PictureCardDef& def);

struct SignButtonDef {
    Vec2 at;
    Color color;
    std::string_view sign;  ///< Of "kit/controls/", for a child who cannot read the label.
    std::string label;
    Function onClick;
};
/// The one thing that can be done on a screen, as a wide button.
void AddSignButton(GameObject& parent, const SignButtonDef& def);

/// A darker tone of a card's colour, for the outline of white lettering on it.
Color ShadeOf(Color color);

/// The answer to a tap: it bounces larger and comes back, within a second.
void ScaleAni(GameObject& gm);

}  // namespace pemby
