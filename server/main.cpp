// The local content server as a program.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/ContentServer.h"

namespace pemby::server {
namespace {

constexpr int kFailure = 1;
constexpr int kWrongOption = 2;

int Fail(const std::exception& error, int exitCode) {
    fmt::print(stderr, "pembynook-server: {}\n", error.what());
    return exitCode;
}

// Runs the server until a signal ends it. The options file is written after the server has been
// built and removed before it is destroyed, so a reader can take its presence as the sign that the
// server is up.
void Serve(const ContentServerDef& def, const Path& optionsFile) {
    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const ContentServer server(def);
    // Made absolute because whoever reads the options file may run in another folder.
    const Path state = std::filesystem::absolute(def.state);
    if (!optionsFile.empty()) {
        Files::Replace(
            optionsFile,
            fmt::format("--server\n{0}\n--dev-server\n{0}\n--video-server\n{1}\n--ca-file\n{2}\n--pin-file\n{3}\n",
                        server.Url(), server.VideoUrl(), CaFile(state).string(), PinFile(state).string()));
    }
    fmt::print("Serving {} with its state in {}\n", server.Url(), state.string());
    // Output to a pipe or file is buffered, and the line would otherwise stay unseen during the
    // wait.
    std::fflush(stdout);

    int received = 0;
    // A signal that came during start-up is still pending and is taken here at once. Which one it
    // was makes no difference.
    sigwait(&endings, &received);
    if (!optionsFile.empty()) std::filesystem::remove(optionsFile);
}

int Run(int argc, char** argv) {
    ContentServerDef def{.state = Folders::DefaultPersistent().string() + "-server"};
    Path optionsFile;
    CLI::App options("The local content server of Pemby Nook. It listens on loopback only.", "pembynook-server");
    // Applies only to options added after it, so it has to come first. It makes the help show each
    // default.
    options.option_defaults()->always_capture_default();
    options.add_option("--content", def.content, "The folder with catalogue.json and public/")->type_name("DIR");
    options.add_option("--state", def.state, "The folder for accounts, certificates and the outbox")->type_name("DIR");
    options.add_option("--port", def.port, "A free one is taken if this is in use, or 0")->check(CLI::Range(0, 65535));
    // The option is read as a plain number and becomes a duration only after parsing, further
    // down.
    int idleSeconds = int(kIdleTimeout.count());
    options.add_option("--idle-timeout", idleSeconds, "Seconds after which an idle connection is closed")
        ->check(CLI::Range(1, 3600))
        ->type_name("SECONDS");
    options.add_option("--options-file", optionsFile, "Written when ready: the app's options, a word a line")
        ->type_name("FILE");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A call for help arrives as an exception too. `Success` derives from `ParseError`, so it
        // must be caught first, or help would end with the exit code of a wrong option.
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error, kWrongOption);
    }
    def.idleTimeout = std::chrono::seconds(idleSeconds);
    Serve(def, optionsFile);
    return 0;
}

}  // namespace
}  // namespace pemby::server

int main(int argc, char** argv) {
    try {
        return pemby::server::Run(argc, argv);
    } catch (const std::exception& error) {
        return pemby::server::Fail(error, pemby::server::kFailure);
    }
}
