// Word lists and assets from asset bundles, as the built-in bundle lists describe them. Every error reaches the caller.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/Word.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/storage/Json.h"

namespace pemby {

/// The loaded bundles, as the kit sees them. An asset that cannot be had is null.
class AssetSource : public Component {
public:
    /// Set by the app when it starts.
    static inline Ref<AssetSource> current;

    virtual SpritePtr Picture(const std::string& bundle, const std::string& name) const = 0;
    virtual ClipPtr Sound(const std::string& bundle, const std::string& name) const = 0;
};

/// The built-in bundle lists.
namespace DataPath {
Path assetbundleJsonFile();
Path assetbundleXmlFile();
}  // namespace DataPath

namespace Utils {

/// The "assetbundles" of the first game of that name in the JSON list.
std::optional<Json> GetBundleElement(std::string_view gameName);
std::vector<std::string> GetBundleList(std::string_view gameName);

// `T` is `SpritePtr`, listed as "sprite" in JSON and "Sprite" in XML, or `ClipPtr`, listed as "audioclip" and
// "AudioClip". In XML a game is a namespace.
template <class T>
std::vector<T> LoadFromBundle(std::string_view gameName);
template <class T>
std::vector<T> XmlLoadFromBundle(std::string_view gameXmlns);

/// The words of one type key.
Words LoadFromBundle(std::string_view gameName, std::string_view type);
Words XmlLoadFromBundle(std::string_view gameXmlns, std::string_view type);

}  // namespace Utils

namespace XML {
std::vector<std::string> LoadAssetBundleList(std::string_view gameXmlns);
}

}  // namespace pemby
