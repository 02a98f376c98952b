/*
 * Gets a bundle from the cache or by download. The constructor picks the way, and the paths and
 * pointers it leaves set tell `Take` which one it was: `fromCache_` for a hit, `arriving_` for a
 * download bound for the cache, neither for one held in memory. A versioned download is written
 * beside its final place and moves there only once it has opened as a zip.
 */
#include "platform/bundles/BundleRequest.h"

#include "platform/core/Log.h"

namespace pemby {
namespace {

// Encoded, the name has no separators, and with the suffix it is neither "." nor "..".
Path FolderOf(std::string_view name) {
    return Folders::Persistent() / "BundleCache" / (PercentEncode(name) + ".versions");
}

}  // namespace

Path BundleCache::FileOf(std::string_view name, unsigned version) {
    return FolderOf(name) / std::to_string(version);
}

bool BundleCache::ClearAllCachedVersions(std::string_view name) {
    std::error_code error;
    // A folder that does not exist is no error, so clearing a bundle that was never cached gives
    // true.
    std::filesystem::remove_all(FolderOf(name), error);
    return !error;
}

BundleRequest::BundleRequest(const std::string& url, std::string name, std::optional<unsigned> version)
    : name_(std::move(name)) {
    if (version) {
        cached_ = BundleCache::FileOf(name_, *version);
        try {
            if (Files::Exists(cached_)) fromCache_ = std::make_shared<AssetBundle>(name_, ZipReader::Open(cached_));
            // `download_` stays empty here, which makes `IsDone` true and `Progress` 1 from the
            // start.
            if (fromCache_) return;
        } catch (const ZipError& error) {
            Log::Warning("The cached bundle {} is fetched again: {}", name_, error.what());
        }
        // A file of its own, because an aborted download of the same bundle may still be removing its one.
        arriving_ = fmt::format("{}.{}.part", cached_.string(), Time::Frame());
        std::error_code reportedByTheDownload;
        std::filesystem::create_directories(cached_.parent_path(), reportedByTheDownload);
    }
    // Without a version `arriving_` is empty, and `Take` reads the bundle from the response's
    // body.
    download_.emplace(WebRequestDef{.url = url, .downloadTo = arriving_});
}

BundleRequest::~BundleRequest() {
    std::error_code ignored;
    // After a successful `Take` the file has been renamed and nothing is left to remove; otherwise
    // this clears away what a failed or abandoned download left.
    if (!arriving_.empty()) std::filesystem::remove(arriving_, ignored);
}

AssetBundlePtr BundleRequest::Take() {
    if (fromCache_) return fromCache_;
    const WebResponse& response = download_->Response();
    if (!response.Ok()) throw std::runtime_error(response.error);
    if (arriving_.empty()) return std::make_shared<AssetBundle>(name_, ZipReader::FromBytes(response.body));
    // Opening comes before renaming: a file that is no zip throws here and never gets the cached
    // name. The renaming also means that a versioned download can be taken only once.
    auto bundle = std::make_shared<AssetBundle>(name_, ZipReader::Open(arriving_));
    std::filesystem::rename(arriving_, cached_);
    return bundle;
}

}  // namespace pemby
