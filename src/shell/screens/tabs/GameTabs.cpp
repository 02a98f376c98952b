/*
 * Turns the store's game list into cards and reacts to clicks on them. In both tabs ContentSorting
 * takes the list and SetContent fills a box per item, leaving the item on the box's BaseButton.
 * The click handlers read it back from there to start a game or a movie. PhonicsManager fills four
 * fixed boxes, while GameBoxManager creates as many as it needs.
 */
#include "shell/screens/tabs/GameTabs.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "shell/screens/common/Forms.h"
#include "shell/screens/common/LessonContent.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/services/EduDataController.h"
#include "shell/services/NetController.h"

namespace pemby {
namespace {

/// Where the server keeps some thumbnails, which a level pack has at the top of its folder.
constexpr std::string_view kUploadFolder = "/upload/2020/07/";

// The box must carry a BaseButton. The item is stored before SetImage is called, so that the
// button already has it when it sets its picture.
void Fill(GameObject& box, const Content& item, Callback<GameObject&> onClick) {
    BaseButton& button = *box.Get<BaseButton>();
    button.eduModel = item;
    button.SetImage();
    button.MyOnClick += std::move(onClick);
}

}  // namespace

// Level and book come from the account's settings rather than from the store.
void PhonicsManager::ReadLevelAndBook() {
    level = NetController::instance->mySettingModel.EduLevel;
    book = NetController::instance->mySettingModel.EduBook;
}

const char* PhonicsManager::BackScene() const {
    return SceneNames::kMainMenu;
}

void PhonicsManager::ContentSorting() {
    List<Content>& games = EduDataController::instance->ListGameData;
    // A list that was not loaded ends the loop at once, and the boxes stay off.
    for (size_t i = 0; games && i < games->size(); ++i) {
        Content& item = (*games)[i];
        Log::Info("{}G : {}", i, item.GAME_GROUP_G());
        // Goes on instead of stopping, so that games from the fifth onwards are still logged.
        if (i >= gameBoxs.size()) continue;
        // The item is a reference into the store, so the shortened path stays there as well. A
        // path made of kUploadFolder and a.png becomes a.png.
        item.thumb_img_path_l = ReplaceAll(item.thumb_img_path_l, kUploadFolder, "");
        ListPhonicsData.push_back(item);
    }
    SetContent();
    WarnOfMissingPack("앱을다시실행해서");
}

void PhonicsManager::SetContent() {
    for (size_t k = 0; k < ListPhonicsData.size(); ++k) {
        Log::Info("{}", ListPhonicsData[k].thumb_img_path_l);
        // The index is shared with ListPhonicsData, which therefore must not grow longer than
        // gameBoxs.
        gameBoxs[k]->SetActive(true);
        Fill(*gameBoxs[k], ListPhonicsData[k], Bind(&PhonicsManager::Bb_MyOnClick));
    }
}

void PhonicsManager::Bb_MyOnClick(GameObject& g) {
    Content& item = g.Get<BaseButton>()->eduModel.value();
    item.BOOK_NO() = EduDataController::instance->Book;
    // The file name decides: with mp4 in it the item is a movie, otherwise its scene name is
    // launched.
    if (Contains(item.CONTENT_FILE(), "mp4")) {
        Log::Info("영상 재생");
        SingleVideoPlay(item);
    } else {
        Log::Info("게임 실행");
        LaunchGame(canvas, item.SCENE_NAMES_G());
    }
}

void GameBoxManager::ContentSorting() {
    const EduDataController& store = *EduDataController::instance;
    // Works on a copy, so the store's list is left as it is. Without a list the row stays empty.
    if (store.ListGameData) ListGameData = *store.ListGameData;
    SetContent();
    Log::Info("jsonFilePath : {}/ConfigL{}.json", Folders::Persistent().string(), store.Level);
    WarnOfMissingPack("부모님 페이지에서 자녀를 선택하여");
}

void GameBoxManager::SetContent() {
    for (int num = 0; const Content& item : ListGameData) {
        // Other types get no card, and num counts the cards rather than the items.
        if (item.GAME_TYPE_G() != "G") continue;
        GameObject& box = horizontalLayoutGroups->Object().Instantiate(GameBox);
        Fill(box, item, Bind(&GameBoxManager::Bb_MyOnClick));
        LayoutAddItem(num++, box);
    }
}

void GameBoxManager::LayoutAddItem(int /*num*/, GameObject& item) {
    PembyNook::PlaceIn(*horizontalLayoutGroups, item);
}

void GameBoxManager::Bb_MyOnClick(GameObject& g) {
    const std::string& launchString = g.Get<BaseButton>()->eduModel.value().SCENE_NAMES_G();
    Log::Info("{}", launchString);
    LaunchGame(canvas, launchString);
}

// The first question about a launch string in week 1 answers false and remembers it, and the
// second answers true. Other weeks answer false and leave no trace.
bool GameBoxManager::chackAddEduModel(const Content& em) {
    if (em.WEEK_NO() != "1") return false;
    if (std::ranges::count(Week01Scenes, em.SCENE_NAMES_G()) > 0) return true;
    Week01Scenes.push_back(em.SCENE_NAMES_G());
    return false;
}

}  // namespace pemby
