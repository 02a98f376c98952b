// The farmyard game: carry into the pen what the keeper asks for, carry everything else out, and press OK.

#include "support/play/Questions.h"

namespace pemby {
namespace {

constexpr Vec2 kYard{-5, -2};
constexpr Vec2 kPen{2.5f, -1.5f};
constexpr Vec2 kOk{7.6f, -1.6f};
constexpr float kSettle = 0.6f;

Rect Around(Vec2 middle) {
    return Child::Area(middle, {7.6f, 5.2f});
}

/// Whatever the case of either.
bool Belongs(const Child& child, const std::string& asked, const std::string& word) {
    const std::string& variant = child.lesson.variant;
    if (variant == "SENTENCE_IMAGE") return Contains(ToLower(asked), ToLower(word));
    // The sound of a letter asks for the words that begin with it; a word that has no such sound is asked by itself.
    const bool byLetter = variant == "P_IMAGE" || (variant == "SOUND_MATCHIMAGE" && Letters(asked).size() == 1);
    if (!byLetter) return ToLower(asked) == ToLower(word);
    return IsAlike(asked.starts_with("-") ? Likeness::LastLetter : Likeness::FirstLetter, asked, word);
}

/// Whether the pen is to hold a number of items, whatever they show.
bool Counts(const Child& child) {
    const std::string& variant = child.lesson.variant;
    return variant == "COUNT" || variant == "COUNT_N" || variant == "ADD";
}

/// Whether anything on either side of the fence answers.
bool AnyBelongs(const Child& child, const std::string& asked) {
    return std::ranges::any_of(child.Pictures(Around(kYard)),
                               [&](const Shown& item) { return Belongs(child, asked, item.word); }) ||
           std::ranges::any_of(child.Pictures(Around(kPen)),
                               [&](const Shown& item) { return Belongs(child, asked, item.word); });
}

/// Where an item lies that is on the wrong side of the fence.
std::optional<Vec2> Stray(const Child& child, const std::string& asked) {
    const std::optional<int> wanted = Counts(child) ? ParseInt(asked) : std::nullopt;
    if (wanted) {
        std::vector<Vec2> inside;
        std::vector<Vec2> outside;
        for (const Seen& basket : child.Things("basket")) {
            (Around(kPen).Contains(basket.Centre()) ? inside : outside).push_back(basket.Centre());
        }
        if (int(inside.size()) == *wanted) return {};
        return (int(inside.size()) > *wanted ? inside : outside).at(0);
    }
    for (const Vec2 side : {kYard, kPen}) {
        for (const Shown& item : child.Pictures(Around(side))) {
            if (Belongs(child, asked, item.word) != (side == kPen)) return item.Centre();
        }
    }
    return {};
}

/// False when the keeper refuses the pen.
bool HandIn(Child& child) {
    const int wrongs = child.TimesHeard("wrong_");
    child.Tap(Child::At(kOk));
    return child.TimesHeard("wrong_") == wrongs;
}

void Play(Child& child) {
    const Rect window = Child::Area({-0.4f, 2.5f}, {7.2f, 2.1f});
    const auto readQuestion = [&] { return ReadQuestion(child, window); };
    for (;;) {
        child.Wait(kSettle);
        if (child.Things("basket").empty()) continue;
        // Items speak too when they are picked up, so a spoken question is asked for again; one that is not heard is
        // no question.
        std::string heard;
        if (!child.Things("speaker").empty()) {
            const size_t said = child.Said().size();
            child.Tap(Child::At({-2.3f, 2.5f}));
            if (child.Said().size() == said) continue;
            heard = child.LastSaid();
        }
        std::string asked = readQuestion();
        // A word written under the speaker that no picture shows is known by its sound.
        if (!Counts(child) && !heard.empty() && !AnyBelongs(child, asked)) asked = heard;
        const Ref<GameObject> round = child.Things("basket").front().object;
        child.Wait(kSettle);
        child.Note(Child::Moment::Question);
        if (child.OwesMistake() && round && Stray(child, asked) && HandIn(child)) child.Wait(kSettle);
        while (const std::optional<Vec2> stray = round ? Stray(child, asked) : std::nullopt) {
            child.Drag(*stray, Child::At(Around(kPen).Contains(*stray) ? kYard : kPen));
            child.Wait(kSettle);
        }
        if (!round) continue;
        // A pen that is right empty is a round without an answer.
        if (!Counts(child) && child.Pictures(Around(kPen)).empty()) {
            throw std::runtime_error("nothing answers " + asked);
        }
        if (!HandIn(child)) throw std::runtime_error("a right pen was refused for " + asked);
        child.WaitUntil([&] { return !round; });
    }
}

const PlayerEntry kEntry("Collect", Play);

}  // namespace
}  // namespace pemby
