/*
 * Steps rigs through their states on a headless app and checks events, part positions, transitions
 * and the errors of broken rig files. The fixture writes kRig into a temporary installation, loads
 * it as frog and collects the arguments of "Mark" events in marks. A step is a sixtieth of a
 * second, so lengths and speeds turn directly into counts of steps.
 */
#include "platform/motion/Animator.h"

#include <gmock/gmock.h>

#include "support/Headless.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kRig = R"({
"parts": [{"name": "root", "parent": ""}, {"name": "body", "parent": "root", "y": 1},
          {"name": "hat", "parent": "body", "hidden": true}],
"default": "idle",
"states": {
  "idle": {"length": 0.5, "loop": true,
           "events": [{"time": 0, "name": "Mark", "argument": "start"}, {"time": 0.5, "name": "Mark", "argument": "end"}]},
  "hop": {"length": 2, "speed": 2, "next": "idle",
          "tracks": [{"part": "body", "property": "y", "keys": [[0, 0, "step"], [1, 2, "linear"], [2, 0, "linear"]]}],
          "events": [{"time": 1, "name": "Top"}, {"time": 1.5, "name": "Mark", "argument": "falling"}]},
  "enter": {"length": 1,
            "tracks": [{"part": "root", "property": "x", "keys": [[0, -9, "step"], [1, 1, "out"]]},
                       {"part": "hat", "property": "show", "keys": [[0, 1, "step"]]}],
            "events": [{"time": 1, "name": "Mark", "argument": "arrived"}]}},
"transitions": [{"from": "idle", "to": "hop", "trigger": "jump"},
                {"from": "*", "to": "enter", "bool": "open", "value": true}]})";

class AnimatorTest : public testing::Test {
protected:
    Animator& Add(const std::string& name, const std::string& json) {
        Files::Replace(data / "rigs" / (name + ".rig"), json);
        Animator& added = AddRig(scene.Root(), name);
        added.On("Mark", Unowned([this](const std::string& mark) { marks.push_back(mark); }));
        return added;
    }

    float Height() const { return frog.Part("body").Position().y; }

    // Members are built in this order: the folder must exist before the app is pointed at it, and
    // marks before the handler in Add can fill it.
    std::vector<std::string> marks;
    TempFolder data;
    Headless app{{.installation = data.path()}};
    Scene& scene = app.Show([](Scene&) {});
    Animator& frog = Add("frog", kRig);
};

TEST_F(AnimatorTest, EveryEventComesOnceARunWhateverTheSpeed) {
    // Idle lasts 0.5 seconds or 30 steps. The 30th ends one run and begins the next, so both
    // events at the seam come in that step.
    app.Step(29);
    EXPECT_THAT(marks, ElementsAre("start"));
    app.Step();
    EXPECT_THAT(marks, ElementsAre("start", "end", "start"));

    marks.clear();
    // One step now covers a whole second, two runs of idle, and must skip no event of either.
    frog.speed = 60;
    app.Step();
    EXPECT_THAT(marks, ElementsAre("end", "start", "end", "start"));

    marks.clear();
    frog.Play("enter");
    Time::SetScale(0);
    app.Wait(2);
    EXPECT_THAT(marks, IsEmpty());
    Time::SetScale(1);
    app.Wait(2);
    EXPECT_THAT(marks, ElementsAre("arrived"));
    EXPECT_EQ(frog.Part("root").Position().x, 1);
}

