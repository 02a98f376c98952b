// The intro clip, and the look at the network that follows it.
#pragma once

#include "platform/draw/Image.h"
#include "platform/media/movie/VideoPlayer.h"

namespace pemby {

/// Without a network the clip loops, and the network is looked at again at each of its ends.
class IntroVideoPlay : public Component {
public:
    Ref<Image> image;
    Ref<Image> bgImg;
    Path videoToPlay;

    Routine playVideo();
    void VideoPlayer_loopPointReached(VideoPlayer& source);
    /// The network step.
    void runResult1();

protected:
    void Start() override;
    void Update() override;

private:
    void OnVideoEvent(VideoPlayer& source, VideoEvent event, VideoError error);

    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    float timer = 0;
    float waitingTime = 0.1f;  ///< Seconds between polls for the clip's end.
    double totalTime = 0;      ///< Seconds; 0 until the clip is prepared.
    bool end = false;
    std::string NetConnectStr;
};

class IntroMovManager : public Component {};

}  // namespace pemby
