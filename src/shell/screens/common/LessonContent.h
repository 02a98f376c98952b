// What a screen does with a lesson's content: showing its thumbnail, playing it and launching it.
#pragma once

#include "platform/draw/Sprite.h"
#include "platform/ui/Canvas.h"
#include "shell/services/ContentRecords.h"

namespace pemby {

/// A picture of the content root's "Thumbnails", named after its file. Throws when it is missing or damaged, and for a
/// name that would leave that folder.
SpritePtr LoadThumbnail(const std::string& fileName);
/// The thumbnail that stands for a whole book. Throws likewise.
SpritePtr LoadLessonPicture(const std::string& level, const std::string& book);

/// Opens the video player on one movie.
void SingleVideoPlay(const Content& em);
/// Opens it on a list, from which `em` is the chosen one.
void ListVideoPlay(const Content& em, const SubContentsModel& list);

/// Runs a game on top of a screen, which must have all that it shows on `canvas`. The screen is off until the game
/// ends.
void LaunchGame(const Ref<Canvas>& canvas, const std::string& launchString);

}  // namespace pemby
