// The engine without a window, driven and watched as a user would: time, a finger and keys in, pictures and sounds out.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/draw/Bitmap.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "support/FakeDevice.h"
#include "support/TempFolder.h"

namespace pemby {

class Display;

/// A picture or a text that can be seen on the screen.
struct Seen {
    std::string picture;  ///< The sprite's name; empty for a text.
    std::string text;     ///< Without its tags.
    std::string markup;   ///< With them.
    Rect area;            ///< Screen pixels, cut to its clipping and to the screen.
    Color color;          ///< With the alpha that it is drawn with.
    float rotation = 0;   ///< Degrees, counter-clockwise.
    /// Which thing this is, to follow it from one look to the next as an eye does.
    Ref<GameObject> object;
    bool builtIn = false;  ///< A piece of the app's own art.

    Vec2 Centre() const { return area.Centre(); }
};

/// A sound that was started.
struct Heard {
    std::string name;
    float length = 0;
    float volume = 1;  ///< 0 from a muted source.
    bool loop = false;
    double time = 0;  ///< `Time::Unscaled()` when it started.
    bool builtIn = false;
};

struct HeadlessDef {
    SceneCatalog scenes;
    Vec2 screen{1280, 720};
    MovieDecoding movies = MovieDecoding::OnRequest;
    std::uint64_t seed = 1;
    Path persistent;    ///< A temporary folder unless given.
    Path installation;  ///< The build's data unless given.
    /// Hand the same one to the next app, with the same `persistent`, to play a restart.
    std::shared_ptr<MemoryKeyStore> keyStore = std::make_shared<MemoryKeyStore>();
    WebSettings web;  ///< `caFile` makes the app trust a test server.
};

class Headless {
public:
    explicit Headless(const HeadlessDef& def = {});
    virtual ~Headless();

    FakeDevice device;

    /// Builds a scene on the spot, in place of the loaded ones or on top, and steps until it has started.
    Scene& Show(const SceneBuilder& build, std::string name = "Test", LoadSceneMode mode = LoadSceneMode::Single);

    // Time, in seconds that also pass during a pause.

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `condition` holds; false when it did not within `timeout`.
    bool WaitUntil(const std::function<bool()>& condition, float timeout = 30);
    /// The same for what other threads bring about: `timeout` is on the wall clock.
    bool WaitForThreads(const std::function<bool()>& condition, float timeout = 20);

    // The finger, at screen pixels from the bottom left, and the keys. Each steps the frames that it takes.

    void Press(Vec2 at);
    void MoveTo(Vec2 to, float seconds = 0);
    void Release();
    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void PressKey(Key key, bool shift = false, bool control = false);
    void Type(const std::string& text);
    /// Tap the front one that is visible, and throw when there is none.
    void TapPicture(std::string_view name) { TapSeen(FindPicture(name), name); }
    void TapText(std::string_view text) { TapSeen(FindText(text), text); }

    // Eyes and ears.

    /// Back to front, without what is transparent, off the screen or behind an opaque picture or cover.
    std::vector<Seen> Look() const;
    /// The front one that is visible.
    std::optional<Seen> FindPicture(std::string_view name) const;
    std::optional<Seen> FindText(std::string_view text) const;
    const std::vector<Heard>& Sounds() const { return sounds_; }
    /// The screen as it would be drawn now.
    Bitmap Capture();
    void Screenshot(const Path& png);

    std::vector<std::string> LogLines() const;
    bool Logged(std::string_view part) const;
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    SceneBuilder FindScene(const std::string& name) const;
    void TapSeen(const std::optional<Seen>& seen, std::string_view wanted);

    TempFolder temporary_;
    SceneCatalog catalog_;
    std::map<std::string, SceneBuilder> shown_;
    mutable std::mutex logLock_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    std::vector<Heard> sounds_;
    std::shared_ptr<Display> display_;
    std::optional<Engine> engine_;
};

}  // namespace pemby
