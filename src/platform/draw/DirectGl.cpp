#include "platform/draw/DirectGl.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

/// The function as the driver in use has it: the app is not linked to one.
#define GL(function) reinterpret_cast<decltype(&(function))>(SDL_GL_GetProcAddress(#function))

namespace pemby {

DirectGl::DirectGl(SDL_Renderer* device) : device_(device) {
    SDL_RendererInfo info{};
    available_ = SDL_GetRendererInfo(device, &info) == 0 && info.name == std::string_view("opengl") &&
                 SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
}

void DirectGl::StoreBlueFirst(SDL_Texture* texture, int width, int height) const {
    if (!available_ || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    // SDL asks for GL_RGBA8. Without a size in the format, the driver follows the order of the pixels instead.
    GL(glTexImage2D)(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(texture);
}

void DirectGl::CopyToWindow(SDL_Texture* frame, int width, int height) const {
    if (!available_) {
        SDL_SetRenderTarget(device_, nullptr);
        SDL_RenderCopy(device_, frame, nullptr, nullptr);
        return;
    }
    SDL_SetRenderTarget(device_, frame);
    SDL_RenderFlush(device_);
    // SDL remembers whether it is clipping, so that is put back.
    const bool clipping = GL(glIsEnabled)(GL_SCISSOR_TEST);
    GL(glDisable)(GL_SCISSOR_TEST);
    GL(glBindFramebuffer)(GL_DRAW_FRAMEBUFFER, 0);
    GL(glBlitFramebuffer)(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (clipping) GL(glEnable)(GL_SCISSOR_TEST);
    SDL_SetRenderTarget(device_, nullptr);
}

}  // namespace pemby
