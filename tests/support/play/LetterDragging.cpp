#include "support/play/LetterDragging.h"

#include "kit/Deal.h"
#include "platform/core/Strings.h"
#include "support/play/Browsing.h"

namespace pemby::LetterDragging {
namespace {

constexpr float kSettle = 0.3f;

bool AnyAt(const std::vector<Piece>& pieces, Vec2 at) {
    const float near = Child::Area({}, {0.5f, 0.5f}).Size().x;
    return std::ranges::any_of(pieces, [&](const Piece& piece) { return Distance(piece.at, at) < near; });
}

}  // namespace

std::vector<Piece> Pieces(const Child& child, std::string_view picture) {
    const std::vector<Shown> texts = child.Texts();
    std::vector<Piece> pieces;
    for (const Seen& thing : child.Things(picture)) {
        const auto text =
            std::ranges::find_if(texts, [&](const Shown& shown) { return thing.area.Contains(shown.Centre()); });
        pieces.push_back({thing.Centre(), text == texts.end() ? "" : text->word});
    }
    return pieces;
}

std::vector<Piece> Loose(const Child& child, std::string_view picture) {
    const std::vector<Piece> blanks = Pieces(child, "blank");
    std::vector<Piece> pieces = Pieces(child, picture);
    std::erase_if(pieces, [&](const Piece& piece) { return AnyAt(blanks, piece.at); });
    return pieces;
}

std::vector<size_t> OpenBlanks(const Child& child, std::string_view picture) {
    const std::vector<Piece> blanks = Pieces(child, "blank");
    const std::vector<Piece> pieces = Pieces(child, picture);
    const std::vector<int> open =
        Deal::IndicesWhere(int(blanks.size()), [&](int i) { return !AnyAt(pieces, blanks[size_t(i)].at); });
    return {open.begin(), open.end()};
}

std::optional<Shown> Question(const Child& child) {
    const std::vector<Shown> pictures = child.Pictures(Child::Area({0, 1.8f}, {0.02f, 3.4f}));
    return pictures.empty() ? std::nullopt : std::optional(pictures.front());
}

void Place(Child& child, std::string_view letter, size_t blank) {
    const std::vector<Piece> blocks = Loose(child);
    const auto block = std::ranges::find(blocks, ToLower(letter), [](const Piece& one) { return ToLower(one.text); });
    Browsing::Expect(block != blocks.end(), fmt::format("there is no block for '{}'", letter));
    // A small hand stops short of the middle.
    child.Drag(block->at, Pieces(child, "blank").at(blank).at - Child::Area({}, {0.2f, 0.5f}).Size());
    child.Wait(kSettle);
}

void Spell(Child& child, std::string_view word) {
    for (const size_t blank : OpenBlanks(child)) {
        if (word.at(blank) != ' ') Place(child, word.substr(blank, 1), blank);
    }
}

void GoRound(Child& child, const std::function<void(const std::string& word)>& solve) {
    const std::string first = Question(child).value().word;
    int cards = 0;
    // A list of one word, or of one word again and again, brings the same word round, as a fresh card.
    bool fresh = false;
    do {
        const Shown card = Question(child).value();
        solve(card.word);
        child.Wait(kSettle);
        child.Note(Child::Moment::Answer);
        const size_t said = child.Said().size();
        child.WaitUntil([&] { return child.Said().size() > said; }, 3);
        Browsing::Expect(child.LastSaid() == card.word, "the card did not say " + card.word);
        child.Drag(card.Centre(), card.Centre() - Child::Area({}, {4, 0}).Size());
        child.Wait(1);
        ++cards;
        fresh = !OpenBlanks(child).empty();
    } while (Question(child).value().word != first);
    Browsing::Expect(cards > 1 || fresh, "a swipe did not bring the next card");
}

}  // namespace pemby::LetterDragging
