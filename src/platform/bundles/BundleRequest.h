// Fetching asset bundles, through a cache in the app's data.
#pragma once

#include <optional>

#include "platform/bundles/AssetBundle.h"
#include "platform/net/WebRequest.h"

namespace pemby {

namespace BundleCache {

/// Where that version of a bundle is kept. Whatever the name, it lies inside the cache.
Path FileOf(std::string_view name, unsigned version);
/// False when something could not be removed.
bool ClearAllCachedVersions(std::string_view name);

}  // namespace BundleCache

/// Starts when constructed and is aborted when destroyed. With a version, the bundle comes from the cache when it is
/// there, and otherwise goes into it.
class BundleRequest {
public:
    BundleRequest(const std::string& url, std::string name, std::optional<unsigned> version = {});
    ~BundleRequest();

    bool IsDone() const { return !download_ || download_->IsDone(); }
    float Progress() const { return download_ ? download_->Progress() : 1; }
    /// Once it is done. Throws when the download failed or is no bundle.
    AssetBundlePtr Take();

private:
    std::string name_;
    Path cached_;
    Path arriving_;
    AssetBundlePtr fromCache_;
    std::optional<WebRequest> download_;
};

}  // namespace pemby
