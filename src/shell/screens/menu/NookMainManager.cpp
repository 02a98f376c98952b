/*
 * Runs the main menu of one book. Start takes level and book from the settings; if the store
 * already holds lesson data it finds the movies at once, otherwise RequestLists fetches the data
 * and Instance_DataLoadComp carries on. Taps reach MenuClick, which starts the picture's bounce
 * and notes the choice in `selectCon` and `selectSubCon` for a delayed call to read. For a book in
 * `kVacations`, Song and Chant play a list from earlier books instead of a single movie.
 */
#include "shell/screens/menu/NookMainManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/screens/common/PictureCard.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

// Seconds.
constexpr float kTapDelay = 1;
constexpr float kFirstWobble = 2;
constexpr float kWobbleInterval = 3;
// One way only. There and back takes 0.6, so a wobble is over well before the next one is due.
constexpr float kWobbleTime = 0.3f;
constexpr Vec2 kWobbled{0.8f, 0.9f};

/// A book that has no song or chant of its own, and replays those of the books before it.
struct Vacation {
    std::string_view book;
    int first;
    int last;
};
// Both ends are included: book 6 replays 1 to 5, and book 11 replays 7 to 10.
constexpr std::array kVacations{Vacation{"6", 1, 5}, Vacation{"11", 7, 10}};

// Null for an ordinary book. The match is on the exact string, so "06" would not count as "6". The
// result points into the constant table and stays valid.
const Vacation* VacationOf(std::string_view book) {
    const auto* found = std::ranges::find(kVacations, book, &Vacation::book);
    return found == kVacations.end() ? nullptr : found;
}

// For book 6 at level "2" and kind "song" this gives "Book 1" to "Book 5" with the files
// "B1L2_song.mp4" to "B5L2_song.mp4".
SubContentsModel ReplayList(const Vacation& vacation, std::string_view level, std::string_view kind) {
    SubContentsModel list;
    for (int n = vacation.first; n <= vacation.last; ++n) {
        Content& movie = list.SubContentsList.emplace_back();
        movie.title = fmt::format("Book {}", n);
        movie.CONTENT_FILE() = fmt::format("B{}L{}_{}.mp4", n, level, kind);
    }
    return list;
}

}  // namespace

void NookMainManager::Start() {
    EduDataController& store = *EduDataController::instance;
    level = NetController::instance->mySettingModel.EduLevel;
    store.Book = book = NetController::instance->mySettingModel.EduBook;
    golist = {imgSong, imgChant, imgStory, imgPhonics};
    Wire("btnBack", "btnBack");
    if (store.ListMyBookMovieData && !store.ListMyBookMovieData->empty()) {
        Log::Info("학습데이터가 있습니다.");
        FindMovies();
        songList = store.songList;
        chantList = store.chantList;
        createButtonEvent();
    } else {
        LoadEduData();
    }
    store.PrevScenesName = SceneNames::kMainMenu;
    InvokeRepeating(&NookMainManager::randomAni, kFirstWobble, kWobbleInterval);
}

// Adds a handler without removing earlier ones, so wiring the same object twice would run its
// command twice for each tap. GetOrAdd lets it serve both ready-made buttons and cards that are
// not buttons yet.
void NookMainManager::Wire(std::string_view objectName, std::string command) {
    const Ref<GameObject> control = Scenes::Find(objectName);
    control->GetOrAdd<Button>().onClick += Bind([this, command = std::move(command)] { MenuClick(command); });
}

// Must run only once in the life of the screen, because of Wire. Start calls it when the data is
// there already, and otherwise Instance_DataLoadComp does, which unsubscribes itself first.
void NookMainManager::createButtonEvent() {
    for (const char* command : {"Phonics", "Song", "Chant", "Story"}) Wire(fmt::format("btn{}", command), command);
    LessonSet();
}

// Serves both the first attempt and the button on the trouble view, which is why it hides that
// view before asking again.
void NookMainManager::LoadEduData() {
    UserM child;
    child.book_no = book;
    child.learning_level = level;
    NetController::instance->SetSelectChild(std::move(child));
    troubleView->SetActive(false);
    StartCoroutine(RequestLists());
}

Routine NookMainManager::RequestLists() {
    EduDataController& store = *EduDataController::instance;
    // A book can be picked while the app's version is being fetched, and a request would be refused until that is over.
    co_await UntilIdle();
    store.DataLoadComp += Bind(&NookMainManager::Instance_DataLoadComp);
    store.myBookLoad();
    co_await UntilIdle();
    // The end of the wait does not say whether the data came. Only Instance_DataLoadComp sets
    // `loaded_`.
    if (loaded_) co_return;
    // Without this, another attempt would subscribe the handler a second time.
    store.DataLoadComp -= Bind(&NookMainManager::Instance_DataLoadComp);
    // The level, book and picture do not depend on the fetched lists, so they are shown even when
    // the fetch has failed.
    LessonSet();
    troubleView->SetActive(true);
}

