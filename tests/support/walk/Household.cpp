/*
 * Keeps one device's data and one local server alive while apps come and go on them. The
 * constructor fills a temporary folder with the sample and builds the server on it, which works
 * because `content_` is declared before `server`. `Start` hands the same data folder, key store
 * and server to each new app, while the other methods change the files below the server's folder.
 */
#include "support/walk/Household.h"

#include "support/ServicesApp.h"

namespace pemby {
namespace {

namespace fs = std::filesystem;

/// Linked where the file system allows it: files are only ever replaced, never written to.
const Path& WithSample(const Path& folder) {
    const Path sample = server::ContentServerDef::DefaultContent();
    std::error_code notLinked;
    fs::copy(sample, folder, fs::copy_options::recursive | fs::copy_options::create_hard_links, notLinked);
    if (notLinked) fs::copy(sample, folder, fs::copy_options::recursive);
    return folder;
}

}  // namespace

Household::Household(Vec2 screen, Path screenshots)
    : server(WithSample(content_.path())), screen_(screen), screenshots_(std::move(screenshots)) {}

Visit& Household::Start(const std::string& firstScene, std::uint64_t seed) {
    const HeadlessAppDef def{.firstScene = firstScene,
                             .screen = screen_,
                             .seed = seed,
                             .server = &server,
                             .persistent = DataFolder(),
                             .keyStore = keyStore,
                             .lockStep = lockStep};
    // Destroys the former `Visit`, so references from earlier calls must not be used again.
    return visit_.emplace(def, screenshots_);
}

void Household::Publish(const std::string& address, std::string_view bytes) const {
    // Replaces the file, since writing into a hard link would change the sample itself.
    Files::Replace(Served(address), bytes);
}

void Household::Withdraw(const std::string& address) const {
    fs::remove(Served(address));
}

void Household::Announce(const std::string& record, const std::string& version) const {
    Publish(fmt::format("data/pembynook/{}.json", record), ResultJson(version));
}

}  // namespace pemby
