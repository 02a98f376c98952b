/*
 * Walks the learner's flow from the intro to the app's exit, and the shorter way through the
 * network guides. Each step waits for the screen that the next one needs; the movies and the game
 * all lead back to the menu of book 1. For the game, the walk hands over to the registered player,
 * which acts through a `Child` until an exception ends it.
 */
#include "support/walk/LearnerRoad.h"

#include "platform/core/Strings.h"
#include "support/play/Child.h"

namespace pemby::LearnerRoad {
namespace {

// Seconds.
constexpr float kIntoTheMovie = 6;
constexpr float kChildsPatience = 900;

void AwaitExit(Visit& app) {
    app.Await("the app's end", [&] { return app.device.quit; });
}

// With `toItsEnd` nothing is tapped, and the wait for the menu lasts until the movie ends by
// itself.
void WatchMovie(Visit& app, const std::string& card, const std::string& kind, bool toItsEnd) {
    app.Choose(card);
    app.AwaitPicture(fmt::format("B1L1_{}.mp4", kind));
    app.Admire("learner-4-" + kind, kIntoTheMovie);
    if (!toItsEnd) app.Choose("back");
    AwaitMenu(app, 1);
}

/// The first card that is a game to be won, which flash cards are not. Its thumbnail is named after its scene.
std::string FirstGame(const Visit& app) {
    for (const std::string& picture : app.LessonPictures()) {
        if (!Contains(ToLower(picture), "flashcard")) return picture;
    }
    throw std::runtime_error("the phonics screen shows no game");
}

void PlayGame(Visit& app) {
    // The picture's name is used both to tap the card and to recognise the running game.
    const std::string scene = FirstGame(app);
    app.Choose(scene);
    app.Admire("learner-6-game-1-title", 1.5f);
    app.Await("the game", [&] { return Scenes::ActiveName() == scene; });
    Child child(app, HeadlessApp::SettingsOf(scene), kChildsPatience);
    child.onMoment = [&app](Child::Moment moment) {
        if (moment == Child::Moment::Answer) app.Admire("learner-6-game-2-answer", 0);
    };
    try {
        // Players such as the clock's loop without end, so `Done` is the normal way out of here
        // and not a failure.
        PlayerEntry::Of(child.lesson.game)(child);
    } catch (const Child::Done&) {
        // The exception can come in the middle of a drag, and a pointer still held would spoil the
        // next taps.
        if (Input::PointerHeld()) app.Release();
    }
    // `Done` alone does not prove that the game was won.
    if (!app.Celebrating()) throw std::runtime_error(scene + " was not played to its celebration");
    app.Admire("learner-6-game-3-celebration");
    app.AwaitScreen(SceneNames::kPhonics);
}

}  // namespace

void OpenBook(Visit& app, int book) {
    app.Choose(fmt::format("L1B{}_cover", book));
    AwaitMenu(app, book);
}

void AwaitMenu(Visit& app, int book) {
    app.AwaitText(fmt::format("Level 1\nBook {}", book));
    // Book 1 has the picture "L1B01" here, with two digits, but its cover on the shelf is
    // "L1B1_cover".
    app.AwaitPicture(fmt::format("L1B{:02}", book));
}

void PlayPhonicsGame(Visit& app) {
    app.Choose("phonics");
    app.AwaitScreen(SceneNames::kPhonics);
    app.Admire("learner-5-phonics");
    PlayGame(app);
}

void WalkAll(Visit& app) {
    app.AwaitPicture("intro.mp4");
    app.Admire("learner-1-intro", 2.8f);
    app.AwaitText("다운로드 완료 압축을 해제 합니다.");
    app.Admire("learner-2-books-1-pack", 0);
    app.AwaitPicture("L1B1_cover");
    app.Admire("learner-2-books-2-shelves");
    app.Choose("info");
    app.Admire("learner-2-books-3-service");
    app.Choose("close");

    OpenBook(app, 1);
    app.Admire("learner-3-menu", 0.5f);
    WatchMovie(app, "story", "story", true);
    WatchMovie(app, "song_1", "song", false);
    WatchMovie(app, "chant_1", "chant", false);

    PlayPhonicsGame(app);
    // `PlayPhonicsGame` ends on the phonics screen, so the menu is one step back.
    app.Choose("back");
    AwaitMenu(app, 1);
    app.Choose("close");
    AwaitExit(app);
}

void WalkGuides(Visit& app) {
    // Set before the first wait, so that the app meets carrier data when it leaves the intro.
    app.device.network = Reachability::Carrier;
    app.AwaitScreen(SceneNames::kNetworkGuide);
    app.Admire("network-1-carrier");
    app.Choose("wifi");
    app.AwaitScreen(SceneNames::kWifiGuide);
    app.Admire("network-2-wifi");
    app.Choose("close");
    AwaitExit(app);
}

}  // namespace pemby::LearnerRoad
