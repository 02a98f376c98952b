// The slot machine: pull the lever, wait for the reels to stand, and tap the letter that the picture's word lacks.

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

constexpr float kGlance = 0.4f;
/// Pixels that a thing may creep in a glance and still count as standing.
constexpr float kCreep = 12;

/// The picture and the letters that are level with the blank or in line with it, the hidden one left out.
std::vector<Shown> AroundBlank(const Child& child) {
    const std::vector<Seen> blank = child.Things("blank");
    if (blank.empty()) return {};
    const Vec2 cell = Child::Area({}, {1, 1}).Size() / 2;
    std::vector<Shown> words = child.Words();
    std::erase_if(words, [&](const Shown& shown) {
        const Vec2 off = shown.Centre() - blank[0].Centre();
        const bool level = std::abs(off.y) < cell.y;
        return shown.picture.empty() ? level || std::abs(off.x) > cell.x || std::abs(off.y) > 7.5f * cell.y : !level;
    });
    return words;
}

void TryLetter(Child& child) {
    const std::vector<Shown> before = AroundBlank(child);
    child.Wait(kGlance);
    std::vector<Shown> standing = AroundBlank(child);
    std::erase_if(standing, [&](const Shown& now) {
        const auto then = std::ranges::find(before, now.object, &Seen::object);
        return then == before.end() || Distance(then->Centre(), now.Centre()) > kCreep;
    });
    if (standing.empty() || standing.front().picture.empty() || standing.front().word != child.LastSaid()) return;

    child.Note(Child::Moment::Question);
    const std::string blank = child.lesson.Text("blank");
    const std::string missing = LetterAt(child.LastSaid(), blank == "first" ? 0 : blank == "middle" ? 1 : -1);
    const bool onPurpose = child.OwesMistake();
    for (const Shown& letter : std::span(standing).subspan(1)) {
        if ((ToLower(letter.word) == missing) == onPurpose) continue;
        const int wrongs = child.TimesHeard("wrong_");
        child.Tap(letter.Centre());
        if (!onPurpose && child.TimesHeard("wrong_") > wrongs) throw std::runtime_error(letter.word + " was refused");
        child.Wait(1.5f);
        if (!onPurpose) child.Note(Child::Moment::Answer);
        return;
    }
}

void Play(Child& child) {
    for (;;) {
        if (!child.Things("finger").empty()) child.Tap(child.Things("knob").at(0).Centre());
        TryLetter(child);
    }
}

const PlayerEntry kEntry("Jackpot", Play);

}  // namespace
}  // namespace pemby
