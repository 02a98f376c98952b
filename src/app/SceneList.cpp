/*
 * Turns a scene's name into the function that builds it. Two constant tables hold the screens and
 * the games, while the games' own scenes are found in loaded bundles or as files in the
 * installation. The call operator searches these sources in turn and returns a builder, which does
 * the reading and building only when it is run. The remaining methods answer questions about names
 * from the same tables and folders.
 */
#include "app/SceneList.h"

#include "accounts/AccountScenes.h"
#include "accounts/developer/LocalSearchPath.h"
#include "accounts/developer/TestLaunchers.h"
#include "accounts/stickers/DragAndDropScroll.h"
#include "kit/SceneNames.h"
#include "kit/launch/GameLobbyClass.h"
#include "kit/launch/LaunchScenes.h"
#include "kit/lobby/GameLobbyManager.h"
#include "shell/screens/LearnerScenes.h"
#include "shell/screens/bundles/DownloadAssetBundleScene.h"
#include "shell/screens/common/ScreenNames.h"
#include "shell/screens/video/VideoScenes.h"
#include "shell/services/bundles/AssetBundleManager.h"

namespace pemby {

// Games.inc is included twice: here each line declares a game's Build function, and below the same
// line becomes a row of kGames. The two definitions of GAME must take the same arguments.
#define GAME(name, space, backdrop)                     \
    namespace space {                                   \
    void Build(Scene& scene, const Settings& settings); \
    }
#include "app/Games.inc"
#undef GAME

namespace {

struct GameEntry {
    std::string_view name;
    void (*build)(Scene&, const Settings&);
    std::string_view backdrop;

