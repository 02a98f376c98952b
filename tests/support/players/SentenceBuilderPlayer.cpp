// The sentence game: tap the card with the word for what the picture shows.

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

/// Seconds for a card to be said and judged.
constexpr float kListening = 2.5f;

void Play(Child& child) {
    const Rect cardRow = Child::Area({0, -2.85f}, {18, 1});
    for (;; child.Wait(0.5f)) {
        const std::vector<Shown> pictures = child.Pictures();
        if (pictures.empty()) continue;
        child.Wait(0.4f);
        child.Note(Child::Moment::Question);

        const std::string shown = ToLower(pictures.front().word) + " ";
        for (const Shown& card : child.Texts(cardRow)) {
            if (shown.starts_with(ToLower(card.word) + " ") == child.OwesMistake()) continue;
            child.Tap(card.Centre());
            child.Wait(kListening);
            break;
        }
    }
}

const PlayerEntry kEntry("SentenceBuilder", Play);

}  // namespace
}  // namespace pemby
