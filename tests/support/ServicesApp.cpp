/*
 * Starts the app's services against a scripted server and turns their events into plain return
 * values. Await and Check share one pattern: bind a listener, set the work going, then let
 * WaitForThreads run until the listener has stored something. Publish scripts the addresses under
 * which a level's version record and archive are served.
 */
#include "support/ServicesApp.h"

#include "shell/services/ServicePanels.h"
#include "shell/services/Services.h"

namespace pemby {

ServicesApp::ServicesApp(const ServicesAppDef& def)
    : Headless({.persistent = def.persistent,
                .keyStore = def.keyStore,
                .web = {.caFile = def.caFile, .patience = def.patience}}),
      server(def.identity) {
    // Scripted before the services start, so that a request made during the start finds the
    // picture and not a 404.
    server.On("/backend/upload/certifcheckimg.jpg", {.body = "picture"});
    Scenes::Persistent().Add("EduDataController").Add<EduDataController>();
    StartServices({.server = def.serverUrl.empty() ? server.Url("/backend") : def.serverUrl, .pinFile = def.pinFile});
    // Either log line ends the wait, so a refused pin also leaves a constructed app for the test
    // to examine.
    WaitForThreads([this] { return Logged("------------Success") || Logged("-----------Error"); });
}

Answer ServicesApp::Await(const std::function<void()>& send) {
    std::optional<Answer> answer;
    Tracked listener;
    // Bound before `send` runs, so that a completion raised at once is not missed.
    net().DataLoadComp += listener.Bind([&](const Answer& o) { answer = o; });
    send();
    if (!WaitForThreads([&] { return answer.has_value(); })) throw std::runtime_error("the request never completed");
    return *answer;
}

void ServicesApp::Publish(const std::string& level, const std::string& version, std::string archive) {
    // Scripts match by prefix, and the extension keeps levels apart: VerConfig1.json does not
    // begin the target VerConfig10.json. Publishing a level again replaces it, since the latest
    // script wins.
    server.On(fmt::format("/backend/data/pembynook/VerConfig{}.json", level), {.body = ResultJson(version)});
    server.On(fmt::format("/backend/upload/pembynook/PembyNookL{}.zip", level), {.body = std::move(archive)});
}

std::string ServicesApp::CheckPack(const std::string& level) {
    return Check(level, true);
}

std::string ServicesApp::CheckApp(const std::string& level) {
    return Check(level, false);
}

std::string ServicesApp::Check(const std::string& level, bool ofPack) {
    // The manager is added on the first check and found again by later ones while its scene lasts.
    if (!Scenes::FindFirst<ContentChackManager>()) Show([](Scene& scene) { AddContentChack(scene.Root()); });
    ContentChackManager& manager = *Scenes::FindFirst<ContentChackManager>();
    std::string code;
    Tracked listener;
    manager.ResourceLoadComp += listener.Bind([&](const std::string& raised) { code = raised; });
    ofPack ? manager.ContentLoadChack(level) : manager.AppVersionChack(level);
    // An empty code means that none has come yet, so the manager has to raise a non-empty one to
    // end the wait.
    if (!WaitForThreads([&] { return !code.empty(); }, 60)) throw std::runtime_error("the check gave no code");
    return code;
}

std::string ResultJson(const std::string& message, const std::string& result) {
    // Doubled braces print as single ones. Both values go in unescaped, so they must already be
    // valid inside a JSON string.
    return fmt::format(R"({{"UISResult":[{{"result":"{}","message":"{}"}}]}})", result, message);
}

std::map<std::string, std::string> FilesIn(const Path& folder) {
    std::map<std::string, std::string> files;
    for (const Path& path : std::filesystem::recursive_directory_iterator(folder)) {
        if (Files::Exists(path)) files[path.lexically_relative(folder)] = Files::Read(path);
    }
    return files;
}

}  // namespace pemby
