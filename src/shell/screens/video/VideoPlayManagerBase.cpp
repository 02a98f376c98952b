/*
 * Carries a list or a single movie from the lesson data store to the screen, and leaves the
 * playback itself to the deriving class. `Begin` has to run first, since the rest reads the mode,
 * the content root and the model it takes over. Movies are opened through `AutoPlay`, which sets
 * the pause sign, and in a list the marks, before it calls `OnOpenVideoFile`. In a list `PlayNum`
 * is the shared index into movies, buttons and file names; `MovieCompleted` moves it on or leaves
 * the scene.
 */
#include "shell/screens/video/VideoPlayManagerBase.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/screens/common/ScreenNames.h"

namespace pemby {
namespace {

/// Game Time, Review and Game Fun.
constexpr std::array<std::string_view, 3> kSectionsWithGames{"5", "1", "14"};

}  // namespace

std::string MinutesAndSeconds(double seconds) {
    // The fraction is cut off, so 125.9 gives "02:05". Minutes never turn into hours: 3725 gives
    // "62:05".
    const auto whole = std::int64_t(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void VideoPlayManagerBase::Begin() {
    EduDataController& store = *EduDataController::instance;
    RemoconView->SetActive(isHide);
    movPlayType = store.movPlayType;
    path = store.SDCardPath;
    store.youTurn = btnYour;
    // This replaces the whole model, so it has to come before `SubContent` is set, or the chosen
    // movie would be overwritten.
    if (movPlayType == MovPlayType::LIST_PLAY) sem = store.selectSubEduModel;
    sem.SubContent = store.selectEduModel;
}

void VideoPlayManagerBase::StartMovieList() {
    Log::Info("VideoPlayManagerStart :{}", sem.SubContentsList.size());
    for (const Content& movie : sem.SubContentsList) {
        Log::Info("{}PlayList : {}_{}:{}", PlayList.size(), movie.LESSON(), movie.LESSON_NAME(), movie.CONTENT_FILE());
        MovieButton& entry = *LayoutAddItem().Get<MovieButton>();
        // Read before the file name is pushed below, so the first entry gets 0 and each number is
        // also the index into `PlayList` and `sem.SubContentsList`.
        entry.movieNum = int(PlayList.size());
        entry.eduModel = movie;
        entry.MyOnClick += Bind(&VideoPlayManagerBase::Mb_MyOnClick);
        Label(entry);
        movieButtons.emplace_back(entry);
        PlayList.push_back(movie.CONTENT_FILE());
    }
    PlayList.empty() ? Log::Warning("The list of movies is empty") : AutoPlay(PlayList.front());
}

GameObject& VideoPlayManagerBase::LayoutAddItem() {
    return btnLayout->Instantiate(movieBtn);
}

void VideoPlayManagerBase::AutoPlay(const std::string& file) {
    AutoPlay(fmt::format("mov/Book{}/", sem.SubContent.BOOK_NO()), file);
}

void VideoPlayManagerBase::AutoPlay(const std::string& folder, const std::string& file) {
    // Uses `PlayNum`, so callers set that before they come here. It stands outside the `try`: only
    // a failure to open ends as a line in the log.
    if (movPlayType == MovPlayType::LIST_PLAY) ChangeMovieBtn();
    SetPaused(false);
    try {
        OnOpenVideoFile(folder, file);
    } catch (const std::exception& error) {
        Log::Warning("The movie \"{}\" is not opened: {}", file, error.what());
    }
}

Path VideoPlayManagerBase::LocalFile(const std::string& folder, const std::string& file) const {
    return Files::JoinInside(Files::JoinInside(path, folder), file);
}

void VideoPlayManagerBase::ChangeMovieBtn() {
    for (const Ref<MovieButton>& entry : movieButtons) entry->SetSelected(entry->movieNum == PlayNum);
    const Content& cur = sem.SubContentsList.at(size_t(PlayNum));
    if (std::ranges::count(kSectionsWithGames, std::string_view(cur.MOVIE_TYPE())) == 0) {
        btnYour->SetActive(false);
    } else if (OffersGame(cur)) {
        btnYour->SetActive(true);
        gameEm = cur;
    }
    Log::Info("ChangeMovieBtn : {}  [{}]", cur.MOVIE_TYPE(), cur.SCENE_NAMES());
}

void VideoPlayManagerBase::Mb_MyOnClick(GameObject& entry) {
    // Has to be set before `AutoPlay`, which marks the entry with this number as selected.
    PlayNum = entry.Get<MovieButton>()->movieNum;
    Log::Info("{} /{}", PlayNum, PlayList.size());
    AutoPlay(PlayList.at(size_t(PlayNum)));
    RemoconView->SetActive(false);
}

// With three movies, the end of number 0 or 1 opens the next, and the end of number 2 resets the
// index and leaves. Outside a list, the first end leaves.
void VideoPlayManagerBase::MovieCompleted() {
    if (movPlayType != MovPlayType::LIST_PLAY) {
        GoBack();
    } else if (size_t(PlayNum) + 1 == PlayList.size()) {
        Log::Info("{} 개의 영상 재생을 완료 하였습니다. 이전신으로 돌아 갑니다.", PlayNum);
        PlayNum = 0;
        GoBack();
    } else {
        Log::Info("{} 번 영상 완료 {} 번 영상을 자동 재생합니다.", PlayNum, PlayNum + 1);
        AutoPlay(PlayList.at(size_t(++PlayNum)));
    }
}

void VideoPlayManagerBase::GoBack() {
    const std::string& previous = EduDataController::instance->PrevScenesName;
    Scenes::Load(previous.empty() ? SceneNames::kMainMenu : previous);
}

void VideoPlayManagerBase::YoutTurn() {
    if (gameEm.SCENE_NAMES_G().empty()) return Log::Warning("The movie names no game");
    SetPaused(true);
    PauseMovie();
    const std::vector<std::string> games = Split(gameEm.SCENE_NAMES_G(), '|');
    Log::Info("유어턴 수 : {}", games.size());
    // `GameNum` starts at 1, so a movie with two games starts game 0 first, then 1, then 0 again.
    // A single game leaves the turn as it was.
    if (games.size() > 1) GameNum = GameNum == 0 ? 1 : 0;
    LaunchGame(canvas, games.at(games.size() > 1 ? size_t(GameNum) : 0));
}

void VideoPlayManagerBase::SetPaused(bool paused) {
    // Changes only the flag and the sign; the player has to be paused or resumed separately, as
    // `YoutTurn` does.
    isPause = paused;
    btnPP->image->sprite = conSprites.at(paused ? 0 : 1);
}

void VideoPlayManagerBase::ShowPanel(bool shown) {
    RemoconView->SetActive(shown);
    isHide = shown;
    hideTimer = 0;
}

void VideoPlayManagerBase::HidePanelInTime(bool inUse) {
    if (!isHide) return;
    // Use sets the count back to zero, so the panel gets its full `hideTime` again once the finger
    // has gone.
    hideTimer = inUse ? 0 : hideTimer + Time::Delta();
    if (hideTimer > hideTime) ShowPanel(false);
}

}  // namespace pemby
