/*
 * Plays a movie with a time line and acts on its end. Open starts PrepareVideo, which waits for
 * the player, takes the length and starts playback; Update then polls the position. isPlay holds
 * from the start of playback to its end, isPause marks a pause, and isSeek keeps the time display
 * still from the touch of the slider until the seek is done. VideoPlayManagerTest replaces some of
 * these steps with a fixed movie and a timed rest after a seek.
 */
#include "shell/screens/video/VideoPlayManager.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace pemby {
namespace {

constexpr double kHour = 3600;
constexpr const char* kTestFile = "movies/intro.mp4";
constexpr float kTestRestAfterSeek = 2;

}  // namespace

void VideoPlayManager::Start() {
    video = Object().Add<VideoPlayer>();
    audio = Object().Add<AudioSource>();
    video->audioOutput = audio;
    video->events += Bind([this](VideoPlayer&, VideoEvent event, VideoError) {
        if (event == VideoEvent::SeekCompleted) SeekCompleted();
    });

    // ShowVideoTime moves only sliderVeiw and SliderUpEvent only slider, so the two must share one
    // place to look like a single control.
    sliderVeiw->Object().localPosition = slider->Object().localPosition;
    sliderDrag = slider->Object().Get<SliderDrag>();
    sliderDragView = sliderVeiw->Object().Get<SliderDrag>();
    for (const Ref<SliderDrag>& drag : {sliderDrag, sliderDragView}) {
        drag->StartDrag += Bind(&VideoPlayManager::SliderDownEvent);
        drag->EndDrag += Bind(&VideoPlayManager::SliderUpEvent);
    }

    Begin();
    StartMovie();
    btnYour->SetActive(false);
}

void VideoPlayManager::StartMovie() {
    movPlayType == MovPlayType::LIST_PLAY ? StartMovieList() : AutoPlay(sem.SubContent.CONTENT_FILE());
}

void VideoPlayManager::OnOpenVideoFile(const std::string& folder, const std::string& file) {
    Open("file://" + LocalFile(folder, Trim(file)).string());
}

void VideoPlayManager::Open(const std::string& url) {
    videoUrl = url;
    isPlay = isSeek = audio->mute = false;
    SetPaused(false);
    // An earlier preparation has to end first, or both would wait on the same player and start it.
    preparing_.Stop();
    preparing_ = StartCoroutine(PrepareVideo());
}

Routine VideoPlayManager::PrepareVideo() {
    video->Open(videoUrl);
    while (!video->IsPrepared()) {
        if (video->HasFailed()) co_return;
        Log::Info("{} 동영상 준비중...", PlayNum);
        co_await NextFrame();
    }
    Log::Info("{} 동영상이 준비가 끝났습니다.", PlayNum);
    // A pause set during the wait holds. isPlay stays false, so the next PlayVideo opens the movie
    // afresh.
    if (isPause) co_return;
    SetTotalTime();
    Image->sprite = video->Picture();
    video->Play();
    isPlay = true;
    Log::Info("{} 동영상이 재생됩니다.", PlayNum);
}

void VideoPlayManager::SetTotalTime() {
    totalTime = double(video->FrameCount()) / video->FrameRate();
    // The text drops whole hours, so 3700 s reads as 100 s would, while the sliders keep the full
    // length.
    txtTimeTotall->text = MinutesAndSeconds(std::fmod(totalTime, kHour));
    slider->maxValue = sliderVeiw->maxValue = float(totalTime);
}

void VideoPlayManager::ShowVideoTime() {
    txtTimeCur->text = MinutesAndSeconds(std::fmod(currentTime, kHour));
    sliderVeiw->SetValue(float(currentTime));
}

void VideoPlayManager::Update() {
    timer += Time::Delta();
    if (timer > waitingTime) {
        timer = 0;
        if (isPlay && !isPause) Poll();
    }
    HidePanelInTime(isSeek);
}

void VideoPlayManager::Poll() {
    currentTime = video->CurrentTimeMs() / 1000;
    if (!isSeek) ShowVideoTime();
    // Whole seconds are compared: a movie of 90.7 s ends once the position reaches 90. Without a
    // known length there is no end to find.
    if (totalTime <= 0 || std::floor(currentTime) < std::floor(totalTime)) return;
    // Both flags are set before MovieEnded, so that if it opens another movie, the values set by
    // Open are the ones that last.
    isPlay = false;
    SetPaused(true);
    Log::Info("{} / {}", currentTime, totalTime);
    MovieEnded();
}

void VideoPlayManager::MovieEnded() {
    if (movPlayType != MovPlayType::TUTORIAL) MovieCompleted();
}

void VideoPlayManager::PlayVideo() {
    if (!isPlay) {
        // After the end or a failure, this plays the movie from the start.
        if (!videoUrl.empty()) Open(videoUrl);
        return;
    }
    Log::Info("{}", isPause ? "재생시작 => 포즈 이미지" : "포즈 =>  재생 이미지");
    isPause ? video->Play() : video->Pause();
    SetPaused(!isPause);
}

void VideoPlayManager::PrevPage() {
    // Otherwise the waiting coroutine could still start the movie after the stop.
    preparing_.Stop();
    video->Stop();
    isPlay = false;
    GoBack();
}

void VideoPlayManager::SliderDownEvent(float /*value*/) {
    isSeek = audio->mute = true;
}

void VideoPlayManager::SliderUpEvent(float value) {
    // At 30 frames a second, 12.5 s is frame 375. On a prepared movie isSeek stays on until
    // SeekCompleted, so that the display does not jump back meanwhile.
    video->SeekToFrame(std::int64_t(video->FrameRate() * value));
    slider->SetValue(float(video->CurrentTimeMs() / 1000));
    if (!video->IsPrepared()) isSeek = audio->mute = false;  // No seek will complete.
}

void VideoPlayManager::SeekCompleted() {
    isSeek = audio->mute = false;
}

void VideoPlayManagerTest::StartMovie() {
    Open(Folders::Installation() / kTestFile);
}

void VideoPlayManagerTest::PlayVideo() {
    Log::Info("{}", isPause ? "재생시작  포즈 이미지" : "포즈  재생 이미지");
    isPause ? video->Play() : video->Pause();
    SetPaused(!isPause);
}

void VideoPlayManagerTest::SliderDownEvent(float /*value*/) {
    isSeek = true;
    video->Pause();
}

void VideoPlayManagerTest::SliderUpEvent(float value) {
    VideoPlayManager::SliderUpEvent(value);
    Invoke(&VideoPlayManagerTest::DelayedSetVideo, kTestRestAfterSeek);
}

// Leaves isSeek alone, unlike the base. DelayedSetVideo clears it 2 s after the release and plays
// on.
void VideoPlayManagerTest::SeekCompleted() {
    Log::Info("seekCompleted");
}

void VideoPlayManagerTest::DelayedSetVideo() {
    isSeek = false;
    Log::Info("  DelayedSetVideo:Play");
    video->Play();
    SetPaused(false);
}

}  // namespace pemby
