// The standard stage: counter, candies, teacher's bar and pop-up.

#include <gmock/gmock.h>

#include "kit/GameHistoryManager.h"
#include "kit/Utils.h"
#include "kit/stage/GameStage.h"
#include "kit/widgets/PopupManager.h"
#include "support/HeadlessApp.h"

namespace pemby {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Keeps the index of each round that the counter starts, so that a test can compare the whole
// sequence, including starts that should not have happened.
struct Rounds : Component, ICount {
    void SetGame(int count) override { started.push_back(count); }

    std::vector<int> started;
};

class StageTest : public testing::Test {
protected:
    // Each call shows a new scene and points `rounds` and `count` at its objects. The parameter
    // `rounds` hides the member of that name, which is why the member is reached through `this`.
    void Stage(bool teacher, TeacherLayout layout = TeacherLayout::Horizontal, int rounds = 3) {
        app.Show([=, this](Scene& scene) {
            Settings settings;
            settings.teacher = teacher;
            GameStage stage(scene, settings, {.music = "shop", .teacherLayout = layout});
            this->rounds = stage.AddManager<Rounds>("Rounds");
            // The counter is given the manager it will call, so the manager has to be added first.
            count = stage.AddCount(*this->rounds);
            count->SetMaxCount(rounds);
        });
    }

    void Tap(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) app.TapPicture(button);
    }

    HeadlessApp app;
    Ref<Rounds> rounds;
    Ref<Count> count;
};

TEST_F(StageTest, TheTeacherStepsWithinTheRoundsButNotDuringAPause) {
    for (const TeacherLayout layout : {TeacherLayout::Horizontal, TeacherLayout::Vertical}) {
        Stage(true, layout);
        // The stage starts round 0. Prev has nowhere to go, Next starts 1, Replay 1 again, Next 2,
        // and the next Next is past the last round. Prev and Replay do nothing in the pause, and
        // the later Prev starts 1, giving 0, 1, 1, 2, 1.
        Tap({"Prev", "Next", "Replay", "Next", "Next", "pause", "Prev", "Replay", "play"});
        EXPECT_FALSE(count->Next->interactable) << "a pause must not switch it on at the last round";
        Tap({"Prev"});
        EXPECT_THAT(rounds->started, ElementsAre(0, 1, 1, 2, 1));

        Tap({"menu_close"});
        app.Wait(1);
        EXPECT_FALSE(app.FindPicture("Next"));
        Tap({"menu_open"});
        app.Wait(1);
        EXPECT_TRUE(app.FindPicture("Next"));
    }
}

// The only round is both first and last, so both buttons are off from the start.
TEST_F(StageTest, AGameOfOneRoundShowsNoRoundToStepTo) {
    Stage(true, TeacherLayout::Horizontal, 1);
    EXPECT_FALSE(count->Prev->interactable);
    EXPECT_FALSE(count->Next->interactable);
}

// The time scale is global and outlasts the scene, so leaving from a pause must set it back to 1.
TEST_F(StageTest, GoingBackInAPauseLetsTimeRunAgain) {
    Stage(true);
    Tap({"pause", "back"});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StageTest, EachThirdOfTheCandiesIsCelebratedMoreAndAllAreRecorded) {
    Stage(false);
    TopBarManager& bar = *TopBarManager::instance;
    // The second maximum replaces the first: the bar must hold 10 places, not 11.
    bar.SetCandyMax(1);
    bar.SetCandyMax(10);
    EXPECT_EQ(bar.candyParent->ChildCount(), 10);
    // The level follows the candies already given, times 3, divided by 10 and rounded down, plus
    // 1. The fourth candy has 3 before it (9 / 10, level 1), the fifth has 4 (12 / 10, level 2)
    // and the eighth has 7 (21 / 10, level 3).
    for (const char level : std::string("1111222333")) {
        const bool more = bar.GetCandy();
        EXPECT_EQ(more, bar.candyCount < 10);
        EXPECT_THAT(bar.candyParent->AllInChildren<Animator>().back()->State(), EndsWith(std::string{'_', level}));
    }
    // An eleventh candy is refused and must not reach the play record either.
    EXPECT_FALSE(bar.GetCandy());
    EXPECT_EQ(GameHistoryManager::gh.CorrectAnswers, 10);
}

