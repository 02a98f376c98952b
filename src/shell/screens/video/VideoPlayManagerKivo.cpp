/*
 * Connects the shared list logic to a `VideoPlayer` and to the server. `Start` prepares the state
 * and opens the first movie; after that the player's events set the total time and move the list
 * on, while `Update` copies the playing position into the slider and decides whether the done
 * button shows. The sliders work both ways, so each value written by code is remembered and
 * ignored when it comes back as a change. Once all movies of a list are marked as opened,
 * `LessonCompSend` reports the lesson, and the answer moves the child to the next one.
 */
#include "shell/screens/video/VideoPlayManagerKivo.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

constexpr const char* kNotOpened = "no";
constexpr const char* kOpened = "ok";
// Has to keep the order of the `MovPlayType` values, because `Start` uses the value as the index.
constexpr std::array kPlayTypeNames{"LIST_PLAY", "ONE_PLAY", "TUTORIAL"};

/// Throws for a name that would leave `base`.
std::string AddressOf(std::string base, const std::string& file) {
    if (base.ends_with('/')) base.pop_back();
    // Encodes step by step, so the slashes between folders survive: "a b/c.mp4" adds
    // "/a%20b/c.mp4" to the base. The throw reaches `AutoPlay`, which logs it.
    for (const std::string& step : Split(file, '/')) {
        if (step.empty() || step == "..") throw std::invalid_argument("it is no name of a file on the server");
        base += "/" + PercentEncode(step);
    }
    return base;
}

/// The number of the lesson after the child's; nothing, and a line in the log, when the child has none.
std::optional<std::string> NextLesson() {
    const std::string& current = NetController::instance->SelectChild().lesson_no;
    // Adds in 64 bits, so even the largest `int` has a successor. "7" gives "8".
    if (const std::optional<int> number = ParseInt(current)) return std::to_string(std::int64_t(*number) + 1);
    Log::Warning("The lesson number \"{}\" is no number", current);
    return std::nullopt;
}

}  // namespace

void VideoPlayManagerKivo::Start() {
    serverMovPath = NetController::instance->urlMapper.server_url_video;
    // Subscribed before anything is opened, so that no event of the first movie is missed.
    if (_mediaPlayer) _mediaPlayer->events += Bind(&VideoPlayManagerKivo::OnVideoEvent);
    Begin();
    // Sized after `Begin`, which supplies the mode and the list, and before the first opening,
    // which writes into it. Outside a list there is one entry, and `PlayNum` stays 0.
    movComps.assign(movPlayType == MovPlayType::LIST_PLAY ? sem.SubContentsList.size() : 1, kNotOpened);
    switch (movPlayType) {
        case MovPlayType::LIST_PLAY: StartMovieList(); break;
        case MovPlayType::ONE_PLAY: StartMovie(); break;
        case MovPlayType::TUTORIAL: StartMovieTutorial(); break;
    }
    btnYour->SetActive(false);
    Log::Info("StartMovie {}", kPlayTypeNames.at(size_t(movPlayType)));
}

void VideoPlayManagerKivo::StartMovie() {
    Log::Info("{}/{}", serverMovPath, sem.SubContent.CONTENT_FILE());
    AutoPlay(sem.SubContent.CONTENT_FILE());
}

void VideoPlayManagerKivo::StartMovieTutorial() {
    Log::Info(" 듀토리얼 완료");
    NetController& net = *NetController::instance;
    if (net.LoginUser) {
        net.LoginUser->tutorial = "Y";
        // The handler is attached only if the request was accepted. The movie below plays in
        // either case.
        if (net.DataLoadForm(*net.LoginUser, LDType::UserEdit)) {
            net.DataLoadComp += Bind(&VideoPlayManagerKivo::Tutorial_DataLoadComp);
        }
    }
    AutoPlay("mov/", sem.SubContent.CONTENT_FILE());
}

void VideoPlayManagerKivo::Tutorial_DataLoadComp(const Answer& /*o*/) {
    // The handler serves one answer: it detaches itself, and the content of the answer is not
    // used.
    NetController::instance->DataLoadComp -= Bind(&VideoPlayManagerKivo::Tutorial_DataLoadComp);
}

