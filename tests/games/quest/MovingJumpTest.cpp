/*
 * Plays the jumping game through a simulated child and checks timings, which tiles count as right,
 * what the lanes and the sign show, and how the teacher's buttons act on a jump. AwaitEffect and
 * AwaitSpeech return the sound itself, with its time and length, because many of the expected gaps
 * are the length of a clip plus a fixed pause. Land jumps onto a given tile by way of the game's
 * player helper. Sounds that came before a wait never satisfy it, so the waits must follow the
 * order in which the game plays them.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/quest/Lessons.h"
#include "support/players/MovingJumpPlayer.h"

namespace pemby {
namespace {

using QuestTests::kFrame;
using QuestTests::Lesson;
using QuestTests::WordsOf;
using testing::ElementsAre;

/// The first time that such an effect is heard from now on.
Heard AwaitEffect(Lesson& lesson, std::string_view effect) {
    const int before = lesson.child.TimesHeard(effect);
    EXPECT_TRUE(lesson.child.WaitUntil([&] { return lesson.child.TimesHeard(effect) > before; })) << effect;
    const std::vector<Heard>& all = lesson.app.Sounds();
    // Searches from the newest sound backwards, since the same effect may have been heard in
    // earlier rounds and another sound may already have followed it.
    const auto last =
        std::find_if(all.rbegin(), all.rend(), [&](const Heard& one) { return one.name.starts_with(effect); });
    return last == all.rend() ? Heard() : *last;
}

Heard AwaitSpeech(Lesson& lesson) {
    const size_t before = lesson.child.Said().size();
    EXPECT_TRUE(lesson.child.WaitUntil([&] { return lesson.child.Said().size() > before; }));
    // Relies on the speech being the newest sound at the moment the count of said words goes up.
    return lesson.app.Sounds().back();
}

// Reads only the words that lie within the sign's area, so tiles elsewhere do not count; a bare
// sign gives an empty string.
std::string OnSign(const Child& child) {
    const std::vector<Shown> shown = child.Words(child.Things("sign").at(0).area);
    return shown.empty() ? "" : shown.front().word;
}

void Land(Child& child, const std::string& word) {
    EXPECT_TRUE(JumpOnto(child, [&](const std::string& tile) { return tile == word; })) << word;
}

TEST(MovingJumpTest, AFallKeepsItsTimings) {
    Lesson lesson("*_Moving_jump_Pic_To_Pic_G");
    Child& child = lesson.child;
    const std::string word = AwaitSpeech(lesson).name;
    // Any tile but the asked one will do. The jump is then the newest sound, and the fall is timed
    // from it.
    JumpOnto(child, [&](const std::string& tile) { return tile != word; });
    const Heard jump = lesson.app.Sounds().back();
    const Heard wrong = AwaitEffect(lesson, "wrong_");
    EXPECT_NEAR(wrong.time - jump.time, 1, kFrame);
    while (child.TimesHeard("jump") == 1) child.Tap(Child::At({0, -2}));
    // The loop above taps without a break until a second jump is heard, so this is the earliest
    // moment at which a tap counts again. It is known only to within a tap, hence the wider
    // margin.
    EXPECT_NEAR(lesson.app.Sounds().back().time - wrong.time, wrong.length + 0.5 + 1, 6 * kFrame);
}

TEST(MovingJumpTest, ARightJumpKeepsItsTimings) {
    Lesson lesson("*_Moving_jump_Pic_To_Pic_G");
    Land(lesson.child, AwaitSpeech(lesson).name);
    const Heard cheer = AwaitEffect(lesson, "right_");
    const Heard said = AwaitSpeech(lesson);
    EXPECT_NEAR(said.time - cheer.time, cheer.length + 0.5, kFrame);
    lesson.child.WaitUntil([&] { return lesson.child.Candies() == 1; });
    const double candy = lesson.child.Now();
    EXPECT_NEAR(candy - said.time, said.length + 0.5, kFrame);
    AwaitSpeech(lesson);
    // The next question follows 3 s after the candy, whatever the length of the clips before it.
    EXPECT_NEAR(lesson.child.Now() - candy, 2 + 1, kFrame);
}

/// Taps `late` seconds after a tile has been in the ring; nothing in a lane that is not one of the fastest.
std::optional<bool> LandsInAFastLane(std::uint64_t seed, float late) {
    // With "pig" as the only word every tile is a right one, so whether the jump is rewarded
    // depends on the moment of the tap alone.
    Lesson lesson("*_Moving_jump_Sound_To_Pic_G", {WordsOf("word", {"pig"})}, seed);
    lesson.child.Wait(0.1f);
    const GameObject& tile = *Scenes::FindWithTag("Answer").at(0);
    const float start = tile.Position().y;
    lesson.child.Wait(0.5f);
    // Tiles move down, so start minus present height is positive: 1.75 units in half a second make
    // a speed of 3.5, which passes the limit of 3.3.
    const float speed = (start - tile.Position().y) / 0.5f;
    if (speed < 3.3f) return std::nullopt;
    const float ring = lesson.child.Things("aim").at(0).object->Position().y;
    // A negative `late` taps early: at speed 3.5 and -0.8 the tap comes while the tile is still
    // 2.8 units above the ring.
    lesson.Until([&] { return tile.Position().y <= ring - speed * late; });
    lesson.child.Tap(Child::At({0, -2}));
    // A jump is judged 1 s after it starts, so the result is known just after that.
    lesson.child.Wait(1.1f);
    return lesson.child.TimesHeard("right_") == 1;
}

TEST(MovingJumpTest, TheFastestLanesLeaveMoreThanASecondToTapIn) {
    // Looks for a seed whose tile is fast enough and gives up at 100. The four taps below all use
    // that seed, so they meet the same lane.
    std::uint64_t seed = 1;
    while (!LandsInAFastLane(seed, 0).has_value()) ASSERT_LT(++seed, 100U);
    // Taps from 0.5 s early to 0.7 s late still land, a span of 1.2 s, while those at 0.8 s early
    // and 1 s late miss. A lane that is too slow gives no value and would fail every comparison.
    for (const auto& [late, lands] : {std::pair{-0.8f, false}, {-0.5f, true}, {0.7f, true}, {1.0f, false}}) {
        EXPECT_EQ(LandsInAFastLane(seed, late), lands) << late;
    }
}

TEST(MovingJumpTest, ATileThatShowsTheAskedLetterIsRightWhicheverWordItIsFrom) {
    // The only tile with the "a" of "cat" is that of "van".
    Lesson lesson("*_Moving_jump_Pic_To_Letter_G", {WordsOf("word", {"cat"}), WordsOf("phonics", {"van", "dog"})});
    Land(lesson.child, "a");
    AwaitEffect(lesson, "right_");
    // The log names the word of the tile before the asked one, which shows that the letter was
    // accepted from "van".
    EXPECT_TRUE(lesson.app.Logged("van, == ,cat"));
}

TEST(MovingJumpTest, ALetterQuestionShowsTheLetterOfItsTileInEverySplit) {
    // The same word, "frog", puts its last letter on the sign in one scene and its first in the
    // other.
    for (const auto& [scene, letter] : {std::pair{"L3*_Moving_jump_Letter_To_Letter_G", "g"},     // LAST
                                        std::pair{"L1*_Moving_jump_Letter_To_Letter_G", "f"}}) {  // MIX
        Lesson lesson(scene, {WordsOf("word", {"frog"})});
        AwaitSpeech(lesson);
        EXPECT_EQ(OnSign(lesson.child), letter);
    }
}

TEST(MovingJumpTest, ALetterLaneLeavesOutOtherWordsWithTheLetterAndAlwaysHoldsItsAnswer) {
    Lesson lesson("*_Moving_jump_Letter_To_Pic_G", {WordsOf("word", {"cat"}), WordsOf("_word", {"cake", "car"})});
    std::set<std::string> seen;
    // Takes a look each second for 12 s. "cake" and "car" begin with the asked letter too, so
    // neither may pass by as a wrong tile.
    for (int second = 0; second < 12; ++second) {
        lesson.child.Wait(1);
        for (const Shown& tile : lesson.child.Pictures()) seen.insert(tile.word);
    }
    EXPECT_THAT(seen, ElementsAre("cat"));
    Land(lesson.child, "cat");
    AwaitSpeech(lesson);
    lesson.child.Wait(0.3f);
    EXPECT_EQ(lesson.child.Texts().at(0).markup, "<color=red>c</color>at");
}

TEST(MovingJumpTest, TheCharacterHopsAllTheWayToTheTeachersRound) {
    Lesson lesson("*_Moving_jump_*_M");
    Child& child = lesson.child;
    AwaitSpeech(lesson);
    const float place = child.Things("body").at(0).Centre().x;
    // Four steps are asked for faster than they can be jumped. The character makes up for them one
    // by one, at about a second each, which the 4.2 s below leave room for.
    for (int round = 2; round <= 5; ++round) lesson.app.TapPicture("Next");
    child.Wait(4.2f);
    EXPECT_EQ(child.TimesHeard("jump"), 4);
    EXPECT_NEAR(child.Things("body").at(0).Centre().x, place, 15);

    // Replaying a round in the middle of a jump calls the jump off.
    child.Tap(Child::At({26, -2}));
    lesson.app.TapPicture("Replay");
    child.Wait(2);
    // Four jumps for the steps, one for the tap and one more after Replay. The jump that was
    // called off is never judged, so no right or wrong effect follows.
    EXPECT_EQ(child.TimesHeard("jump"), 6);
    EXPECT_EQ(child.TimesHeard("right_") + child.TimesHeard("wrong_"), 0);
    EXPECT_NEAR(child.Things("body").at(0).Centre().x, place, 15);
}

TEST(MovingJumpTest, WhileTheTeacherHasPausedATileOnlySaysItsWord) {
    Lesson lesson("*_Moving_jump_Pic_To_Word_M");
    Child& child = lesson.child;
    const Rect lane = Child::Area({2.7f, 0}, {2, 4});
    ASSERT_TRUE(child.WaitUntil([&] { return !child.Texts(lane).empty(); }));
    lesson.app.TapPicture("pause");
    // Read only after the pause, so that the tap goes to where the tile has come to rest.
    const Shown tile = child.Texts(lane).at(0);
    child.Tap(tile.Centre());
    EXPECT_EQ(child.LastSaid(), tile.word);
    EXPECT_EQ(child.TimesHeard("jump"), 0);
}

}  // namespace
}  // namespace pemby
