// The one pending call, what cancels it, and the other timed routines of the kit.

#include <gmock/gmock.h>

#include "kit/AudioManager.h"
#include "kit/SoundEffect.h"
#include "kit/Utils.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimersTest : public testing::Test {
protected:
    /// Notes its name and the frame, counted from the start of the test.
    Function Note(const std::string& name) {
        return Unowned([this, name] { calls.push_back(fmt::format("{}@{}", name, Time::Frame() - start)); });
    }

    static ClipPtr Clip(std::string name, float length) {
        return std::make_shared<AudioClip>(AudioClip{std::move(name), length});
    }

    // The app comes first because the audio manager and the starting frame below are taken from
    // it.
    HeadlessApp app;
    AudioManager& audio = *AudioManager::Instance;
    std::int64_t start = Time::Frame();
    std::vector<std::string> calls;
};

TEST_F(TimersTest, ANewCallReplacesThePendingOneAndMayComeFromIt) {
    Utils::Invoke(Note("replaced"), 0.1f);
    // The outer call runs at frame 60 and its follow-up one frame later, at 61. The pending call
    // must therefore be cleared before it runs, or clearing it afterwards would drop the new one.
    Utils::Invoke(Unowned([this] { Utils::Invoke(Note("chained"), 0); }), 1);
    app.Wait(2);
    Utils::Invoke(Note("cancelled"), 0.1f);
    // A null function replaces the pending call and so cancels it.
    Utils::Invoke(nullptr, 0);
    app.Wait(1);
    EXPECT_THAT(calls, ElementsAre("chained@61"));
}

TEST_F(TimersTest, ASoundCallsBackHalfASecondAfterItsEndAndOnlyACallbackCancels) {
    audio.PlayMultiAudio(Clip("a", 2), 1, Note("a"));
    app.Wait(1);
    audio.PlayEffAudio(Clip("b", 2), 1, Note("b"));
    audio.PlayMultiAudio(Clip("no callback", 1), 1);
    audio.PlayEffAudio(ClipPtr(), 1, Note("no clip"));
    audio.PlayEffAudio("ButtonSound", 1, Note("the source is busy"));
    app.Wait(5);
    EXPECT_THAT(calls, ElementsAre("b@210"));
}

// Three seconds of pause pass 180 frames without using up the delay, so the call comes at 180 + 60
// = 240.
TEST_F(TimersTest, APauseHoldsThePendingCall) {
    Utils::Invoke(Note("late"), 1);
    Time::SetScale(0);
    app.Wait(3);
    Time::SetScale(1);
    app.Wait(2);
    EXPECT_THAT(calls, ElementsAre("late@240"));
}

TEST_F(TimersTest, ThePendingCallOutlivesASceneButNotItsOwner) {
    Utils::Invoke(Note("survivor"), 1);
    GameObject& owner = app.Show([](Scene&) {}, "First").Add("Owner");
    app.Wait(1);
    // This call is bound to the owner, which goes when the next scene replaces its own, so it
    // never runs.
    Utils::Invoke(owner.Bind([this] { calls.emplace_back("orphan"); }), 1);
    app.Show([](Scene&) {}, "Second");
    app.Wait(2);
    EXPECT_THAT(calls, ElementsAre("survivor@60"));
}

// The window of 0.5 seconds is 30 frames, so a lone tap is reported at frame 30. The next pair
// falls at 60 and 70, and the double tap is reported at 71 with no single tap besides.
TEST_F(TimersTest, ASecondTapInTheWindowIsADoubleTap) {
    const auto tap = [this] { Utils::ClickStart(0.5f, Note("one"), Note("two")); };
    tap();
    app.Wait(1);
    tap();
    app.Step(10);
    tap();
    app.Wait(1);
    EXPECT_THAT(calls, ElementsAre("one@30", "two@71"));
}

// The first target goes off at 1 second and the following ones 0.5 apart. Skipping the destroyed
// target costs no time, so "b" is off by 1.5 seconds and not only at 2. Stopping the routines then
// leaves "c" active for good.
TEST_F(TimersTest, AStagedActivationSkipsWhatIsGoneWithoutAWait) {
    Scene& scene = app.Show([](Scene&) {});
    const std::vector<Ref<GameObject>> targets{scene.Add("a"), scene.Add("gone"), scene.Add("b"), scene.Add("c")};
    Utils::ActiveOff(targets, 1, true, 0.5f);
    targets[1]->Destroy();
    app.Wait(1.5f);
    EXPECT_FALSE(targets[0]->ActiveSelf() || targets[2]->ActiveSelf());
    Utils::StopAllCoroutines();
    app.Wait(2);
    EXPECT_TRUE(targets[3]->ActiveSelf());
}

TEST_F(TimersTest, SoundSetsClampTheirIndexAndAnimationsNameAVolume) {
    GameObject& object = app.Show([](Scene&) {}).Add("Sounds");
    const std::vector<ClipPtr> clips{Clip("first", 1), Clip("last", 1)};
    // Index 7 is beyond the two clips and is held to the last one.
    object.Add<SoundEffect>(clips).PlayFixedSoundEffect(7);
    auto& byName = object.Add<AniAudioManager>(clips);
    // Only the first event plays. One whose volume is not a number and one that names no clip are
    // passed over without a logged error.
    for (const char* event : {"first,0.5", "first,loud", "unknown"}) byName.PlaySingleSound(event);
    ASSERT_EQ(app.Sounds().size(), 2);
    EXPECT_EQ(app.Sounds()[0].name, "last");
    EXPECT_EQ(app.Sounds()[1].volume, 0.5f);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace pemby
