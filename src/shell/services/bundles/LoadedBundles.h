// The kit's door to the asset bundles.
#pragma once

#include "kit/sources/BundleLists.h"
#include "shell/services/bundles/AssetBundleManager.h"

namespace pemby {

class LoadedBundles : public AssetSource {
public:
    SpritePtr Picture(const std::string& bundle, const std::string& name) const override {
        return AssetBundleManager::GetAsset<SpritePtr>(bundle, name);
    }
    ClipPtr Sound(const std::string& bundle, const std::string& name) const override {
        return AssetBundleManager::GetAsset<ClipPtr>(bundle, name);
    }
};

}  // namespace pemby
