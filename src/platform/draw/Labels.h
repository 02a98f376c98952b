// Texts as textures, at the size at which they are on the screen.
#pragma once

#include <unordered_map>

#include "platform/draw/TextLayout.h"
#include "platform/draw/Texture.h"

namespace pemby {

/// A painted part of a text.
struct Label {
    std::shared_ptr<const TextLayout> layout;
    TextPaint paint;
    float emPixels = 0;
    Rect area;  ///< Whole pixels from the layout's top left.

    bool operator==(const Label&) const = default;
};

/// Keeps the labels that were used last.
class LabelCache {
public:
    /// It is painted when first drawn.
    std::shared_ptr<Texture> Get(const Label& label);
    /// Drops the oldest until the rest fit the budget, but none that this frame used.
    void EndFrame();

private:
    struct Entry {
        Label label;
        std::shared_ptr<Texture> texture;
        std::int64_t lastUsed = 0;
    };

    std::unordered_multimap<const TextLayout*, Entry> entries_;
    size_t bytes_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace pemby
