// The whole app without a window, with the sample lessons installed and a bare lesson screen to launch games from.
#pragma once

#include <string>
#include <vector>

#include "kit/stage/Settings.h"
#include "support/Headless.h"

namespace pemby {

class LocalServer;

/// One line of a word list. A picture or a sound is one of the sample book's, by its file name without extension.
struct Entry {
    std::string type;
    std::string name;
    std::string image;
    std::string audio;
};

struct HeadlessAppDef {
    std::string firstScene;  ///< The bare lesson screen unless given.
    Vec2 screen{1280, 720};
    MovieDecoding movies = MovieDecoding::OnRequest;
    std::uint64_t seed = 1;
    /// The content server to trust and talk to. With one the app begins without lessons, and installs them from it.
    const LocalServer* server = nullptr;
    Path persistent;  ///< This and the next as in `HeadlessDef`, to play a restart.
    std::shared_ptr<MemoryKeyStore> keyStore = std::make_shared<MemoryKeyStore>();
    bool lockStep = true;  ///< Of `WebSettings`. Off where frames are timed, which would include the server's work.
};

class HeadlessApp : public Headless {
public:
    static constexpr const char* kLessonScreen = "LessonScreen";

    explicit HeadlessApp(const HeadlessAppDef& def = {});

    /// The unpacked sample, as the build leaves it.
    static Path SampleContent();
    static Settings SettingsOf(const std::string& scene);
    /// The sample's word list of a game scene.
    static std::vector<Entry> WordListOf(const std::string& scene);
    /// The first game scene whose name matches a pattern such as "*_Olympic_Word_To_Pic_G". Throws when none does.
    static std::string SceneLike(const std::string& pattern);
    static std::vector<std::string> ScenesLike(const std::string& pattern);

    /// Gives a scene another word list, for this app only. The file is not checked, and the entries' sounds and
    /// pictures may come from any book of the sample.
    void ReplaceWordList(const std::string& scene, const std::vector<Entry>& entries);
    void ReplaceWordListFile(const std::string& scene, std::string_view bytes);
    /// Stretches each picture of a scene's word list to `size` pixels, for this app only. An `opaque` one is laid on
    /// white, as a photograph would be.
    void ReshapePictures(const std::string& scene, Vec2 size, bool opaque = false);
    /// Paints each picture of a scene's word list over in one opaque colour, for this app only.
    void PaintPictures(const std::string& scene, Color colour);
    /// Keeps the first `part` of a file of the scene's book, such as "Images/cat.png", for this app only; none with 0.
    void CutShort(const std::string& scene, const Path& file, float part);
    /// Takes a file of the scene's book away, for this app only.
    void Remove(const std::string& scene, const Path& file);
    /// Whether some book of the sample has this file, such as "Images/cat.png".
    static bool SampleHas(const Path& file);

    /// Does what a lesson screen does with a launch string.
    void RequestLaunch(const std::string& launchString);
    /// Launches a game by its title scene and the loading scene, and steps until it is in front. Throws if it is not.
    void Launch(const std::string& scene);
    /// Whether the lesson screen is alone and in front.
    bool AtLessonScreen() const;
    /// Whether the celebration is blocking the input.
    bool Celebrating() const;

private:
    /// Turns the link to a sample book into a folder of links that can be changed.
    Path OwnBook(const std::string& scene);
    /// Replaces each picture of a scene's word list with what `redraw` makes of it.
    void RedrawPictures(const std::string& scene, const std::function<Bitmap(const Bitmap&)>& redraw);
};

}  // namespace pemby
