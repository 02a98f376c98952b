// The three-box games: read or hear the question, then tap the one of three answers that goes with it.

#include <fmt/ranges.h>

#include <ranges>

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby {
namespace {

/// Longer than any box takes to be judged, or any round to be cleared away.
constexpr float kJudging = 6;
constexpr float kGlance = 0.2f;

/// In the game's world.
struct Layout {
    Rect question;
    Rect answers;
};

/// A letter goes with the words that begin with it, whatever their case.
bool GoTogether(const std::string& question, const std::string& answer) {
    if (question.size() > 1 && answer.size() > 1) return ToLower(question) == ToLower(answer);
    return ToLower(LetterAt(question, 0)) == ToLower(LetterAt(answer, 0));
}

template <class Condition>
bool GlanceUntil(Child& child, Condition condition) {
    for (const double end = child.Now() + kJudging; child.Now() < end; child.Wait(kGlance)) {
        if (condition()) return true;
    }
    return false;
}

/// Where there is nothing to read, a tap has the question said again.
std::string Question(Child& child, Rect board) {
    if (const auto shown = child.Words(board); !shown.empty()) return shown.front().word;
    child.Tap(board.Centre());
    return child.LastSaid();
}

/// Until the boxes have come, one after another: three, or as many as a thin word list fills.
bool AwaitBoxes(Child& child, Rect row) {
    constexpr float kSettled = 1;
    size_t seen = 0;
    double since = child.Now();
    return GlanceUntil(child, [&] {
        const size_t shown = child.Words(row).size();
        if (shown != seen) {
            seen = shown;
            since = child.Now();
        }
        return shown == 3 || (shown > 0 && child.Now() - since >= kSettled);
    });
}

/// `refused` is the answer that was last judged wrong although it fits: a box tapped before the child sat down may
/// have been judged instead, but not twice.
void PlayRound(Child& child, Rect board, Rect row, std::string& refused) {
    if (!AwaitBoxes(child, row)) return;
    child.Wait(2 * kGlance);
    child.Note(Child::Moment::Question);
    const std::string question = Question(child, board);
    const std::vector<Shown> answers = child.Words(row);
    if (answers.empty()) return;
    const auto fits = [&](const Shown& answer) { return GoTogether(question, answer.word); };
    if (std::ranges::count_if(answers, fits) != 1) {
        const auto words = answers | std::views::transform(&Shown::word);
        throw std::runtime_error(fmt::format("not just one answer fits {} of {}", question, fmt::join(words, ", ")));
    }

    const auto right = std::ranges::find_if(answers, fits);
    const auto wrong = std::ranges::find_if_not(answers, fits);
    const bool onPurpose = child.OwesMistake() && wrong != answers.end();
    const int wrongs = child.TimesHeard("wrong_");
    child.Tap((onPurpose ? wrong : right)->Centre());
    GlanceUntil(child, [&] { return child.TimesHeard("wrong_") > wrongs || child.Words(row).empty(); });
    if (onPurpose) return;
    if (child.TimesHeard("wrong_") == wrongs) return refused.clear();
    if (std::exchange(refused, right->word) == right->word) throw std::runtime_error(right->word + " was judged wrong");
}

void Play(Child& child, const Layout& layout) {
    const auto onScreen = [](Rect area) { return Child::Area(area.Centre(), area.Size()); };
    for (std::string refused;;) PlayRound(child, onScreen(layout.question), onScreen(layout.answers), refused);
}

const PlayerEntry kCook("Cook", [](Child& child) { Play(child, {{{-1, 1.2f}, {5.4f, 3.4f}}, {{-3, -4}, {8, -1}}}); });
const PlayerEntry kMagician("Magician", [](Child& child) {
    Play(child, {{{-4.5f, 1.2f}, {0.9f, 3.5f}}, {{-7, -2}, {3, 1}}});
});
const PlayerEntry kSkyBird("SkyBird", [](Child& child) {
    Play(child, {{{-8, -1.6f}, {-4.6f, 1.8f}}, {{-4, -1}, {8, 2}}});
});

}  // namespace
}  // namespace pemby
