/*
 * Finds assets in a zip archive by comparing file stems and decodes them on demand by extension.
 * `LoadAsset` asks `KindOf` first, so a file of the wrong kind is passed over without being read.
 */
#include "platform/bundles/AssetBundle.h"

#include "platform/core/Strings.h"

namespace pemby {

Asset AssetBundle::KindOf(const Path& file) {
    const std::string extension = ToLower(file.extension().string());
    // The extension is compared in lower case, so `CAT.PNG` is a picture too; the stem must match
    // exactly.
    if (extension == ".png" || extension == ".jpg") return SpritePtr();
    if (extension == ".wav" || extension == ".mp3") return ClipPtr();
    return TextAssetPtr();
}

std::vector<std::string> AssetBundle::FilesOf(std::string_view assetName) const {
    std::vector<std::string> files = archive_.Names();
    // A folder entry such as `pics/` has an empty stem, which an empty asset name would match
    // without the first test.
    std::erase_if(files, [&](const Path& file) { return !file.has_filename() || file.stem() != assetName; });
    return files;
}

Asset AssetBundle::Load(const std::string& file) const {
    const Asset kind = KindOf(file);
    if (std::holds_alternative<SpritePtr>(kind)) return Sprites::Decode(ReadFile(file), Path(file).stem());
    if (std::holds_alternative<ClipPtr>(kind)) return Clips::Decode(ReadFile(file), Path(file).stem());
    return std::make_shared<const std::string>(ReadFile(file));
}

std::vector<std::string> AssetBundle::ScenePaths() const {
    std::vector<std::string> files = archive_.Names();
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".scene"); });
    return files;
}

}  // namespace pemby
