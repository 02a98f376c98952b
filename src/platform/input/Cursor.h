// How the mouse pointer looks. A window follows this; without one it is only remembered.
#pragma once

#include "platform/core/Service.h"
#include "platform/draw/Sprite.h"

namespace pemby {

class Cursor : public Service<Cursor> {
public:
    struct Looks {
        SpritePtr picture;  ///< Null for the system's arrow.
        Vec2 hotSpot;       ///< Pixels from the picture's top left.
        bool visible = true;

        bool operator==(const Looks&) const = default;
    };

    static void SetPicture(SpritePtr picture, Vec2 hotSpot) {
        Current().looks_.picture = std::move(picture);
        Current().looks_.hotSpot = hotSpot;
    }
    static void SetVisible(bool visible) { Current().looks_.visible = visible; }
    static const Looks& Get() { return Current().looks_; }

private:
    Looks looks_;
};

}  // namespace pemby
