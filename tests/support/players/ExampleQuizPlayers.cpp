// The climb and the filling station: have the question repeated, and tap the one of up to three examples that fits.

#include "support/play/Questions.h"

namespace pemby {
namespace {

/// Slots; thin content leaves some of them empty.
constexpr size_t kRow = 3;
constexpr float kGlance = 0.6f;
constexpr float kListen = 0.3f;
constexpr float kLongestVerdict = 3;

struct Layout {
    Vec2 questionAt;
    Vec2 rowCentre;
    Vec2 rowSize;
};

/// Where the question is also a picture, that must be of what was said.
void CheckPicture(const Child& child, Vec2 questionAt) {
    for (const Shown& shown : child.Pictures(Child::Area(questionAt, {6, 2}))) {
        if (ToLower(shown.word) != child.LastSaid()) throw std::runtime_error(shown.word + " is not what was asked");
    }
}

void Play(Child& child, const Layout& layout, Likeness likeness) {
    const auto verdicts = [&] { return child.TimesHeard("right_") + child.TimesHeard("wrong_"); };
    for (;;) {
        child.Wait(kGlance);
        const size_t said = child.Said().size();
        child.Tap(Child::At(layout.questionAt));
        child.Wait(kListen);
        const std::vector<Shown> row = child.Words(Child::Area(layout.rowCentre, layout.rowSize));
        if (child.Said().size() == said || row.empty() || row.size() > kRow) continue;
        CheckPicture(child, layout.questionAt);
        child.Note(Child::Moment::Question);

        const auto find = [&](Likeness rule) {
            return std::ranges::find_if(
                row, [&](const Shown& shown) { return IsAlike(rule, child.LastSaid(), ToLower(shown.word)); });
        };
        auto right = find(likeness);
        // The x of "box" is taught at the end of its word.
        if (right == row.end() && likeness == Likeness::FirstLetter) right = find(Likeness::LastLetter);
        if (right == row.end()) throw std::runtime_error("no example answers " + child.LastSaid());

        const int before = verdicts();
        const bool mistakes = child.OwesMistake() && row.size() > 1;
        child.Tap((mistakes ? row[right == row.begin() ? 1 : 0] : *right).Centre());
        child.WaitUntil([&] { return verdicts() > before; }, kLongestVerdict);
        child.Wait(kGlance);
    }
}

void PlayClimb(Child& child) {
    Play(child, {{2.9f, 1.85f}, {2.9f, -2.3f}, {11, 3}}, Likeness::FirstLetter);
}

void PlayStation(Child& child) {
    Play(child, {{-3.8f, 1.9f}, {4, -1}, {9, 3}},
         LikenessOf(child, {{"IMAGE_ALPHABET", Likeness::FirstLetter},
                            {"FIRSTBLANK_ALPHABET", Likeness::FirstLetter},
                            {"MIDDLEBLANK_ALPHABET", Likeness::SecondLetter},
                            {"ENDBLANK_ALPHABET", Likeness::LastLetter}}));
}

const PlayerEntry kClimb("Banana", PlayClimb);
const PlayerEntry kStation("GasStation", PlayStation);

}  // namespace
}  // namespace pemby