    // A game named Farm has the title scene Farm_T.
    std::string TitleScene() const { return fmt::format("{}_T", name); }
    std::string Icon() const {
        // Finds the second slash, so art/farm/back gives art/farm/icon. With fewer than two
        // slashes the search ends at npos and the whole backdrop is taken as the folder.
        const size_t folderEnd = backdrop.find('/', backdrop.find('/') + 1);
        return fmt::format("{}/icon", backdrop.substr(0, folderEnd));
    }
};

constexpr std::array kGames{
#define GAME(name, space, backdrop) GameEntry{name, space::Build, backdrop},
#include "app/Games.inc"
#undef GAME
};

struct ScreenEntry {
    std::string_view name;
    void (*build)(Scene&);
    bool testRun = false;  ///< Opening the app on it starts a test run.
};

constexpr std::array kScreens{
    // Launching games.
    ScreenEntry{SceneNames::kLessonLobby, BuildLessonLobby},
    ScreenEntry{SceneNames::kLoading, BuildLoading},
    ScreenEntry{SceneNames::kGameList, BuildGameList, true},
    ScreenEntry{SceneNames::kGameMenu, BuildGameList, true},
    ScreenEntry{SceneNames::kMainLobby, BuildMainLobby, true},
    ScreenEntry{SceneList::kLogo, BuildLogo, true},
    ScreenEntry{"GameDBScene", BuildDatabaseStart, true},

    // The learner's screens.
    ScreenEntry{SceneNames::kVideo, BuildVideoSceneKivo},
    ScreenEntry{"VideoScene", BuildVideoScene},
    ScreenEntry{SceneNames::kIntro, BuildIntro},
    ScreenEntry{SceneNames::kNetworkGuide, BuildNetworkGuide},
    ScreenEntry{SceneNames::kWifiGuide, BuildWifiGuide},
    ScreenEntry{SceneNames::kBookSelect, BuildBookSelect},
    ScreenEntry{SceneNames::kMainMenu, BuildMainMenu},
    ScreenEntry{SceneNames::kLesson, BuildLesson},
    ScreenEntry{SceneNames::kPhonics, BuildPhonics},
    ScreenEntry{SceneNames::kSong, BuildSong},
    ScreenEntry{SceneNames::kListen, BuildListen},
    ScreenEntry{SceneNames::kGameBox, BuildGameBox},
    ScreenEntry{SceneNames::kLessonHome, BuildLessonHome},
    ScreenEntry{SceneNames::kSetting, BuildSettings},
    ScreenEntry{"VideoTestScene", BuildVideoTestScene},

    // Accounts and the parents' area.
    ScreenEntry{SceneNames::kAccount, PembyNook::BuildAccountScene},
    ScreenEntry{SceneNames::kParent, PembyNook::BuildParentPage},
    ScreenEntry{SceneNames::kBookStore, PembyNook::BuildBookStore},
    ScreenEntry{SceneNames::kGuide, PembyNook::BuildGuide},
    ScreenEntry{SceneNames::kCurriculum, PembyNook::BuildCurriculum},

    // Side screens and developer tools.
    ScreenEntry{"StickerHouse", BuildStickerHouse, true},
    ScreenEntry{"TestScene", BuildTestLauncher},
    ScreenEntry{"ContentCheckScene", BuildContentChecker},
    ScreenEntry{"DownloadAssetBundleScene", BuildBundleDownload, true},
};

void BuildGame(Scene& scene, const Settings& settings) {
    // The game is chosen by the settings and not by the scene's name, so many scene files can
    // share one game.
    const auto* game = std::ranges::find(kGames, settings.game, &GameEntry::name);
    if (game == kGames.end()) throw std::runtime_error(settings.name + ".scene names an unknown game");
    game->build(scene, settings);
}

void BuildGameTitle(Scene& scene, const GameEntry& game, const Path& folder) {
    const Path file = folder / "game.json";
    // The file is optional: without it the title falls back to the game's name.
    const Json titles = Files::Exists(file) ? Json::Parse(Files::ReadText(file)) : Json();
    BuildTitle(scene, {titles["title"].AsText(game.name), titles["subtitle"].AsText(), std::string(game.backdrop),
                       game.Icon()});
}

}  // namespace

Path SceneList::FolderOf(std::string_view game) const {
    return installation_ / fmt::format("_Game_{}", game);
}

// The first match wins, in the order screens, title scenes, bundles, installed files, so a game's
// scene cannot replace a screen of the same name. An unknown name gives nullptr, by which Run
// refuses a wrong --scene.
SceneBuilder SceneList::operator()(const std::string& name) const {
    if (const auto* screen = std::ranges::find(kScreens, name, &ScreenEntry::name); screen != kScreens.end()) {
        return screen->build;
    }
    if (const auto* game = std::ranges::find(kGames, name, &GameEntry::TitleScene); game != kGames.end()) {
        // The pointer leads into a constant table that lasts as long as the program, and the
        // folder is captured by value, so the builder does not depend on this SceneList staying
        // alive.
        return [game, folder = FolderOf(game->name)](Scene& scene) { BuildGameTitle(scene, *game, folder); };
    }
    // A loaded bundle's scene takes the place of an installed one of the same name.
    if (const auto bundled = AssetBundleManager::FindSceneFile(name)) {
        return [bundled](Scene& scene) {
            // StartApp prepares a test run only for a scene with an installed file, so a bundled
            // scene does it as it is built.
            PrepareTestRun(scene.Name());
            BuildGame(scene, Settings::Parse(scene.Name(), *bundled));
        };
    }
    // The file is read when the scene is built, so a faulty one shows up at loading and not in
    // this lookup.
    if (const auto file = SceneFile(name)) return [file](Scene& scene) { BuildGame(scene, Settings::Read(*file)); };
    return nullptr;
}

// Looks through the games in table order and returns the first match, so of two games with a scene
// of the same name the earlier one is found.
std::optional<Path> SceneList::SceneFile(const std::string& name) const {
    for (const GameEntry& game : kGames) {
        auto file = Files::Inside(FolderOf(game.name) / "scenes", name + ".scene");
        // Inside can give no path for a name, and that game is then passed over.
        if (file && Files::Exists(*file)) return file;
    }
    return std::nullopt;
}

bool SceneList::IsTestRun(const std::string& name) const {
    const auto* screen = std::ranges::find(kScreens, name, &ScreenEntry::name);
    // A name outside the table counts as a test run. That covers the games and their title scenes,
    // but also names that do not exist.
    return screen == kScreens.end() || screen->testRun;
}

std::vector<std::string> SceneList::ScreenNames() const {
    std::vector<std::string> names;
    names.reserve(kScreens.size() + kGames.size());
    for (const ScreenEntry& screen : kScreens) names.emplace_back(screen.name);
    for (const GameEntry& game : kGames) names.push_back(game.TitleScene());
    return names;
}

std::vector<std::string> SceneList::GameSceneNames() const {
    std::vector<std::string> names;
    for (const GameEntry& game : kGames) {
        // With the error code, opening a missing folder gives an empty range where the other
        // constructor would throw, so a game without scenes adds nothing.
        std::error_code noScenes;
        for (const auto& file : std::filesystem::directory_iterator(FolderOf(game.name) / "scenes", noScenes)) {
            // The stem drops the extension: Farm_1.scene is listed as Farm_1, the form that
            // SceneFile expects.
            if (file.path().extension() == ".scene") names.push_back(file.path().stem());
        }
    }
    // Directories are read in no particular order, so sorting makes the list the same on each run.
    std::ranges::sort(names);
    return names;
}

}  // namespace pemby
