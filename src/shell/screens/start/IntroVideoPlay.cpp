/*
 * Plays the intro clip and then leaves for the next scene once a network is found. playVideo
 * creates the player, waits for it to prepare and starts it. The end is noticed either by Update,
 * which polls the playback time, or by the player's own loop event, and both lead to runResult1.
 */
#include "shell/screens/start/IntroVideoPlay.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/Reachability.h"

namespace pemby {
namespace {

constexpr Color kBehindClip = Color::Bytes(70, 199, 210);
/// Seconds between the network steps when there is no clip whose end could set them off.
constexpr float kStepWithoutClip = 2;

}  // namespace

void IntroVideoPlay::Start() {
    // Has to come first: the opening lines of playVideo create videoPlayer, which the next two
    // lines use.
    StartCoroutine(playVideo());
    videoPlayer->loop = true;
    videoPlayer->events += Bind(&IntroVideoPlay::OnVideoEvent);
}

Routine IntroVideoPlay::playVideo() {
    videoPlayer = Object().Add<VideoPlayer>();
    audioSource = Object().Add<AudioSource>();
    videoPlayer->audioOutput = audioSource;
    videoPlayer->Open(videoToPlay);
    Log::Info("playVideo 준비");
    while (!videoPlayer->IsPrepared()) {
        if (videoPlayer->HasFailed()) co_return;
        Log::Info("재생 준비");
        co_await NextFrame();
    }
    image->sprite = videoPlayer->Picture();
    totalTime = float(videoPlayer->FrameCount()) / float(videoPlayer->FrameRate());
    bgImg->color = kBehindClip;
    videoPlayer->Play();
    Log::Info("재생시작");
}

void IntroVideoPlay::OnVideoEvent(VideoPlayer& source, VideoEvent event, VideoError /*error*/) {
    if (event == VideoEvent::LoopPointReached) VideoPlayer_loopPointReached(source);
    // A clip that failed has no end to wait for, so the network step is repeated on a timer
    // instead.
    if (event == VideoEvent::Error) InvokeRepeating(&IntroVideoPlay::runResult1, kStepWithoutClip, kStepWithoutClip);
}

void IntroVideoPlay::VideoPlayer_loopPointReached(VideoPlayer& /*source*/) {
    end = true;
    runResult1();
}

void IntroVideoPlay::Update() {
    timer += Time::Delta();
    if (timer <= waitingTime) return;
    timer = 0;
    // Whole seconds are compared: a clip of 12.6 s counts as ended once playback reaches 12.0 s.
    // Once end is set, further tries come from the loop event.
    if (end || totalTime <= 0 || std::floor(videoPlayer->CurrentTimeMs() / 1000) < std::floor(totalTime)) return;
    end = true;
    Log::Info("재생종료");
    runResult1();
}

void IntroVideoPlay::runResult1() {
    // Staying in the scene is what allows the next loop or timer tick to try again.
    if (!CheckReachability(NetConnectStr)) return;
    const bool carrier = Device::Current().InternetReachability() == Reachability::Carrier;
    Scenes::Load(carrier ? SceneNames::kNetworkGuide : SceneNames::kBookSelect);
}

}  // namespace pemby