void NookMainManager::Instance_DataLoadComp(const Answer& /*o*/) {
    EduDataController::instance->DataLoadComp -= Bind(&NookMainManager::Instance_DataLoadComp);
    Log::Info("학습데이터 로드 완료");
    loaded_ = true;
    FindMovies();
    // Both stay empty for an ordinary book, where PlayMusic does not look at them.
    // MakeVacationLists fills them for the others.
    songList = {};
    chantList = {};
    createButtonEvent();
    MakeVacationLists();
}

void NookMainManager::FindMovies() {
    const EduDataController& store = *EduDataController::instance;
    SongEm = store.FindMovieMyBook(MovieTypeMybookBIG::SONG);
    ChantEm = store.FindMovieMyBook(MovieTypeMybookBIG::CHANT);
    StoryEm = store.FindMovieMyBook(MovieTypeMybookBIG::STORYBOX);
}

// The lists go to the store as well, because Start copies them from there when the lesson data is
// already loaded and does not build them again.
void NookMainManager::MakeVacationLists() {
    const Vacation* vacation = VacationOf(book);
    if (!vacation) return;
    EduDataController::instance->songList = songList = ReplayList(*vacation, level, "song");
    EduDataController::instance->chantList = chantList = ReplayList(*vacation, level, "chant");
    Log::Info("{} 방학데이터 생성 완료", book);
}

void NookMainManager::LessonSet() {
    TextLevelBook->text = fmt::format("Level {}\nBook {}", level, book);
    try {
        imgLesson->sprite = LoadLessonPicture(level, book);
    } catch (const std::exception& error) {
        Log::Warning("No lesson picture for book \"{}\": {}", book, error.what());
    }
}

void NookMainManager::MenuClick(const std::string& str) {
    Log::Info("MenuClick : {}", str);
    if (str == "btnBack") {
        ForgetBook();
        Scenes::Load(SceneNames::kBookSelect);
    } else if (str == "Story") {
        ScaleAni(*imgStory);
        PlaySoon(StoryEm);
    } else if (str == "Song") {
        PlayMusic(*imgSong, SongEm, songList);
    } else if (str == "Chant") {
        PlayMusic(*imgChant, ChantEm, chantList);
    } else if (str == "Phonics") {
        ScaleAni(*imgPhonics);
        Invoke(&NookMainManager::SceneLoadDelay, kTapDelay);
    } else if (str == "BtnExit") {
        QuitApp();
    }
}

void NookMainManager::ForgetBook() {
    NetController& net = *NetController::instance;
    net.mySettingModel.EduBook = "";
    net.mySettingModel.EduLevel = "";
    EduDataController::instance->EduConReSet();
    net.SaveToMySetting({});
}

// Invoke passes no arguments, so the movie is kept in a member until the delayed call. The delay
// leaves time for the bounce of the tapped picture.
void NookMainManager::PlaySoon(const Content& movie) {
    selectCon = movie;
    Invoke(&NookMainManager::SingleVideoPlayDelay, kTapDelay);
}

// An ordinary book plays its own movie. A vacation book starts with the first of its list and
// hands the whole list along; if that list is empty, the picture bounces and nothing plays.
void NookMainManager::PlayMusic(GameObject& picture, const Content& movie, const SubContentsModel& vacationList) {
    ScaleAni(picture);
    if (!VacationOf(book)) {
        PlaySoon(movie);
    } else if (!vacationList.SubContentsList.empty()) {
        selectSubCon = vacationList;
        selectCon = selectSubCon.SubContent = vacationList.SubContentsList.front();
        Invoke(&NookMainManager::ListVideoPlayDelay, kTapDelay);
    }
}

void NookMainManager::SingleVideoPlayDelay() {
    SingleVideoPlay(selectCon);
}

void NookMainManager::ListVideoPlayDelay() {
    ListVideoPlay(selectCon, selectSubCon);
}

void NookMainManager::SceneLoadDelay() {
    Scenes::Load(SceneNames::kPhonics);
}

void NookMainManager::randomAni() {
    GameObject& picture = *Random::Pick(golist);
    // A picture still moving, say from a tap, is left alone, and this turn passes without a
    // wobble.
    if (Tweens::IsTweening(picture)) return;
    Tweens::Scale(picture, kWobbled, kWobbleTime).SetEase(Ease::InSine).SetLoops(2, LoopType::Yoyo);
}

void NookMainManager::QuitApp() {
    EduDataController::instance->OpenCompanionApp();
    Device& device = Device::Current();
    if (device.IsAndroid() && device.FinishAffinity()) device.ExitProcess(0);
}

}  // namespace pemby
