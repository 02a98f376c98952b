// The word rockets: find the two pieces that spell the word on the saucer, and tap them in turn.

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

/// Longer than a pick takes to be judged and its rocket to change rows.
constexpr float kSettle = 2.5f;

class Pilot {
public:
    explicit Pilot(Child& child) : child_(child) {}

    void PickPiece() {
        if (!IsParked()) return;
        // "Up" is spelt by "u" and "p".
        const std::string word = ToLower(Question());
        const std::array columns{child_.Words(Child::Area({-0.6f, 0}, {5, 9})),
                                 child_.Words(Child::Area({4.1f, 0}, {3, 9}))};
        // A word that no letter of the lesson cuts flies on two empty rockets.
        if (word.empty() || columns[0].empty() || columns[1].empty() || columns[0].size() != columns[1].size()) return;
        child_.Note(Child::Moment::Question);

        side_ = 1 - side_;
        const auto fits = [&](const Shown& piece) {
            return std::ranges::any_of(columns[1 - side_], [&](const Shown& other) {
                return Alike(word, side_ == 0 ? piece.word + other.word : other.word + piece.word);
            });
        };
        // Where every piece fits, no mistake can be made.
        const bool errs = child_.OwesMistake() && !std::ranges::all_of(columns[side_], fits);
        const auto piece = std::ranges::find_if(columns[side_], [&](const Shown& one) { return fits(one) != errs; });
        if (piece == columns[side_].end()) throw std::runtime_error("no two rockets spell " + word);
        const int wrongs = child_.TimesHeard("wrong_");
        child_.Tap(piece->Centre());
        if (!errs && child_.TimesHeard("wrong_") > wrongs) throw std::runtime_error(piece->word + " was judged wrong");
        child_.Wait(kSettle);
    }

private:
    /// Whether the saucer hovers at its place, watched for a moment.
    bool IsParked() {
        const std::vector<Seen> before = child_.Things("screen");
        child_.Wait(0.3f);
        const std::vector<Seen> now = child_.Things("screen");
        if (before.empty() || now.empty()) return false;
        screen_ = now[0].area;
        return before[0].Centre().x == screen_.Centre().x;
    }

    std::string Question() {
        if (const auto shown = child_.Words(screen_); !shown.empty()) return shown.front().word;
        child_.Tap(screen_.Centre());
        return child_.LastSaid();
    }

    Child& child_;
    Rect screen_;
    size_t side_ = 1;
};

void Play(Child& child) {
    for (Pilot pilot(child);;) pilot.PickPiece();
}

const PlayerEntry kEntry("WordPuzzleMatch", Play);

}  // namespace
}  // namespace pemby
