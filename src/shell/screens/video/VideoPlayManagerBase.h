// What the lesson movie players share: the control panel, the play list and the way into a movie's game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "shell/screens/buttons/MovieButton.h"
#include "shell/services/EduDataController.h"

namespace pemby {

/// "mm:ss", with as many minutes as it takes.
std::string MinutesAndSeconds(double seconds);

/// Plays what a screen has chosen in the lesson data store, and then goes back to that screen.
class VideoPlayManagerBase : public Component {
public:
    using MovPlayType = EduDataController::MovPlayType;

    Ref<Canvas> canvas;
    Ref<GameObject> RemoconView;  ///< The control panel.
    Ref<GameObject> btnYour;
    Ref<GameObject> btnLayout;  ///< Holds the entries of the list.
    Template movieBtn;          ///< Builds an entry, with a `MovieButton` on top.
    Ref<Text> txtTimeTotall;
    Ref<Text> txtTimeCur;
    Ref<Button> btnPP;
    std::array<SpritePtr, 2> conSprites;  ///< The play sign and the pause sign.

    float hideTime = 5;    ///< Seconds for which the panel stays.
    bool isHide = false;   ///< The panel is shown, and its hiding is pending.
    bool isPause = false;  ///< By the child, or for a game.

    /// Plays or pauses.
    virtual void PlayVideo() = 0;
    virtual void PrevPage() = 0;
    /// A tap on the movie.
    virtual void ShowControlPanel() = 0;
    /// Starts the movie's game on top of this scene.
    void YoutTurn();

protected:
    /// Takes over the store's choice and puts the panel in its first state.
    void Begin();
    /// Lists the chosen movies and opens the first.
    void StartMovieList();
    /// Opens a file of the chosen movie's book, or of another folder of the content root. A failure is logged.
    void AutoPlay(const std::string& file);
    void AutoPlay(const std::string& folder, const std::string& file);
    void MovieCompleted();
    static void GoBack();

    void SetPaused(bool paused);
    void ShowPanel(bool shown);
    /// Once a frame. A panel that is `inUse` stays.
    void HidePanelInTime(bool inUse);

    /// May throw, also for names that would leave the content root.
    virtual void OnOpenVideoFile(const std::string& folder, const std::string& file) = 0;
    virtual void PauseMovie() = 0;
    virtual void Label(MovieButton& entry) = 0;
    /// Whether a movie of a section with games shows the your-turn button.
    virtual bool OffersGame(const Content& /*movie*/) const { return true; }
    virtual void Mb_MyOnClick(GameObject& entry);
    /// The file's place on the disk. Throws for names that would leave the content root.
    Path LocalFile(const std::string& folder, const std::string& file) const;

    MovPlayType movPlayType = MovPlayType::ONE_PLAY;
    SubContentsModel sem;
    std::vector<std::string> PlayList;
    int PlayNum = 0;

private:
    void ChangeMovieBtn();
    GameObject& LayoutAddItem();

    Path path;  ///< The content root.
    std::vector<Ref<MovieButton>> movieButtons;
    Content gameEm;   ///< The movie whose game is on offer.
    int GameNum = 1;  ///< Which of a movie's two games was played last.
    float hideTimer = 0;
};

}  // namespace pemby
