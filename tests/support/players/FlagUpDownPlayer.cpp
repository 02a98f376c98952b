// The flag quiz: once the cloud counts, raise the flag that answers the banner.

#include <cctype>

#include "platform/core/Strings.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

/// Longer than a wrong flag takes to be refused.
constexpr float kJudging = 1.5f;

/// How well a picture shows a sentence: best where the sentence names it, else by how many of its words it has, as
/// "goat and lion and bus" for "Goat and Lion get on.".
int Likeness(const std::string& picture, const std::string& sentence) {
    constexpr int kNamed = 1000;
    if (Contains(ToLower(sentence), ToLower(picture))) return kNamed;
    std::string plain;
    for (const char c : ToLower(sentence)) plain += std::isalpha(static_cast<unsigned char>(c)) ? c : ' ';
    const std::vector<std::string> said = Split(plain, ' ');
    int found = 0;
    for (const std::string& word : Split(ToLower(picture), ' ')) found += int(std::ranges::count(said, word) > 0);
    return found;
}

/// `flags` are all that the flags show: of pictures for a sentence, the one most like it fits.
bool Fits(const Settings& lesson, const std::string& flag, const std::string& question,
          const std::vector<Shown>& flags) {
    const std::string initial = ToLower(LetterAt(question, 0));
    if (lesson.Flag("articles")) return flag == (Contains("aeiou", initial) ? "an" : "a");
    if (lesson.variant == "Sentence_To_Pic") {
        const int likeness = Likeness(flag, question);
        return likeness > 0 && std::ranges::none_of(flags, [&](const Shown& other) {
                   return other.word != flag && Likeness(other.word, question) >= likeness;
               });
    }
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
    const std::vector<Shown> flags = child.Words(Child::Area({0, -2}, {14, 4}));
    for (const Shown& flag : flags) {
        if (Fits(child.lesson, flag.word, question, flags) == onPurpose) continue;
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
