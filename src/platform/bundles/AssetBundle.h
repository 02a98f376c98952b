// Asset bundles: zip archives of named pictures, sounds, texts and scene files.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/draw/Sprite.h"
#include "platform/media/Audio.h"
#include "platform/storage/Zip.h"

namespace pemby {

/// The bytes of an asset that is neither a picture nor a sound.
using TextAssetPtr = std::shared_ptr<const std::string>;
/// Holds nothing for an asset that is not there.
using Asset = std::variant<std::monostate, SpritePtr, ClipPtr, TextAssetPtr>;

/// An asset is named by its file, without folder and extension; the extension says what kind it is. What has been
/// taken from a bundle outlives it.
class AssetBundle {
public:
    AssetBundle(std::string bundleName, ZipReader archive)
        : name(std::move(bundleName)), archive_(std::move(archive)) {}

    const std::string name;

    bool Contains(std::string_view assetName) const { return !FilesOf(assetName).empty(); }
    /// The first asset of that name that is a `SpritePtr`, a `ClipPtr` or a `TextAssetPtr`, or with `Asset` of any
    /// kind. Empty when there is none; throws when it is damaged.
    template <class T = Asset>
    T LoadAsset(std::string_view assetName) const {
        for (const std::string& file : FilesOf(assetName)) {
            if constexpr (std::is_same_v<T, Asset>) {
                return Load(file);
            } else if (std::holds_alternative<T>(KindOf(file))) {
                return std::get<T>(Load(file));
            }
        }
        return {};
    }

    /// The scene files, in archive order.
    std::vector<std::string> ScenePaths() const;
    std::string ReadFile(std::string_view path) const { return archive_.Read(path); }

private:
    /// An empty asset of the file's kind.
    static Asset KindOf(const Path& file);
    std::vector<std::string> FilesOf(std::string_view assetName) const;
    Asset Load(const std::string& file) const;

    ZipReader archive_;
};

using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

}  // namespace pemby
