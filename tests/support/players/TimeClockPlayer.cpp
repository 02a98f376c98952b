// The clock game: turn the hands to the time on the board, or tap the sign that says what they show.

#include "support/play/ClockFace.h"

namespace pemby {
namespace {

using namespace ClockFace;

/// Longer than a right answer is praised for.
constexpr float kPraise = 6;
/// A child does not hit a numeral exactly.
constexpr float kSloppiness = 0.3f;

int NumberIn(const std::string& text) {
    return std::stoi(text.substr(text.find_first_of("0123456789")));
}

void AwaitNextRound(Child& child, int bells) {
    child.WaitUntil([&] { return child.TimesHeard("bell") > bells; }, kPraise);
}

void SetClock(Child& child) {
    const std::vector<Shown> digits = Times(child);
    const auto hour = float(NumberIn(digits.at(0).word));
    const int bells = child.TimesHeard("bell");
    const int candies = child.Candies();
    if (child.OwesMistake()) {
        Turn(child, kHour, hour + 1);
        if (child.Candies() > candies) throw std::runtime_error("the wrong hour earned a candy");
        child.NoteMistake();
    }
    Turn(child, kMinute, float(NumberIn(digits.at(1).word)) / 5 + kSloppiness);
    if (child.Candies() == candies) Turn(child, kHour, hour - kSloppiness);
    AwaitNextRound(child, bells);
}

void PickSign(Child& child) {
    const int hour = int(std::lround(Reading(child, kHour))) % 12;
    const std::vector<Shown> signs = Times(child);
    const auto saysIt = [hour](const Shown& sign) { return NumberIn(sign.word) % 12 == hour; };
    // Where every sign says the time, as when the list has one, there is no wrong one to pick.
    const bool mistake = child.OwesMistake() && !std::ranges::all_of(signs, saysIt);
    for (const Shown& sign : signs) {
        if (saysIt(sign) == mistake) continue;
        const int bells = child.TimesHeard("bell");
        child.Tap(sign.Centre());
        if (!mistake) AwaitNextRound(child, bells);
        return;
    }
    throw std::runtime_error("no sign says what the clock shows");
}

void Play(Child& child) {
    for (;;) {
        child.Wait(0.8f);
        child.Note(Child::Moment::Question);
        child.lesson.variant == "SET_CLOCK" ? SetClock(child) : PickSign(child);
    }
}

const PlayerEntry kEntry("TimeClock", Play);

}  // namespace
}  // namespace pemby
