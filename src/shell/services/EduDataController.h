// The app-wide store of lesson data.
#pragma once

#include <string>

#include "kit/LessonHost.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Text.h"
#include "platform/ui/Canvas.h"
#include "shell/services/Answer.h"
#include "shell/services/LDType.h"

namespace pemby {

class EduDataController : public LessonHost {
public:
    static inline Ref<EduDataController> instance;

    enum class MovPlayType {
        LIST_PLAY = 0,  ///< `selectSubEduModel`.
        ONE_PLAY = 1,   ///< `selectEduModel`.
        TUTORIAL = 2
    };

    // What the video player is to play.

    Content selectEduModel;
    SubContentsModel selectSubEduModel;
    MovPlayType movPlayType = MovPlayType::LIST_PLAY;
    bool IsMstreming = true;     ///< Movies come from the server, not from the content root.
    std::string PrevScenesName;  ///< The menu scene that started last, to which the player returns.

    // What is selected.

    std::string Level;  ///< "1" to "4".
    std::string Book;
    int curSceneNum = 0;  ///< The tab of the child's top bar.
    int CurriculumLevel = 0;

    /// None unless `Level` is one of the four.
    std::optional<Color> LevelColor() const;
    /// Colours the main camera's background by `Level`.
    void LevelBgChange() const;

    // The lists, each replaced whole.

    List<Content> ListGameData;
    List<Content> ListMovieData;  ///< Of the sibling edition.
    List<Content> ListMyBookMovieData;
    List<Content> ListNoticeData;
    List<Product> ListProductData;
    List<UserM> ListChildData;
    SubContentsModel songList;  ///< This and the next are put together by the main menu for the vacation books.
    SubContentsModel chantList;

    /// The last lesson movie of that type, or an empty record.
    Content FindMovieMyBook(MovieTypeMybookBIG type) const;
    /// Reads the installed pack's books into `ListProductData`. Logs a failure, and then leaves the list.
    bool ListBookLevelDataLoad();
    /// Forgets the children, games, movies and notices.
    void EduConReSet();

    // The chain that loads the selected child's lists: the sibling edition's movies, the lesson movies, the games.
    // It can be entered at each step; false when the request layer refuses that.

    /// Raised with the games' answer. A step that fails ends the chain without it.
    DataLoadCompEvent DataLoadComp;

    bool EduDataLoadStart();
    /// The same, with a line in the log when it does not start.
    bool DataAllLoad();
    bool myBookLoad();
    bool GameLoad();

    // The app that some devices open when this one quits.

    bool IsCompanionDevice = false;
    std::string appID = "com.google.android.youtube";

    void OpenCompanionApp() const;

    // The content root, and the switch between a lesson screen and its game.

    bool IsSDCard = false;  ///< Look for the content root on removable storage.
    Path SDCardPath;        ///< The content root, fixed when the store is created.
    Ref<Text> ntxt;         ///< Shows the steps of the storage probe, when set.

    // What a screen sets before it launches a game on top of itself.
    Ref<Canvas> eduCanvas;
    Ref<Camera> eduCamera;
    Ref<GameObject> youTurn;  ///< The video player's your-turn button.

    Path ContentRoot() const override { return SDCardPath; }
    void SetSceneGameMode(bool bo) override;
    /// Empties the sound cache and stops the music.
    static void DisposeInstance();

    /// Sets the content root to the app's folder on a memory card, and returns it.
    Path GetAndroidInternalFilesDir();
    Path CurrentSDCardPath() const;

protected:
    void OnCreate() override;

private:
    using StepHandler = void (EduDataController::*)(const Answer&);

    bool SendStep(LDType kind, StepHandler handler);
    /// Unsubscribes the step's handler and keeps its list; false when the answer holds none.
    bool TakeStep(const Answer& o, StepHandler handler, List<Content>& list);
    void NetController_MyTovikMovieComp(const Answer& o);
    void NetController_MyBookComp(const Answer& o);
    void NetController_GameComp(const Answer& o);

    bool FindMemoryCard();
    void Trace(std::string_view step) const;
};

}  // namespace pemby
