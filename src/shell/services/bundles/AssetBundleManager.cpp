#include "shell/services/bundles/AssetBundleManager.h"

#include <charconv>

#include "platform/bundles/BundleRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "shell/services/bundles/AESCryption.h"

namespace pemby {
namespace {

std::string UrlOf(std::string_view file) {
    return AssetBundleManager::AssetBundleDirectoryURL + PercentEncode(file);
}

/// So that no proxy answers with an old copy.
std::string WithCacheBreaker(const std::string& url) {
    const DateTime now = Time::Today();
    return fmt::format("{}{}t={:04}{:02}{:02}{:02}{:02}{:02}", url, url.find('?') == std::string::npos ? '?' : '&',
                       now.year, now.month, now.day, now.hour, now.minute, now.second);
}

std::string VersionKey(const std::string& name) {
    return "qv_assetbundleversioncache_" + name;
}

std::optional<unsigned> CrcOf(std::string_view manifest) {
    constexpr std::string_view kLabel = "CRC: ";
    const size_t label = manifest.find(kLabel);
    if (label == std::string_view::npos) return std::nullopt;
    manifest.remove_prefix(label + kLabel.size());
    unsigned crc = 0;
    const auto result = std::from_chars(manifest.data(), manifest.data() + manifest.size(), crc);
    return result.ec == std::errc() ? std::optional(crc) : std::nullopt;
}

Routine LoadAssetLater(AssetBundlePtr bundle, std::string assetName, OnAsyncLoadAssetComplete cb) {
    co_await NextFrame();
    cb(bundle->LoadAsset(assetName), true);
}

}  // namespace

void AssetBundleManager::Initialize(std::string assetBundleDirectoryURL, unsigned version) {
    if (instance || assetBundleDirectoryURL.empty()) {
        Log::Info("{}", instance ? "Has initialized." : "AssetBundlePath is null or empty");
        return;
    }
    GameObject* host = Scenes::Find("InstanceUtil");
    instance = (host ? *host : Scenes::Persistent().Add("AssetBundleManager")).Add<AssetBundleManager>();
    instance->ver = version;
    if (!assetBundleDirectoryURL.ends_with('/')) assetBundleDirectoryURL += '/';
    AssetBundleDirectoryURL = std::move(assetBundleDirectoryURL);
    Log::Info("{}", AssetBundleDirectoryURL);
}

bool AssetBundleManager::Initialized() {
    if (!instance && AssetBundleDirectoryURL.empty()) Log::Warning("AssetBundleManager has not been Initialized.");
    return bool(instance);
}

void AssetBundleManager::DownloadAssetBundle(Names assetBundleNames, OnDownloadProgressUpdate update) {
    if (Initialized()) instance->StartCoroutine(instance->Download(std::move(assetBundleNames), std::move(update)));
}

void AssetBundleManager::StopDownload(const Names& assetBundleNames) {
    if (instance && instance->fileIndex < assetBundleNames.size()) instance->StopAllCoroutines();
}

Routine AssetBundleManager::Download(Names names, OnDownloadProgressUpdate update) {
    for (; fileIndex < names.size(); ++fileIndex, isCheckCrc = false) {
        const std::string& name = names[fileIndex];
        if (!isCheckCrc) {
            Routine manifest = CheckManifest(name);
            co_await manifest;
            isCheckCrc = true;
        }
        BundleRequest request(WithCacheBreaker(UrlOf(name)), name, ver);
        while (!request.IsDone()) {
            update(request.Progress(), int(fileIndex), false, "");
            co_await NextFrame();
        }
        try {
            const AssetBundlePtr bundle = request.Take();
            const bool encrypted = bundle->Contains(std::string(CRYPTO_SIGN) + name);
            bundleDic[name] = encrypted ? DecryptingAssetBundle(bundle) : bundle;
        } catch (const std::exception& error) {
            Log::Error("{}: {}", name, error.what());
            update(0, int(fileIndex), false, error.what());
            co_return;
        }
        update(0, int(fileIndex), false, "");
    }
    Preferences::Save();
    update(1, int(std::exchange(fileIndex, 0)), true, "");
}

Routine AssetBundleManager::CheckManifest(std::string name) {
    const WebRequest request({.url = WithCacheBreaker(UrlOf(name + ".manifest"))});
    co_await AnswerOf(request);
    const std::optional<unsigned> latestCRC = request.Response().Ok() ? CrcOf(request.Response().body) : std::nullopt;
    if (!latestCRC) {
        Log::Info("{}.manifest has not found.", name);
        co_return;
    }
    const std::string latest = std::to_string(*latestCRC);
    if (Preferences::HasKey(VersionKey(name))) {
        const std::string stored = Preferences::GetString(VersionKey(name));
        Log::Info("[{}.manifest] \nLatest CRC : {}  Current CRC: {}", name, latest, stored);
        // An old copy that cannot be removed must not pass for the new one next time.
        if (stored != latest && !BundleCache::ClearAllCachedVersions(name)) co_return;
    }
    Preferences::SetString(VersionKey(name), latest);
}

AssetBundlePtr AssetBundleManager::DecryptingAssetBundle(AssetBundlePtr bundle) {
    const auto inner = bundle->LoadAsset<TextAssetPtr>(bundle->name);
    if (inner)
        bundle = std::make_shared<AssetBundle>(bundle->name, ZipReader::FromBytes(AESCryption::Decryption(*inner)));
    Log::Info("[{}{}", bundle->name, inner ? "] is decryped." : "] inner asset is Null.");
    return bundle;
}

void AssetBundleManager::LoadAssetBundle(Names assetBundleNames, OnLoadComplete cb) {
    if (Initialized()) instance->StartCoroutine(instance->Load(std::move(assetBundleNames), std::move(cb)));
}

Routine AssetBundleManager::Load(Names names, OnLoadComplete cb) {
    for (const std::string& name : names) {
        if (bundleDic.contains(name)) continue;
        BundleRequest request(UrlOf(name), name);
        co_await Until([&request] { return request.IsDone(); });
        try {
            bundleDic.emplace(name, request.Take());
        } catch (const std::exception& error) {
            cb(false, error.what());
            Log::Error("error : {}", error.what());
            co_return;
        }
    }
    cb(true, "");
}

void AssetBundleManager::DeleteAssetBundleCache(Names assetBundleNames) {
    if (Initialized()) instance->StartCoroutine(instance->DeleteCache(std::move(assetBundleNames)));
}

// The next download starts from the first bundle, and reads its manifest again.
Routine AssetBundleManager::DeleteCache(Names names) {
    fileIndex = 0;
    isCheckCrc = false;
    for (const std::string& name : names) {
        if (!Preferences::HasKey(VersionKey(name))) continue;
        if (BundleCache::ClearAllCachedVersions(name)) {
            Preferences::DeleteKey(VersionKey(name));
            Log::Info("{} is deleted", name);
        }
        co_await NextFrame();
    }
}

AssetBundlePtr AssetBundleManager::Loaded(const std::string& bundleName) {
    return instance && instance->bundleDic.contains(bundleName) ? instance->bundleDic.at(bundleName) : nullptr;
}

AssetBundlePtr AssetBundleManager::BundleFor(const std::string& bundleName, const std::string& assetName) {
    if (!Initialized()) return nullptr;
    AssetBundlePtr bundle = Loaded(bundleName);
    if (!bundle) Log::Error("Could not load {}. because {} has not loaded.", assetName, bundleName);
    return bundle;
}

void AssetBundleManager::GetAssetAsync(const std::string& bundleName, std::string assetName,
                                       OnAsyncLoadAssetComplete cb) {
    if (!Initialized()) return;
    if (const AssetBundlePtr bundle = Loaded(bundleName)) {
        instance->StartCoroutine(LoadAssetLater(bundle, std::move(assetName), std::move(cb)));
    } else {
        cb({}, false);
    }
}

bool AssetBundleManager::Contains(const std::string& bundleName, const std::string& assetName) {
    const AssetBundlePtr bundle = BundleFor(bundleName, assetName);
    return bundle && bundle->Contains(assetName);
}

AssetBundleManager::Names AssetBundleManager::GetAllAssetBundleName() {
    Names names;
    if (!instance) return names;
    for (const auto& loaded : instance->bundleDic) names.push_back(loaded.first);
    return names;
}

std::string AssetBundleManager::GetAssetBundleScenePath(const std::string& assetbundleName) {
    const AssetBundlePtr bundle = Loaded(assetbundleName);
    const Names scenes = bundle ? bundle->ScenePaths() : Names();
    return scenes.empty() ? "" : Path(scenes.front()).stem().string();
}

std::optional<std::string> AssetBundleManager::FindSceneFile(const std::string& sceneName) {
    for (const std::string& name : GetAllAssetBundleName()) {
        for (const std::string& path : Loaded(name)->ScenePaths()) {
            if (Path(path).stem() == sceneName) return Loaded(name)->ReadFile(path);
        }
    }
    return std::nullopt;
}

void AssetBundleManager::Unload() {
    if (Initialized()) instance->bundleDic.clear();
}

void AssetBundleManager::Unload(const std::string& bundleName) {
    if (Initialized()) instance->bundleDic.erase(bundleName);
}

}  // namespace pemby
