/*
 * Walks the account flow as a chain of small scripted steps that tap by picture or text and then
 * wait for the scene, picture or text that shows the step worked. `WalkAll` runs the private steps
 * in an order they depend on, since each one begins on the screen where the one before it ends. No
 * state is kept here: everything goes through the `Visit`, and what outlasts a login lies with the
 * app and its server. So the book 2 picked in `UseTabs` is the book that the later logins and
 * `WalkBackIn` wait for.
 */
#include "support/walk/AccountRoad.h"

#include "shell/screens/common/ScreenNames.h"

namespace pemby::AccountRoad {
namespace {

using namespace ParentSteps;

// The tab's name serves twice, for its picture ("tab_song") and for the screenshot ("tabs-song").
// The scene alone is not enough to wait for: while a "waiting" picture is left, the screenshot
// would show unfinished covers.
void OpenTab(Visit& app, const std::string& tab, const char* scene) {
    app.Choose("tab_" + tab);
    app.AwaitScreen(scene);
    AwaitQuiet(app);
    app.Await("every cover", [&] { return !app.FindPicture("waiting"); });
    app.Admire("tabs-" + tab);
}

// The scene to come back to is read before the tap, so the same step serves the song, listen and
// lesson tabs. The movie is left by its back button and not watched to its end.
void Watch(Visit& app, const std::string& picture, const std::string& movie) {
    const std::string from = Scenes::ActiveName();
    app.Choose(picture);
    app.AwaitPicture(movie);
    app.Choose("back");
    app.AwaitScreen(from);
}

/// Sees a game come up on top of the screen, and leaves it by its back button.
void LookIntoGame(Visit& app, const std::string& screenshot) {
    // The tap that opens the game has already been made, so the active scene may be the game
    // itself by now. The front of the loaded scenes is still the screen below it.
    const std::string from = Scenes::Loaded().front()->Name();
    app.Await("a game", [] { return Scenes::ActiveName().starts_with("L1B"); });
    app.Admire(screenshot, 3);
    app.Choose("back");
    app.AwaitScreen(from);
}

// Touches nothing and only keeps pace with the tutorial. The stages add up to 7 + 7 + 5 + 3 + 3 +
// 2 = 27 lines, so the screenshots run from tutorial-01 to tutorial-27. The order and the counts
// must match the tutorial, or the walk falls out of step.
void TakeTutorial(Visit& app) {
    constexpr float kLineTime = 3;
    const struct {
        const char* scene;
        int lines;
    } stages[] = {{SceneNames::kLesson, 7},  {SceneNames::kSong, 7},    {SceneNames::kListen, 5},
                  {SceneNames::kPhonics, 3}, {SceneNames::kGameBox, 3}, {SceneNames::kBookStore, 2}};
    for (int shown = 0; const auto& stage : stages) {
        app.AwaitScreen(stage.scene);
        for (int line = 0; line < stage.lines; ++line) {
            app.Admire(fmt::format("tutorial-{:02}", ++shown), line == 0 ? kLineTime / 2 : kLineTime);
        }
    }
    AwaitLesson(app, 1);
}

// The entry must be on the screen, because `value()` throws when the text is not found. The
// second's wait lets the list come to rest before its texts are looked up again.
void ScrollUp(Visit& app, const std::string& entry) {
    const Vec2 at = app.FindText(entry).value().Centre();
    app.Drag(at, at + Vec2{0, 250});
    app.Wait(1);
}

void TakeLesson(Visit& app) {
    constexpr Vec2 kOnTheMovie{300, 300};
    app.Admire("tabs-lesson");
    app.Choose("play");
    app.AwaitPicture("B1L1_song.mp4");
    app.TapPicture("B1L1_song.mp4");
    Press(app, "Review");
    app.AwaitPicture("L1_words_teacher.mp4");
    app.Admire("tabs-lesson-your-turn", 2);
    Press(app, "Your turn!");
    LookIntoGame(app, "tabs-lesson-your-turn-game");
    for (const char* section : {"Phonics Time", "Reading Time", "Music Time", "Game Time"}) {
        app.Tap(kOnTheMovie);
        if (!app.FindText(section)) ScrollUp(app, "Reading Time");
        Press(app, section);
    }
    app.Tap(kOnTheMovie);
    app.Admire("tabs-lesson-done");
    Press(app, "All done!");
    // Leaving only after this line makes the recording of the finished lesson a part of the walk.
    app.AwaitLog("학습 완료를 기록했습니다.");
    app.Choose("back");
    AwaitLesson(app, 1);
}

void UseTabs(Visit& app) {
    OpenTab(app, "song", SceneNames::kSong);
    Watch(app, "chant_1", "B1L1_chant.mp4");
    Watch(app, "tab_story", "B1L1_story.mp4");
    OpenTab(app, "listen", SceneNames::kListen);
    Watch(app, "words", "L1_words.mp4");
    for (const auto& [tab, scene] : {std::pair{"phonics", SceneNames::kPhonics}, {"game", SceneNames::kGameBox}}) {
        OpenTab(app, tab, scene);
        // Takes the second picture; `at` throws if the tab shows fewer than two.
        app.Choose(app.LessonPictures().at(1));
        LookIntoGame(app, fmt::format("tabs-{}-playing", tab));
    }
    OpenTab(app, "books", SceneNames::kBookStore);
    app.Choose("L1B2_cover");
    app.AwaitText("BOOK2");
    AwaitQuiet(app);
    // The tab is tapped only once the message is gone.
    app.Await("the end of the message", [&] { return !app.FindText("학습정보"); });
    app.Choose("tab_lesson");
    AwaitLesson(app, 2);
}

void ReadParentPages(Visit& app) {
    Press(app, "공지사항");
    CloseNotices(app);
    for (const auto& [link, title] :
         {std::pair{"이용 가이드", "Pemby Tovik Guide"}, {"레벨 2", "Curriculum - Level 2"}}) {
        Press(app, link);
        app.AwaitText(title);
        app.Admire("account-7-" + Scenes::ActiveName());
        app.Choose("back");
        app.AwaitScreen(SceneNames::kParent);
    }
}

void ChangeSettings(Visit& app) {
    Press(app, "설정");
    Press(app, "데이터");
    app.Admire("account-8-settings");
    Press(app, "이용약관");
    app.AwaitText("서비스 이용약관 (예시)");
    app.Admire("account-8-terms");
    app.Choose("close");
    app.Choose("back");
    app.AwaitScreen(SceneNames::kParent);
}

}  // namespace

// Fields that are not named keep the defaults of `Parent`, the e-mail among them, so this is still
// the account that `Enrol` signed up. The password holds "&" and "=", which separate fields in
// form data.
Parent EditedParent() {
    return {.password = "n3w&pass=word", .name = "박민아", .phone = "010-8765-4321"};
}

void Enrol(Visit& app) {
    CloseNotices(app);
    SignUp(app, {});
    LogInToParentPage(app, {});
    AddChild(app, kChild);
    ChooseChild(app, kChild);
    Press(app, "학습하러 가기");
    app.AwaitScreen(SceneNames::kLesson);
}

// Waiting for the book store first matters: the lesson tab is still up at the tap, so a wait for
// it alone could be met at once.
void SkipTutorial(Visit& app) {
    app.Choose("tab_books");
    app.AwaitScreen(SceneNames::kBookStore);
    app.AwaitScreen(SceneNames::kLesson);
}

void AwaitLesson(Visit& app, int book) {
    app.AwaitScreen(SceneNames::kLesson);
    app.AwaitText(kChild);
    app.AwaitText(fmt::format("BOOK{}", book));
    app.AwaitPicture(fmt::format("L1B{:02}", book));
}

// Reads each text on the screen once, without waiting. "7x8 = ?" gives 7 and 8, so the keys 5 and
// 6 are tapped in turn. Where no text fits the pattern nothing is tapped, which lets the monkey
// call this on any screen.
void AnswerGate(Visit& app) {
    for (const Seen& seen : app.Look()) {
        int a = 0;
        int b = 0;
        if (std::sscanf(seen.text.c_str(), "%dx%d = ?", &a, &b) != 2) continue;
        for (const char digit : std::to_string(a * b)) {
            if (const auto key = app.FindText(std::string(1, digit))) app.Tap(key->Centre());
        }
    }
}

void PassGate(Visit& app) {
    app.Choose("parents");
    app.Admire("tabs-parents-gate", 0.2f);
    AnswerGate(app);
    app.AwaitScreen(SceneNames::kParent);
    AwaitQuiet(app);
}

void WalkAll(Visit& app) {
    Enrol(app);
    TakeTutorial(app);
    TakeLesson(app);
    UseTabs(app);
    PassGate(app);
    ReadParentPages(app);
    ChangeSettings(app);
    EditAccount(app, EditedParent());
    LogOut(app);

    // Automatic login sends the pair that was typed last, so the new password has to be typed once before.
    CloseNotices(app);
    LogIn(app, EditedParent());
    AwaitLesson(app, 2);
    PassGate(app);
    LogOut(app);
    CloseNotices(app);
    // Nothing is typed this time, so the login rests on the pair entered by `LogIn` above.
    Press(app, "자동 로그인");
    Press(app, "로그인");
    AwaitLesson(app, 2);
}

// No login step comes first, so this needs the household as `WalkAll` left it, with automatic
// login on and book 2 chosen.
void WalkBackIn(Visit& app) {
    AwaitLesson(app, 2);
    Watch(app, "tab_story", "B2L1_story.mp4");
}

}  // namespace pemby::AccountRoad