TEST_F(StageTest, TheMusicStartsOverWhenItIsSwitchedOnAgain) {
    Stage(false);
    // The first tap switches the music off and the second switches it on, so "shop" is heard
    // starting twice.
    Tap({"sound_on", "sound_off"});
    EXPECT_EQ(std::ranges::count(app.Sounds(), "shop", &Heard::name), 2);
}

TEST_F(StageTest, APopupClosesAtTheTimeOfItsFirstAutomaticCloseAndOnlyYesConfirms) {
    PopupManager& popup = AddPopup(app.Show([](Scene&) {}).Root());
    int confirmed = 0;
    popup.BtnClick += Unowned([&] { ++confirmed; });
    // The first pop-up is to close at 5 seconds. The second, shown at 1 second with a delay of 10,
    // inherits that time: it is still there at 4.9 and gone at 5.1.
    popup.SettingPopup("first", "", false, true, 5);
    app.Wait(1);
    popup.SettingPopup("second", "", false, true, 10);
    app.Wait(3.9f);
    EXPECT_TRUE(app.FindText("second"));
    app.Wait(0.2f);
    EXPECT_FALSE(app.FindText("second"));

    // Both answers close the pop-up, but only the second, the confirming one, raises BtnClick.
    for (const char* choice : {"아니오", "확인"}) {
        popup.SettingPopup("question", "", true, false, 0, true, true);
        app.Step();
        app.TapText(choice);
        EXPECT_FALSE(app.FindText("question"));
    }
    EXPECT_EQ(confirmed, 1);
}

TEST(UtilsTest, AFullscreenSpriteCoversTheViewWhateverItsShape) {
    HeadlessApp app({.screen = {1024, 768}});
    Scene& scene = app.Show([](Scene& built) { AddCamera(built.Root()); });
    for (const char* picture : {"kit/ui/disc", "kit/ui/ground_shadow"}) {
        SpriteRenderer& sprite = AddSprite(scene.Root(), picture, {.at = {3, 1}});
        Utils::FullscreenSprite(sprite);
        // The smaller margin must be 0: the sprite just reaches the view's edge on one axis and
        // may extend beyond it on the other. A negative margin would leave part of the view bare.
        const Vec2 spare = sprite.WorldBounds().max - Screen::View().max;
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 1e-3) << picture;
    }
}

TEST(UtilsTest, AChoiceHoldsItsFixedMemberAndNoPlaceTwice) {
    const Headless app;
    const std::vector<int> origin{10, 11, 12, 13, 14};
    for (int round = 0; round < 50; ++round) {
        std::vector<int> three(3);
        // Index 4 fixes the member 14, which is also the largest, so after sorting it must come
        // last. Strictly rising values rule out duplicates, and the draw is repeated because it is
        // random.
        Utils::DifferRandom(origin, 4, three);
        std::ranges::sort(three);
        EXPECT_TRUE(three[0] >= 10 && three[0] < three[1] && three[1] < three[2] && three[2] == 14);
    }
    // Six different members cannot be drawn from five, so the output keeps its zeros.
    std::vector<int> six(6);
    Utils::DifferRandom(origin, 0, six);
    EXPECT_EQ(six, std::vector<int>(6));
}

// The last two of eight digits are the alpha, 0x80 being 128. Six digits give an opaque colour,
// and the prefix may be # or 0x. Five digits, a letter beyond F and an empty text all throw.
TEST(UtilsTest, ColoursAreReadWithOrWithoutAlpha) {
    EXPECT_EQ(Utils::hexToColor("#FF000080"), Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(Utils::hexToColor("0x00ff00"), Color::Bytes(0, 255, 0));
    for (const char* wrong : {"FFFFF", "GG0000", ""}) EXPECT_THROW(Utils::hexToColor(wrong), std::invalid_argument);
}

}  // namespace
}  // namespace pemby
