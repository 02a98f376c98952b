// The lesson movie player: streams or plays the chosen movies, with seeking, volume and a buffered bar.
#pragma once

#include "platform/media/movie/VideoPlayer.h"
#include "platform/ui/Slider.h"
#include "shell/screens/video/VideoPlayManagerBase.h"
#include "shell/services/Answer.h"

namespace pemby {

class VideoPlayManagerKivo : public VideoPlayManagerBase {
public:
    Ref<VideoPlayer> _mediaPlayer;
    Ref<GameObject> _bufferedSliderRect;  ///< May be absent.
    bool bufferedBarIsFilled = false;     ///< The bar is a picture that fills up as the movie plays.
    Ref<Slider> _videoSeekSlider;         ///< From 0 to 1.
    Ref<Slider> _audioVolumeSlider;       ///< May be absent.
    Ref<GameObject> btnDone;              ///< Offered to an account's child once every movie of a list has been opened.
    FileLocation _location = FileLocation::AbsolutePathOrURL;

    void PlayVideo() override;
    void PrevPage() override;
    void ShowControlPanel() override;

    void OnVideoSliderDown();
    void OnVideoSeekSlider();
    void OnVideoSliderUp();
    void OnAudioVolumeSlider();

    void OnPlayButton();
    void OnPauseButton();
    void OnRewindButton();

    /// Tells the server that the lesson is done, if every movie has been opened.
    void LessonCompSend();

protected:
    void Start() override;
    void Update() override;

private:
    void StartMovie();
    void StartMovieTutorial();
    void OnOpenVideoFile(const std::string& folder, const std::string& file) override;
    void PauseMovie() override { OnPauseButton(); }
    void Label(MovieButton& entry) override;
    bool OffersGame(const Content& movie) const override { return !movie.SCENE_NAMES().empty(); }
    void Mb_MyOnClick(GameObject& entry) override;

    void OnVideoEvent(VideoPlayer& player, VideoEvent event, VideoError error);
    void ShowVideoTime();
    void SetTotalTime();
    void ShowBuffered(float played);
    bool AllOpened() const;

    void Tutorial_DataLoadComp(const Answer& o);
    void LessonEduComp(const Answer& o);

    // What this component last wrote into the sliders, to tell that from a finger's move.
    float _setVideoSeekSliderValue = 0;
    float _setAudioVolumeSliderValue = 0;
    bool _wasPlayingOnScrub = false;
    bool scrubbing_ = false;
    bool lessonSent_ = false;  ///< The completion is on its way, or has been recorded.
    Ref<Image> _bufferedSliderImage;
    std::vector<std::string> movComps;  ///< For each movie, "no" until it has been opened and then "ok".
    std::string serverMovPath;
};

}  // namespace pemby
