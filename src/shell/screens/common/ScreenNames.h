// The names of the learner's screens.
#pragma once

namespace pemby::SceneNames {

constexpr const char* kIntro = "IntroScene";
constexpr const char* kNetworkGuide = "NetworkGuide";
constexpr const char* kWifiGuide = "GuideWifi";
constexpr const char* kBookSelect = "BookSelectScene";
constexpr const char* kMainMenu = "NookMainScene";
constexpr const char* kVideo = "VideoSceneKivo";

// The tabs.
constexpr const char* kLesson = "LessonScene";
constexpr const char* kSong = "SongScene";
constexpr const char* kListen = "ListenScene";
constexpr const char* kPhonics = "PhonicsScene";
constexpr const char* kGameBox = "GameBoxScene";
/// Where the tabs' back buttons lead. It passes on to `kLesson`.
constexpr const char* kLessonHome = "LessonHomeScenes";

// The accounts and the parents' area.
constexpr const char* kAccount = "UserMgrScene";
constexpr const char* kParent = "ParentScene";
constexpr const char* kBookStore = "BookStoreScene";
constexpr const char* kGuide = "GuideScene";
constexpr const char* kCurriculum = "CurriculumScene";
constexpr const char* kSetting = "SettingScene";

}  // namespace pemby::SceneNames
