// The scenes between a request for a game and the game.
#pragma once

#include <string>

#include "platform/scene/Scene.h"

namespace pemby {

/// "GameSceneLobby".
void BuildLessonLobby(Scene& scene);
/// Starts the game of the play record by itself.
void BuildDatabaseStart(Scene& scene);

struct TitleDef {
    std::string title;
    std::string subtitle;  ///< In Korean.
    std::string backdrop;  ///< The game's own place.
    std::string icon;      ///< Tells the game to a child who cannot read.
};
void BuildTitle(Scene& scene, const TitleDef& def);

/// "SceneLoadManager".
void BuildLoading(Scene& scene);

/// Brings the kit's app-wide object with it, and moves on to "mainLobby".
void BuildLogo(Scene& scene);
/// "mainLobby": the door to the standalone list.
void BuildMainLobby(Scene& scene);

}  // namespace pemby
