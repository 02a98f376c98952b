/*
 * Drives card viewers through a simulated child's taps and drags, and picks out what is shown by
 * where it lies on the screen. Each gesture ends with a wait, so that the next look finds the
 * cards at rest. A failed expectation throws, which ends the play.
 */
#include "support/play/Browsing.h"

namespace pemby::Browsing {
namespace {

constexpr float kSettle = 0.7f;

void Swipe(Child& child, float from, float to) {
    child.Drag(Child::At({from, -1}), Child::At({to, -1}), 0.2f);
    child.Wait(kSettle);
}

}  // namespace

void Begin(Child& child) {
    constexpr float kStripCloses = 4;
    // Turns off expectations that suit a game, since a viewer is never won or lost.
    child.expect = {.mistake = false, .allCandies = false, .endsByItself = false};
    child.Wait(kStripCloses);
    const std::vector<Seen> arrows = child.Things("cards");
    // A strip that was dragged stays open, with its arrow upside down.
    if (arrows.empty() || std::abs(arrows.front().rotation) < 90) return;
    // An arrow turned by 90 degrees or more marks a strip still open; this tap closes it.
    child.Tap(arrows.front().Centre());
    child.Wait(1);
}

void Expect(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

void SwipeOn(Child& child) {
    Swipe(child, 2.2f, -2.2f);
}

void SwipeBack(Child& child) {
    Swipe(child, -2.2f, 2.2f);
}

void DoubleTap(Child& child, Vec2 at) {
    child.Tap(at);
    // Short enough for the two taps to count as one gesture.
    child.Wait(0.1f);
    child.Tap(at);
    child.Wait(kSettle);
}

Rect CardArea() {
    return Child::Area({0, 0}, {11, 5.6f});
}

Shown CardPicture(const Child& child) {
    const std::vector<Shown> pictures = child.Pictures(CardArea());
    Expect(!pictures.empty(), "there is no card to be seen");
    // Compares widths alone; on a tie the first picture is kept.
    return std::ranges::max(pictures, {}, [](const Shown& shown) { return shown.area.Size().x; });
}

std::optional<Shown> PictureAbove(const Child& child) {
    const Rect card = CardArea();
    for (const Shown& picture : child.Pictures()) {
        const Vec2 at = picture.Centre();
        // Upwards is positive y. Only the centre has to lie between the card's sides, so a picture
        // wider than the card still counts.
        if (at.y > card.max.y && at.x > card.min.x && at.x < card.max.x) return picture;
    }
    return std::nullopt;
}

std::string CardMarkup(const Child& child) {
    const std::vector<Shown> texts = child.Texts(CardArea());
    return texts.empty() ? "" : texts.front().markup;
}

std::vector<Shown> OpenStrip(Child& child) {
    // With no arrow on the screen, `at` throws instead of tapping at random.
    child.Tap(child.Things("cards").at(0).Centre());
    child.Wait(1);
    std::vector<Shown> pictures = child.Pictures();
    const Rect betweenStrips = Child::Area({}, {40, 7.8f});
    // Drops what is centred in the middle band, such as the card and its neighbours, and keeps the
    // order of the rest.
    std::erase_if(pictures, [&](const Shown& shown) { return betweenStrips.Contains(shown.Centre()); });
    return pictures;
}

}  // namespace pemby::Browsing
