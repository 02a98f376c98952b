#include "server/ContentServer.h"

#include "platform/core/Log.h"
#include "server/Actions.h"
#include "server/PublicFiles.h"

namespace pemby::server {
namespace {

constexpr std::string_view kActionsPath = "/backend/actions/";

/// Made on the first run. The authority's key is thrown away, so that trusting it vouches for nothing else.
Identity OwnIdentity(const Path& state) {
    const Path keyFile = state / "server.key";
    if (Files::Exists(keyFile) && Files::Exists(PinFile(state)) && Files::Exists(CaFile(state))) {
        return {Files::Read(PinFile(state)), Files::Read(keyFile)};
    }
    const Identity authority = MakeIdentity({.name = "Pemby Nook local authority", .authority = true});
    Identity identity = MakeIdentity({.issuer = &authority});
    // The key goes first and comes last, so that a set left half made is made again.
    std::filesystem::remove(keyFile);
    Files::Replace(CaFile(state), authority.certificate);
    Files::Replace(PinFile(state), identity.certificate);
    // The app turns to this fallback pin whenever its probe fails, also because the server was not up yet.
    Files::Replace(state / "server_2020.pem", identity.certificate);
    Files::Replace(keyFile, identity.key);
    return identity;
}

}  // namespace

struct ContentServer::Parts {
    explicit Parts(const ContentServerDef& def)
        : publicFolder(def.content / "public"),
          listener(OwnIdentity(def.state), def.idleTimeout,
                   [this](const auto& request, auto& response) { Answer(request, response); }) {
        // The catalogue needs the port, and early requests wait here for the catalogue.
        const std::scoped_lock guard(storeLock);
        if (!listener.Start(def.port) && !listener.Start(0)) throw std::runtime_error("no port is free");
        store.emplace(def.state, Catalogue(def.content / "catalogue.json", listener.Origin()));
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        try {
            if (!request.path.starts_with(kActionsPath)) return ServeFile(publicFolder, request, response);
            IgnoreRange(request);
            response.status = AnswerForm(request, response);
        } catch (const std::exception& error) {
            Log::Error("The server failed to answer: {}", error.what());
            IgnoreRange(request);
            response.status = 500;
        }
    }

    /// Gives the status.
    int AnswerForm(const httplib::Request& request, httplib::Response& response) {
        if (request.method != "POST") return 405;
        const Form form(request.params);
        if (!form.IsText()) return 400;
        const std::scoped_lock guard(storeLock);
        const Json answer = Perform(store.value(), request.path.substr(kActionsPath.size()), form);
        if (answer.IsNull()) return 404;
        response.set_content(answer.Dump(), "application/json; charset=UTF-8");
        return 200;
    }

    const Path publicFolder;
    std::mutex storeLock;
    std::optional<Store> store;
    Listener listener;  ///< Last, so that it stops first.
};

Path ContentServerDef::DefaultContent() {
    return Folders::DefaultInstallation().parent_path().parent_path() / "sample/server";
}

ContentServer::ContentServer(const ContentServerDef& def) : parts_(std::make_unique<Parts>(def)) {}

ContentServer::~ContentServer() = default;

int ContentServer::Port() const {
    return parts_->listener.port();
}

std::string ContentServer::Url() const {
    return parts_->listener.Origin() + "/backend";
}

std::string ContentServer::VideoUrl() const {
    return parts_->listener.Origin() + "/data/videosnook/";
}

Path CaFile(const Path& state) {
    return state / "authority.pem";
}

Path PinFile(const Path& state) {
    return state / "server.pem";
}

}  // namespace pemby::server
