// The main menu of the chosen book: its story, song and chant, and the way to its phonics.
#pragma once

#include "platform/draw/Image.h"
#include "platform/draw/Text.h"
#include "shell/services/Answer.h"

namespace pemby {

/// Finds its controls by name: "btnBack", "btnStory", "btnSong", "btnChant" and "btnPhonics". The last four become
/// buttons only once the book's lesson data is there.
class NookMainManager : public Component {
public:
    Ref<Text> TextLevelBook;
    Ref<Image> imgLesson;
    Ref<GameObject> imgSong;
    Ref<GameObject> imgChant;
    Ref<GameObject> imgStory;
    Ref<GameObject> imgPhonics;
    Ref<GameObject> troubleView;  ///< Covers the four while their data cannot be had, and offers to try again.

    /// Takes "btnBack", "Story", "Song", "Chant", "Phonics" and "BtnExit".
    void MenuClick(const std::string& str);
    void createButtonEvent();
    void LoadEduData();
    void Instance_DataLoadComp(const Answer& o);
    void LessonSet();
    void randomAni();
    void SingleVideoPlayDelay();
    void ListVideoPlayDelay();
    void SceneLoadDelay();
    static void QuitApp();

protected:
    void Start() override;

private:
    void Wire(std::string_view objectName, std::string command);
    Routine RequestLists();
    void FindMovies();
    void MakeVacationLists();
    void PlayMusic(GameObject& picture, const Content& movie, const SubContentsModel& vacationList);
    void PlaySoon(const Content& movie);
    static void ForgetBook();

    std::string level = "0";
    std::string book = "0";
    Content SongEm;
    Content ChantEm;
    Content StoryEm;
    Content selectCon;
    std::vector<Ref<GameObject>> golist;  ///< The pictures of which one wobbles now and then.
    SubContentsModel songList;
    SubContentsModel chantList;
    SubContentsModel selectSubCon;
    bool loaded_ = false;
};

}  // namespace pemby
