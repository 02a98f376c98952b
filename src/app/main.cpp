// The program: its options, and the window that it runs in.

#include <fmt/core.h>

#include <random>

#include "app/App.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Window.h"

namespace pemby {
namespace {

// The exit code when Run refuses the options, distinct from the 1 that main returns for an
// exception.
constexpr int kWrongOption = 2;

// The initial values are the defaults for options that the user leaves out.
struct Options {
    AppDef app;
    WindowDef window{.title = "Pemby Nook"};
    std::string dataFolder = Folders::DefaultPersistent();
    std::string caFile;
    std::string pinFile;
    std::string network;
    int seed = 0;
    bool listScenes = false;
    bool version = false;
};

// Ties each option to the field it fills, so a field's default has to be set before the command
// line is parsed.
void Describe(CommandLine& line, Options& options) {
    line.Add("--scene", options.app.firstScene, "The first scene; a game's opens as a test run");
    line.Add("--list-scenes", options.listScenes, "Print the names of all scenes");
    line.Add("--data-dir", options.dataFolder, "Where settings, records and level packs are kept");
    line.Add("--server", options.app.services.server, "The content server's base address, /backend included");
    line.Add("--video-server", options.app.services.videoServer, "The address of the folder of movies");
    line.Add("--ca-file", options.caFile, "One more trusted root certificate (PEM)");
    line.Add("--pin-file", options.pinFile, "The certificate to pin (PEM), in place of the built-in one");
    line.Add("--level", options.app.services.level, "The learning level to install");
    line.AddChoice("--network", options.network, {"wifi", "carrier", "none"},
                   "What the device reports; otherwise wifi while the server has a route");
    line.Add("--dev-server", options.app.developer.server, "The test server of the developer's screens");
    line.Add("--bundles", options.app.developer.bundles,
             "What the bundle screen downloads from it: names with commas between");
    line.Add("--google-account", options.app.developer.googleAccount,
             "For development: the address that Google sign-in gives");
    line.AddSize("--size", options.window.size, "The size of the window");
    line.Add("--fullscreen", options.window.fullscreen, "Fill the screen");
    line.Add("--seed", options.seed, "Deal every game the same way; 0 leaves it to chance");
    line.Add("--version", options.version, "Print the version");
}

std::optional<Reachability> NetworkNamed(std::string_view name) {
    // No name means no choice, which is not the same as "none", the choice of having no network.
    if (name.empty()) return std::nullopt;
    if (name == "none") return Reachability::None;
    // Whatever is neither empty, "none" nor "wifi" counts as carrier; the choices given to
    // AddChoice keep other words out.
    return name == "wifi" ? Reachability::Wifi : Reachability::Carrier;
}

/// Empty when the options about the services can be used.
std::string ServiceComplaint(const Options& options) {
    // Checks stop at the first problem, so the user is told of one at a time.
    const ServiceSettings& services = options.app.services;
    for (const std::string& address : {services.server, services.videoServer}) {
        if (!address.starts_with("https://")) return fmt::format("\"{}\" is not an https:// address", address);
    }
    // Both files are optional, so an empty name passes and only a named file has to exist.
    for (const std::string& file : {options.caFile, options.pinFile}) {
        if (!file.empty() && !Files::Exists(file)) return fmt::format("there is no file \"{}\"", file);
    }
    return services.level < 1 ? "--level counts from 1" : "";
}

AppDef AppOf(const Options& options) {
    AppDef app = options.app;
    // Brings the two addresses to the form in which paths are added to them: a server ending in
    // /backend/ becomes /backend, while a video folder /movies becomes /movies/.
    if (app.services.server.ends_with('/')) app.services.server.pop_back();
    if (!app.services.videoServer.ends_with('/')) app.services.videoServer += '/';
    // Made absolute so that the path no longer depends on the working directory.
    if (!options.pinFile.empty()) app.services.pinFile = std::filesystem::absolute(options.pinFile);
    return app;
}

int Run(const Options& options) {
    const SceneList scenes;
    // The version and the list come before the checks, so they work even when other options are
    // wrong.
    if (options.version) {
        fmt::print("Pemby Nook {}\n", PEMBY_VERSION);
        return 0;
    }
    if (options.listScenes) {
        for (const std::string& name : scenes.ScreenNames()) fmt::print("{}\n", name);
        for (const std::string& name : scenes.GameSceneNames()) fmt::print("{}\n", name);
        return 0;
    }
    // Looking a scene up only returns its builder, so this tests the name without building
    // anything.
    if (!scenes(options.app.firstScene)) {
        fmt::print(stderr, "pembynook: there is no scene \"{}\"; see --list-scenes\n", options.app.firstScene);
        return kWrongOption;
    }
    if (const std::string complaint = ServiceComplaint(options); !complaint.empty()) {
        fmt::print(stderr, "pembynook: {}\n", complaint);
        return kWrongOption;
    }
    DesktopDevice device(
        {.version = PEMBY_VERSION, .network = NetworkNamed(options.network), .server = options.app.services.server});
    // A seed other than 0 is passed on, so the same number repeats the same deals; a negative one
    // wraps round to a large value and repeats just as well. With 0, random_device draws a new
    // seed for each run.
    const EngineDef engine{
        .scenes = scenes,
        .persistent = std::filesystem::absolute(options.dataFolder),
        .web = {.caFile = options.caFile},
        .seed = options.seed != 0 ? std::uint64_t(options.seed) : std::random_device()(),
    };
    // StartApp is handed over as a callback because it needs a running engine. It reads the
    // options by reference, and they live in main until this call returns.
    return RunInWindow(options.window, engine, device, [&] { StartApp(AppOf(options)); });
}

}  // namespace
}  // namespace pemby

int main(int argc, char** argv) {
    // Exceptions from parsing as well as from running end here as one line on stderr and the exit
    // code 1.
    try {
        // Declared before the command line, whose options write into it, and so destroyed after
        // it.
        pemby::Options options;
        pemby::CommandLine line("pembynook", "Pemby Nook: English lessons and games for young children");
        Describe(line, options);
        // An exit code from Parse ends the program at once; without one the options are filled and
        // Run takes over.
        if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pembynook: %s\n", error.what());
        return 1;
    }
}
