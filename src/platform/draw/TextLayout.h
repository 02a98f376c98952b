// Texts set in the app's fonts. All measures are in ems, so none depends on the screen.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "platform/core/Service.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Markup.h"

namespace pemby {

/// How a layout is coloured.
struct TextPaint {
    Color color;        ///< Of untagged letters.
    float outline = 0;  ///< Ems.
    Color outlineColor;

    bool operator==(const TextPaint&) const = default;
};

/// Shaped lines. Its positions are from its top left corner, with y running down.
class TextLayout {
public:
    struct Lines;

    TextLayout(Markup markup, std::unique_ptr<Lines> lines);
    ~TextLayout();

    const std::string& Plain() const { return markup_.plain; }
    /// Whether a tag gives any of it a colour of its own.
    bool Coloured() const;
    Vec2 Size() const;
    /// Holds all that is painted, the outline aside.
    Rect Ink() const;

    /// In the first line.
    float CaretX(size_t offset) const;
    size_t OffsetAt(float x) const;

    /// Paints the part that lies in `area`, which is in whole pixels at `emPixels` to the em.
    Bitmap Rasterise(const TextPaint& paint, float emPixels, const Rect& area) const;

private:
    Markup markup_;
    std::unique_ptr<Lines> lines_;
};

/// Owns the fonts, which it opens when first asked, and remembers recent layouts.
class Typesetter : public Service<Typesetter> {
public:
    /// Lines break at `wrapWidth` ems; at 0, only where the text says so.
    std::shared_ptr<const TextLayout> Set(const std::string& text, const TextStyle& style, float wrapWidth);

private:
    struct Fonts;
    using Key = std::tuple<std::string, Font, bool, bool, float, float, float>;

    std::map<Key, std::shared_ptr<const TextLayout>> recent_;
};

}  // namespace pemby
