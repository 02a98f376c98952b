// The flag quiz: once the cloud counts, raise the flag that answers the banner.

#include "platform/core/Strings.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

/// Longer than a wrong flag takes to be refused.
constexpr float kJudging = 1.5f;

bool Fits(const Settings& lesson, const std::string& flag, const std::string& question) {
    const std::string initial = ToLower(LetterAt(question, 0));
    if (lesson.Flag("articles")) return flag == (Contains("aeiou", initial) ? "an" : "a");
    if (lesson.variant == "Sentence_To_Pic") return Contains(ToLower(question), ToLower(flag));
    if (lesson.variant == "Pic_To_Letter" || lesson.variant == "PhonicsTxt_To_Pic") {
        return ToLower(LetterAt(flag, 0)) == initial;
    }
    return Alike(flag, question);
}

void PlayRound(Child& child) {
    const auto counts = [&](const char* number) { return Find(child.Texts(), number).has_value(); };
    while (!counts("3")) child.Wait(0.2f);
    child.Wait(kReactionTime);
    child.Note(Child::Moment::Question);

    const std::vector<Shown> banner = child.Words(child.Things("banner").at(0).area);
    const std::string question = banner.empty() ? child.LastSaid() : banner.front().word;
    const bool onPurpose = child.OwesMistake();
    for (const Shown& flag : child.Words(Child::Area({0, -2}, {14, 4}))) {
        if (Fits(child.lesson, flag.word, question) == onPurpose) continue;
        const int wrongs = child.TimesHeard("wrong_");
        child.Tap(flag.Centre());
        child.Wait(kJudging);
        if ((child.TimesHeard("wrong_") > wrongs) == onPurpose) return;
        throw std::runtime_error(flag.word + " was misjudged for " + question);
    }
    throw std::runtime_error("the flags offer no choice for " + question);
}

void Play(Child& child) {
    for (;;) PlayRound(child);
}

const PlayerEntry kEntry("FlagUpDown", Play);

}  // namespace
}  // namespace pemby
