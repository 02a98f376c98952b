// One frame as textured triangles: everything that the renderer needs, in a form that can be compared with the last.
#pragma once

#include <span>
#include <vector>

#include "platform/draw/Drawable.h"
#include "platform/draw/Labels.h"

namespace pemby {

/// Positions here are pixels from the top left of the screen, as the graphics library has them.
struct DrawList {
    static constexpr int kMaxHalvings = 6;

    struct Vertex {
        Vec2 position;
        Vec2 uv;  ///< (0, 0) is the texture's top left.

        bool operator==(const Vertex&) const = default;
    };

    struct Shape {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        std::int64_t frameNumber = 0;      ///< Of a streamed texture.
        int halvings = 0;                  ///< Which of the texture's ever smaller copies suits its size.
        Color color;
        MaskInteraction masking = MaskInteraction::None;
        Rect area;  ///< Its bounds, cut to its clipping and to the screen. Never empty.
        bool clipped = false;
        bool lettering = false;
        Insets border;  ///< In the texture's pixels, of a picture in nine slices, which come in reading order.
        size_t firstVertex = 0;
        size_t vertexCount = 0;

        bool operator==(const Shape&) const = default;
    };

    Vec2 screen;
    Color background;
    bool covered = false;       ///< The first shape hides all of the background.
    std::vector<Shape> shapes;  ///< Back to front.
    std::vector<Shape> masks;
    std::vector<Vertex> vertices;  ///< Three to a triangle.

    /// What the scenes show now.
    static DrawList OfScenes(LabelCache& labels);

    std::span<const Vertex> VerticesOf(const Shape& shape) const {
        return std::span(vertices).subspan(shape.firstVertex, shape.vertexCount);
    }
};

}  // namespace pemby