void VideoPlayManagerKivo::OnOpenVideoFile(const std::string& folder, const std::string& file) {
    movComps.at(size_t(PlayNum)) = kOpened;
    _mediaPlayer->Close();
    // The remembered value is assigned before `SetValue` runs, so a change callback finds both
    // equal and does not write the volume back.
    if (_audioVolumeSlider) _audioVolumeSlider->SetValue(_setAudioVolumeSliderValue = _mediaPlayer->volume);
    const bool streams = EduDataController::instance->IsMstreming;
    // The folder counts only for local files; a streamed movie is addressed by the server's base
    // and the file name alone.
    _mediaPlayer->Open(streams ? AddressOf(serverMovPath, file) : LocalFile(folder, file).string(), true, _location);
    if (_bufferedSliderRect) _bufferedSliderImage = _bufferedSliderRect->Get<Image>();
}

void VideoPlayManagerKivo::Label(MovieButton& entry) {
    entry.SetData(entry.eduModel->title);
}

void VideoPlayManagerKivo::Mb_MyOnClick(GameObject& entry) {
    VideoPlayManagerBase::Mb_MyOnClick(entry);
    // The base class hides the panel's object but leaves `isHide` alone. Without this call the
    // flag could still say "shown", and the next tap would hide a hidden panel instead of showing
    // it.
    ShowPanel(false);
}

void VideoPlayManagerKivo::OnVideoEvent(VideoPlayer& /*player*/, VideoEvent event, VideoError /*error*/) {
    // The total is read once the first picture is ready, and again for each movie that is opened.
    if (event == VideoEvent::FirstFrameReady) SetTotalTime();
    if (event == VideoEvent::FinishedPlaying) {
        Log::Info(" 영상 :{}/{}", PlayNum, PlayList.size());
        MovieCompleted();
    }
    Log::Info("Event: {}", NameOf(event));
}

void VideoPlayManagerKivo::Update() {
    // Without a known length there is nothing to divide by, so slider, time and buffer stay as
    // they are. At 30000 of 120000 ms the slider stands at 0.25.
    if (_mediaPlayer && _mediaPlayer->DurationMs() > 0) {
        const float played = std::clamp(float(_mediaPlayer->CurrentTimeMs() / _mediaPlayer->DurationMs()), 0.0f, 1.0f);
        ShowVideoTime();
        // Remembers the value before the slider gets it; otherwise `OnVideoSeekSlider` would take
        // each frame's progress for a finger and seek.
        _videoSeekSlider->SetValue(_setVideoSeekSliderValue = played);
        if (_bufferedSliderRect && _mediaPlayer->IsBuffering()) ShowBuffered(played);
    }
    HidePanelInTime(scrubbing_);
    const bool isLesson = movPlayType == MovPlayType::LIST_PLAY && NetController::instance->LoggedIn();
    btnDone->SetActive(isLesson && AllOpened() && !lessonSent_);
}

bool VideoPlayManagerKivo::AllOpened() const {
    return std::ranges::count(movComps, kNotOpened) == 0;
}

void VideoPlayManagerKivo::ShowVideoTime() {
    txtTimeCur->text = MinutesAndSeconds(_mediaPlayer->CurrentTimeMs() / 1000);
}

void VideoPlayManagerKivo::SetTotalTime() {
    txtTimeTotall->text = MinutesAndSeconds(_mediaPlayer->DurationMs() / 1000);
}

void VideoPlayManagerKivo::ShowBuffered(float played) {
    BufferedSpan bar{0, _mediaPlayer->BufferingProgress()};
    // Falls back to the first buffered range when the player reports no progress: 30000 to 60000
    // of 120000 ms becomes 0.25 to 0.5. The division relies on `Update` having checked the length.
    if (const std::vector<TimeRange> ranges = _mediaPlayer->BufferedRanges(); bar.end <= 0 && !ranges.empty()) {
        const double duration = _mediaPlayer->DurationMs();
        bar = {float(ranges.front().startMs / duration), float(ranges.front().endMs / duration)};
    }
    // In this form the picture spans the whole track and its fill shows the part played, which
    // replaces the span worked out above.
    if (_bufferedSliderImage && bufferedBarIsFilled) {
        _bufferedSliderImage->fillAmount = played;
        bar = {0, 1};
    }
    _bufferedSliderRect->frame.anchorMin = {bar.start, 0};
    _bufferedSliderRect->frame.anchorMax = {bar.end, 1};
}

