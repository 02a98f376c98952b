// Downloads asset bundles, keeps their cache in step with the server, and hands out their assets.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundles/AssetBundle.h"
#include "platform/scene/Component.h"

namespace pemby {

/// The share of the current file that has come, that file's place in the list, whether the list is complete, and an
/// error text or none.
using OnDownloadProgressUpdate = Callback<float, int, bool, const std::string&>;
/// Whether all were loaded, and otherwise why not.
using OnLoadComplete = Callback<bool, const std::string&>;
using OnAsyncLoadAssetComplete = Callback<const Asset&, bool>;

/// For users of bundles that count references.
struct LoadedAssetBundle {
    AssetBundlePtr m_AssetBundle;
    int m_ReferencedCount = 1;
};

/// Until `Initialize`, every operation returns at once with nothing. One download list runs at a time, and no cache
/// deletion beside it.
class AssetBundleManager : public Component {
public:
    using Names = std::vector<std::string>;

    static constexpr std::string_view CRYPTO_SIGN = "____cryptosign____";
    /// The bundles' folder on the server, ending in "/".
    static inline std::string AssetBundleDirectoryURL;

    static void Initialize(std::string assetBundleDirectoryURL, unsigned version);
    static bool Initialized();

    /// One after another, through the cache. An error stops the list, and the next call goes on from that bundle.
    static void DownloadAssetBundle(Names assetBundleNames, OnDownloadProgressUpdate update);
    /// Stops everything that the manager is doing, unless the list is through.
    static void StopDownload(const Names& assetBundleNames);
    /// Fetches those that are not loaded, without the cache.
    static void LoadAssetBundle(Names assetBundleNames, OnLoadComplete cb);
    static void DeleteAssetBundleCache(Names assetBundleNames);

    // The same for one name. As templates they leave a list in braces to the others.
    static void DownloadAssetBundle(std::convertible_to<std::string> auto name, OnDownloadProgressUpdate update) {
        DownloadAssetBundle(Names{std::move(name)}, std::move(update));
    }
    static void LoadAssetBundle(std::convertible_to<std::string> auto name, OnLoadComplete cb) {
        LoadAssetBundle(Names{std::move(name)}, std::move(cb));
    }
    static void DeleteAssetBundleCache(std::convertible_to<std::string> auto name) {
        DeleteAssetBundleCache(Names{std::move(name)});
    }

    template <class T = Asset>
    static T GetAsset(const std::string& bundleName, const std::string& assetName) {
        const AssetBundlePtr bundle = BundleFor(bundleName, assetName);
        return bundle ? bundle->LoadAsset<T>(assetName) : T();
    }
    static void GetAssetAsync(const std::string& bundleName, std::string assetName, OnAsyncLoadAssetComplete cb);
    static bool Contains(const std::string& bundleName, const std::string& assetName);
    static Names GetAllAssetBundleName();
    /// The name of the first scene of a loaded bundle, or the empty text.
    static std::string GetAssetBundleScenePath(const std::string& assetbundleName);
    /// The scene file of that name in any loaded bundle.
    static std::optional<std::string> FindSceneFile(const std::string& sceneName);

    /// What has been taken from a bundle stays alive.
    static void Unload();
    static void Unload(const std::string& bundleName);

    /// The bundle inside an encrypted one. Throws when it does not decrypt.
    static AssetBundlePtr DecryptingAssetBundle(AssetBundlePtr bundle);

protected:
    void OnDestroy() override { AssetBundleDirectoryURL.clear(); }

private:
    static AssetBundlePtr Loaded(const std::string& bundleName);
    /// The same, with an error in the log when it is not loaded.
    static AssetBundlePtr BundleFor(const std::string& bundleName, const std::string& assetName);

    Routine Download(Names names, OnDownloadProgressUpdate update);
    Routine CheckManifest(std::string name);
    Routine Load(Names names, OnLoadComplete cb);
    Routine DeleteCache(Names names);

    static inline Ref<AssetBundleManager> instance;

    std::map<std::string, AssetBundlePtr> bundleDic;
    unsigned ver = 1;
    size_t fileIndex = 0;     ///< The bundle of the list that is being downloaded.
    bool isCheckCrc = false;  ///< Its manifest has been read.
};

}  // namespace pemby
