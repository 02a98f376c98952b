// The headless app's pictures of the screen. No graphics library is started before the first one is asked for.
#include "platform/draw/Camera.h"
#include "platform/draw/Display.h"
#include "platform/media/movie/VideoPlayer.h"
#include "support/Headless.h"

namespace pemby {

Bitmap Headless::Capture() {
    if (!display_ || display_->PixelSize() != Screen::Size()) {
        display_.reset();
        display_ = std::make_shared<Display>(WindowDef{.size = Screen::Size()}, Display::Kind::Offscreen);
    }
    for (VideoPlayer* player : Scenes::FindAll<VideoPlayer>()) player->DecodeCurrentFrame();
    return display_->Capture();
}

void Headless::Screenshot(const Path& png) {
    Capture().SavePng(png);
}

}  // namespace pemby