TEST_F(AnimatorTest, BlendsFromNearAndJumpsFromFar) {
    frog.Part("body").rotation = 30;
    frog.Play("hop");
    app.Wait(0.25f);
    // At speed 2, 0.25 seconds reach 0.5 in hop, where the track gives 1. Tracks add to the rest
    // position, here 1, which makes 2.
    EXPECT_NEAR(Height(), 2, 1e-3);

    frog.Play("enter");
    // Root is 9 units from where enter begins and jumps there at once. The body, which enter does
    // not move, glides back to its rest height within eight steps.
    EXPECT_EQ(frog.Part("root").Position().x, -9);
    EXPECT_TRUE(frog.Part("hat").ActiveSelf());
    app.Step(3);
    EXPECT_NEAR(Height(), 1.6, 0.2);
    app.Step(5);
    EXPECT_EQ(Height(), 1);

    // Switching the object off and on returns to the default state and undoes what tracks set. The
    // rotation came from outside and has no track, so it stays.
    frog.Object().SetActive(false);
    frog.Object().SetActive(true);
    EXPECT_EQ(frog.State(), "idle");
    EXPECT_EQ(frog.Part("root").Position().x, 0);
    EXPECT_FALSE(frog.Part("hat").ActiveSelf());
    EXPECT_EQ(frog.Part("body").rotation, 30);
}

TEST_F(AnimatorTest, FollowsTriggersBoolsAndNextStates) {
    frog.SetTrigger("jump");
    frog.SetTrigger("jump");
    // Hop takes 2 / 2 seconds, 60 steps. The second trigger is not lost with the first: it takes
    // idle to hop again one step later.
    app.Step(60);
    EXPECT_EQ(frog.State(), "idle");
    app.Step();
    EXPECT_EQ(frog.State(), "hop");

    frog.SetBool("open", true);
    app.Wait(2);
    EXPECT_EQ(frog.State(), "enter");
    EXPECT_EQ(frog.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, AHandlerMayPlayAnotherStateOrDestroyTheRig) {
    // Hop has a track for the body and must run without it.
    frog.Part("body").DestroyNow();
    frog.On("Top", frog.Bind([this] { frog.Play("enter"); }));
    Animator& toad = Add("toad", kRig);
    toad.On("Top", toad.Bind([&] { toad.Object().DestroyNow(); }));
    for (Animator* animator : {&frog, &toad}) {
        // At this speed one step passes the whole of hop, both "Top" and the "falling" mark. After
        // the handler for "Top" the rest of hop must not be played, so "falling" does not arrive.
        animator->speed = 60;
        animator->Play("hop");
    }
    app.Wait(1);
    EXPECT_THAT(marks, ElementsAre("arrived"));
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

TEST_F(AnimatorTest, AMissingOrDamagedRigIsAnErrorThatNamesTheFile) {
    const std::pair<std::string, std::string> kDamage[] = {
        {R"("default")", "default"},
        {R"("parent": "root")", R"("parent": "hat")"},
        {R"("length": 0.5)", R"("length": 0)"},
        {R"("speed": 2)", R"("speed": 1e30)"},
        {R"("next": "idle")", R"("next": "nap")"},
        {R"("part": "hat")", R"("part": "cap")"},
        {R"([0, 1, "step"])", "[0]"},
        {R"([1, 1, "out"])", R"([1, 1, "wild"])"},
        {R"("to": "hop")", R"("to": 7)"},
    };
    for (const auto& [whole, broken] : kDamage) {
        // Only the first match is replaced, in a copy. Giving the body the hat as its parent, for
        // instance, makes a circle, since the hat hangs on the body.
        const Animator& animator = Add("broken", std::string(kRig).replace(kRig.find(whole), whole.size(), broken));
        app.Step();
        EXPECT_FALSE(animator.HasState("idle"));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken.rig"))) << broken;
    }
    AddRig(scene.Root(), "nobody");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("nobody.rig")));
}

TEST(BuiltInRigs, AllLoadAndPlay) {
    Headless app;
    Scene& scene = app.Show([](Scene&) {});
    const Path folder = Folders::Installation() / "rigs";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".rig") continue;
        AddRig(scene.Root(), entry.path().lexically_relative(folder).replace_extension().string());
    }
    app.Wait(1);
    EXPECT_GT(scene.Root().ChildCount(), 0);
    EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace pemby
