// What the players of the card viewers have in common.
#pragma once

#include "support/play/Child.h"

namespace pemby::Browsing {

/// A viewer has no answers and no end. Also waits until a strip or a slide that was left going has come to rest.
void Begin(Child& child);
/// Fails the play unless `holds`.
void Expect(bool holds, std::string_view otherwise);

/// A quarter of the screen's width across its middle, and then the wait for the next card to settle.
void SwipeOn(Child& child);
void SwipeBack(Child& child);
void DoubleTap(Child& child, Vec2 at);

/// The card in the middle, without the strips above and below it and without its neighbours.
Rect CardArea();
/// The largest picture there. Throws when there is none.
Shown CardPicture(const Child& child);
/// The picture above that card, such as a title card, or nothing.
std::optional<Shown> PictureAbove(const Child& child);
/// The text there with its tags, or empty.
std::string CardMarkup(const Child& child);

/// Taps the strip's arrow, and returns the thumbnails that come up, from left to right.
std::vector<Shown> OpenStrip(Child& child);

}  // namespace pemby::Browsing
