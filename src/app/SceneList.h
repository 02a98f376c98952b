// Every scene of the app, by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/stage/Settings.h"
#include "platform/scene/Scene.h"
#include "shell/screens/common/ScreenNames.h"

namespace pemby {

/// The screens, the games' title scenes, and the games of the scene files in one installation.
class SceneList {
public:
    /// The scene with which the app opens.
    static constexpr const char* kFirst = SceneNames::kIntro;
    static constexpr const char* kLogo = "LogoScene";

    explicit SceneList(Path installation = Folders::DefaultInstallation()) : installation_(std::move(installation)) {}

    /// This is the engine's `SceneCatalog`.
    SceneBuilder operator()(const std::string& name) const;

    /// Whether opening the app on that scene is a test run of the games rather than a lesson.
    bool IsTestRun(const std::string& name) const;
    /// Nothing for a scene that is no game.
    std::optional<Path> SceneFile(const std::string& name) const;

    std::vector<std::string> ScreenNames() const;
    /// Sorted.
    std::vector<std::string> GameSceneNames() const;

private:
    Path FolderOf(std::string_view game) const;

    Path installation_;
};

}  // namespace pemby