void VideoPlayManagerKivo::PlayVideo() {
    Log::Info("{}", isPause ? "재생시작  포즈 이미지" : "포즈  재생 이미지");
    // Acts on the old state, so the flag is flipped only afterwards.
    isPause ? OnPlayButton() : OnPauseButton();
    SetPaused(!isPause);
}

void VideoPlayManagerKivo::PrevPage() {
    Log::Info("PrevPage");
    if (_mediaPlayer) _mediaPlayer->Stop();
    GoBack();
}

void VideoPlayManagerKivo::ShowControlPanel() {
    Log::Info("ShowControlPanel");
    ShowPanel(!isHide);
}

void VideoPlayManagerKivo::OnVideoSliderDown() {
    if (!_mediaPlayer) return;
    scrubbing_ = true;
    // Has to be read before the pause below, or it would always be false and the movie would stay
    // still after the drag.
    _wasPlayingOnScrub = _mediaPlayer->IsPlaying();
    OnPauseButton();
    OnVideoSeekSlider();
}

void VideoPlayManagerKivo::OnVideoSeekSlider() {
    // A value equal to the last one written by `Update` is no finger's move. Otherwise the share
    // becomes a time: 0.25 of 120000 ms seeks to 30000.
    if (!_mediaPlayer || !_videoSeekSlider || _videoSeekSlider->Value() == _setVideoSeekSliderValue) return;
    _mediaPlayer->Seek(_videoSeekSlider->Value() * _mediaPlayer->DurationMs());
}

void VideoPlayManagerKivo::OnVideoSliderUp() {
    scrubbing_ = false;
    // Clears the flag as it reads it, so a second release starts nothing. A movie that was paused
    // before the drag stays paused.
    if (std::exchange(_wasPlayingOnScrub, false)) OnPlayButton();
}

void VideoPlayManagerKivo::OnAudioVolumeSlider() {
    if (!_mediaPlayer || !_audioVolumeSlider || _audioVolumeSlider->Value() == _setAudioVolumeSliderValue) return;
    // The guard follows, or the slider could not be brought back to where it began.
    _mediaPlayer->volume = _setAudioVolumeSliderValue = _audioVolumeSlider->Value();
}

void VideoPlayManagerKivo::OnPlayButton() {
    if (_mediaPlayer) _mediaPlayer->Play();
}

void VideoPlayManagerKivo::OnPauseButton() {
    if (_mediaPlayer) _mediaPlayer->Pause();
}

void VideoPlayManagerKivo::OnRewindButton() {
    if (_mediaPlayer) _mediaPlayer->Rewind();
}

void VideoPlayManagerKivo::LessonCompSend() {
    for (size_t i = 0; i < movComps.size(); ++i) Log::Info("{} : {}", i, movComps[i]);
    if (!AllOpened()) {
        Log::Info("학습완료 못함");
        return;
    }
    Log::Info("모든 학습완료");
    NetController& net = *NetController::instance;
    // If there is no next number or the request is refused, `lessonSent_` stays false and the
    // button remains for another try.
    if (const auto next = NextLesson(); next && net.DataLoadForm(LDType::LessonComp, *next)) {
        net.DataLoadComp += Bind(&VideoPlayManagerKivo::LessonEduComp);
        lessonSent_ = true;
    }
}

void VideoPlayManagerKivo::LessonEduComp(const Answer& o) {
    NetController& net = *NetController::instance;
    net.DataLoadComp -= Bind(&VideoPlayManagerKivo::LessonEduComp);
    const auto* answer = o.As<UISResultModel>();
    if (!answer || answer->First().result != kResultSuccess) {
        Log::Warning("The server has not recorded the lesson as done");
        // Lets `Update` offer the done button again.
        lessonSent_ = false;
    } else if (const auto next = NextLesson()) {
        // The child's number has to stay unchanged until success, since the next one is worked out
        // anew here: "7" was sent as "8" and now becomes "8".
        net.SelectChild().lesson_no = *next;
    }
}

}  // namespace pemby
