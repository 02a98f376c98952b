// The river jump: read the sign, watch the tiles, and tap so as to land on the one that answers it.

#include "support/players/MovingJumpPlayer.h"

#include "platform/core/Strings.h"
#include "support/play/Tracking.h"

namespace pemby {
namespace {

/// Seconds in the air.
constexpr float kJumpTime = 1;
/// Longer than a candy takes to come and the camera to travel on.
constexpr float kToNextRound = 8;

/// The question, once the camera has come to rest; empty before.
std::string ReadSign(Child& child) {
    const std::vector<Moving> signs = TrackThings(child, "sign");
    if (signs.empty() || signs[0].velocity != Vec2{}) return "";
    if (const auto shown = child.Words(signs[0].area); !shown.empty()) return shown.front().word;
    child.Tap(signs[0].Centre());
    return child.LastSaid();
}

bool Answers(const Settings& lesson, const std::string& tile, const std::string& question) {
    const bool byLetter = Contains(lesson.variant, "Letter") || Contains(lesson.variant, "SOUNDNOTSAME");
    if (!byLetter) return Alike(tile, question);
    const auto letterOf = [&](const std::string& word) {
        const bool middle = lesson.Text("split") == "MIDDLE" && word.size() > 1;
        return ToLower(LetterAt(word, lesson.Text("split") == "LAST" ? -1 : int(middle)));
    };
    return letterOf(tile) == letterOf(question);
}

void Play(Child& child) {
    for (;;) {
        const std::string question = ReadSign(child);
        if (question.empty()) continue;
        const int rights = child.TimesHeard("right_");
        const bool errs = child.OwesMistake();
        JumpOnto(child, [&](const std::string& tile) { return Answers(child.lesson, tile, question) != errs; });
        child.Wait(kJumpTime + 0.1f);
        if (child.TimesHeard("right_") > rights) {
            const int candies = child.Candies();
            child.WaitUntil([&] { return child.Candies() > candies; }, kToNextRound);
        }
        child.Wait(2.5f);
    }
}

const PlayerEntry kEntry("Moving_jump", Play);

}  // namespace

bool JumpOnto(Child& child, const std::function<bool(const std::string&)>& wanted) {
    constexpr float kLongestCycle = 25;
    // Further up a tile may still be coming out of the distance, and its speed cannot be told.
    const float near = Child::At({0, 1.9f}).y;
    const float highest = Child::At({0, -1.7f}).y;
    const float lowest = Child::At({0, -3.9f}).y;
    for (const double end = child.Now() + kLongestCycle; child.Now() < end;) {
        for (const Moving& tile : TrackWords(child)) {
            const float landing = tile.In(kReactionTime + kJumpTime).y;
            if (tile.Centre().y > near || landing > highest || landing < lowest || !wanted(tile.word)) continue;
            child.Note(Child::Moment::Question);
            TapLate(child, tile.In(kReactionTime));
            return true;
        }
    }
    return false;
}

}  // namespace pemby
