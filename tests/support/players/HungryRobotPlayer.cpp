// The feeding quiz: tap the box that the guest's tummy asks for.

#include "support/play/Questions.h"

namespace pemby {
namespace {

/// Longer than any guest takes to eat a box and give it back.
constexpr float kChewing = 5.5f;

/// Empty while nothing is asked. A word with a blank is known by its picture.
std::string Question(const Child& child) {
    const Rect tummy = Child::Area({-5.1f, -2.45f}, {4, 3});
    if (!child.Things("listen").empty()) return child.LastSaid();
    const std::vector<Shown> shown =
        child.lesson.variant == "BLANK_PHONICS" ? child.Pictures(tummy) : child.Words(tummy);
    return shown.empty() ? "" : ToLower(shown.front().word);
}

bool Answers(const std::string& variant, const std::string& asked, const std::string& held) {
    const std::set<std::string> goTogether{"monkey banana", "rabbit carrot", "mouse cheese", "cow milk", "hen egg"};
    if (variant == "IMAGE_IMAGE_CORRELATION") return goTogether.contains(asked + " " + held);
    if (variant == "SENTENCE_IMAGE") return Contains(asked, held);
    return IsAlike(Contains(variant, "PHONICS") ? Likeness::FirstLetter : Likeness::Word, asked, held);
}

void PlayRound(Child& child) {
    // A tapped box says its own word, so the question is asked for again.
    child.Tap(Child::At({-5.1f, -2.45f}));
    child.Wait(0.4f);
    const std::string asked = Question(child);
    const std::vector<Shown> boxes = child.Pictures(Child::Area({3.5f, -1.75f}, {8, 0.2f}));
    const bool mistake = child.OwesMistake();
    const auto box = std::ranges::find_if(
        boxes, [&](const Shown& one) { return Answers(child.lesson.variant, asked, one.word) != mistake; });
    if (asked.empty() || box == boxes.end()) return;

    child.Note(Child::Moment::Question);
    const int candies = child.Candies();
    child.Tap(box->Centre());
    if (child.WaitUntil([&] { return child.Candies() > candies; }, kChewing)) child.Wait(3.5f);
    if (!child.Things("beam").empty()) child.Note(Child::Moment::End);
}

void Play(Child& child) {
    for (;;) PlayRound(child);
}

const PlayerEntry kEntry("HungryRobot", Play);

}  // namespace
}  // namespace pemby
