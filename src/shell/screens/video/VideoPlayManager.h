// The lesson movie player in its plain form: files of the content root only, and seeking when the finger lets go.
#pragma once

#include "kit/widgets/SliderDrag.h"
#include "platform/media/movie/VideoPlayer.h"
#include "shell/screens/video/VideoPlayManagerBase.h"

namespace pemby {

class VideoPlayManager : public VideoPlayManagerBase {
public:
    Ref<pemby::Image> Image;  ///< Shows the movie.
    // Both in seconds, and each with a `SliderDrag`.
    Ref<Slider> slider;
    Ref<Slider> sliderVeiw;  ///< Follows the movie.

    void PlayVideo() override;
    void PrevPage() override;
    void ShowControlPanel() override { ShowPanel(true); }

protected:
    void Start() override;
    void Update() override;

    virtual void StartMovie();
    virtual void SliderDownEvent(float value);
    virtual void SliderUpEvent(float value);
    virtual void SeekCompleted();
    virtual void MovieEnded();
    void Open(const std::string& url);

    Ref<VideoPlayer> video;
    Ref<AudioSource> audio;
    bool isPlay = false;  ///< From the first picture of a movie to its end.
    bool isSeek = false;

private:
    void OnOpenVideoFile(const std::string& folder, const std::string& file) override;
    void PauseMovie() override { video->Pause(); }
    void Label(MovieButton& entry) override { entry.SetData(); }

    Routine PrepareVideo();
    void SetTotalTime();
    void ShowVideoTime();
    void Poll();

    Ref<SliderDrag> sliderDrag;
    Ref<SliderDrag> sliderDragView;
    std::string videoUrl;
    RoutineHandle preparing_;
    float timer = 0;
    float waitingTime = 0.1f;  ///< Seconds between looks at the movie's time.
    double totalTime = 0;      ///< Seconds.
    double currentTime = 0;
};

/// For developers: plays the intro clip, and waits a while after each seek.
class VideoPlayManagerTest : public VideoPlayManager {
public:
    void PlayVideo() override;

private:
    void StartMovie() override;
    void SliderDownEvent(float value) override;
    void SliderUpEvent(float value) override;
    void SeekCompleted() override;
    void MovieEnded() override {}
    void DelayedSetVideo();
};

}  // namespace pemby
