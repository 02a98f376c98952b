/*
 * Mixes direct OpenGL calls with SDL's renderer, on the same context and textures. The constructor
 * settles once, in `available_`, whether that can be done; if not, textures, uploads and reads go
 * through plain SDL and `Use` does nothing. Textures are created by SDL and then given new
 * storage, and pictures are filled after that. As SDL queues its drawing, reading and switching
 * programs flush the queue first.
 */
#include "platform/draw/DirectGl.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>

#include <utility>

/// The function as the driver in use has it: the app is not linked to one.
#define GL(function) reinterpret_cast<decltype(&(function))>(SDL_GL_GetProcAddress(#function))

namespace pemby {
namespace {

/// By `Paint`. In assembly, because the shading language's compiler takes 7 MB.
constexpr std::array<std::string_view, 3> kPrograms{
    "!!ARBfp1.0\nMOV result.color, fragment.color; END",
    "!!ARBfp1.0\nTEX result.color, fragment.texcoord, texture, 2D; END",
    "!!ARBfp1.0\nTEMP texel; TEX texel, fragment.texcoord, texture, 2D; MUL result.color, texel, fragment.color; END",
};

bool HasAllItNeeds(SDL_Renderer* device) {
    // Support for sizes that are no power of two lets textures of any size use GL_TEXTURE_2D, the
    // one target named here.
    constexpr std::array kExtensions{"GL_ARB_fragment_program", "GL_ARB_texture_non_power_of_two"};
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(device, &info) == 0 && info.name == std::string_view("opengl") &&
           std::ranges::all_of(kExtensions, SDL_GL_ExtensionSupported);
}

}  // namespace

// The loop leaves the last program bound while `paint_` is still empty, so the first `Use` binds
// its own whichever paint it is given.
DirectGl::DirectGl(SDL_Renderer* device) : device_(device), available_(HasAllItNeeds(device)) {
    if (!available_) return;
    GL(glGenProgramsARB)(GLsizei(programs_.size()), programs_.data());
    for (size_t i = 0; const std::string_view text : kPrograms) {
        GL(glBindProgramARB)(GL_FRAGMENT_PROGRAM_ARB, programs_[i++]);
        GL(glProgramStringARB)(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, GLsizei(text.size()), text.data());
    }
    GL(glEnable)(GL_FRAGMENT_PROGRAM_ARB);
}

SDL_Texture* DirectGl::CreateLayer(int width, int height) const {
    SDL_Texture* layer = SDL_CreateTexture(device_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!layer) return nullptr;
    StoreBlueFirst(layer, width, height);
    SDL_SetTextureScaleMode(layer, SDL_ScaleModeNearest);
    return layer;
}

SDL_Texture* DirectGl::CreatePicture(int width, int height) const {
    // SDL need not know the size, and its memory would only be thrown away.
    SDL_Texture* picture = SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             available_ ? 1 : width, available_ ? 1 : height);
    if (!picture) return nullptr;
    StoreBlueFirst(picture, width, height);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    return picture;
}

// Replaces the texture's storage, so its pixels are undefined until drawn or filled. If binding
// fails, the texture keeps the storage that SDL gave it.
void DirectGl::StoreBlueFirst(SDL_Texture* texture, int width, int height) const {
    if (!available_ || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    // SDL asks for GL_RGBA8. Without a size in the format, the driver follows the order named here instead.
    GL(glTexImage2D)(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(texture);
}

void DirectGl::Fill(SDL_Texture* picture, const Bitmap& bitmap) const {
    if (!available_) {
        SDL_UpdateTexture(picture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        return;
    }
    SDL_GL_BindTexture(picture, nullptr, nullptr);
    // The bitmap is red first and the storage blue first; OpenGL reorders the channels on upload.
    // SDL's own update would be held to the 1 by 1 size it knows.
    GL(glTexSubImage2D)
    (GL_TEXTURE_2D, 0, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.At(0, 0));
    SDL_GL_UnbindTexture(picture);
}

bool DirectGl::Read(SDL_Texture* layer, const SDL_Rect& area, std::uint8_t* into, int rowBytes) const {
    SDL_SetRenderTarget(device_, layer);
    bool read = false;
    if (available_ && rowBytes % 4 == 0) {
        // Straight into place: SDL would read into memory of its own and copy it over.
        SDL_RenderFlush(device_);
        // Old errors are cleared so that the check after the read reports this read alone. The
        // bound ends the loop even if errors keep coming.
        constexpr int kMostStaleErrors = 16;
        for (int i = 0; i < kMostStaleErrors && GL(glGetError)() != GL_NO_ERROR; ++i) {
        }
        GL(glPixelStorei)(GL_PACK_ALIGNMENT, 4);
        // OpenGL counts this in pixels: 5120 bytes become 1280. Hence the test for a multiple of 4
        // above. It goes back to 0 afterwards because the setting belongs to the context that SDL
        // shares.
        GL(glPixelStorei)(GL_PACK_ROW_LENGTH, rowBytes / 4);
        GL(glReadPixels)(area.x, area.y, area.w, area.h, GL_BGRA, GL_UNSIGNED_BYTE, into);
        GL(glPixelStorei)(GL_PACK_ROW_LENGTH, 0);
        read = GL(glGetError)() == GL_NO_ERROR;
    } else {
        read = SDL_RenderReadPixels(device_, &area, SDL_PIXELFORMAT_BGRA32, into, rowBytes) == 0;
    }
    SDL_SetRenderTarget(device_, nullptr);
    return read;
}

void DirectGl::Use(Paint paint) {
    // The exchange records the new paint and yields the old one, so asking for the same paint
    // again costs no flush.
    if (!available_ || std::exchange(paint_, paint) == paint) return;
    // Shapes still queued were meant for the old program, and would be drawn with the new one if
    // it were bound first.
    SDL_RenderFlush(device_);
    GL(glBindProgramARB)(GL_FRAGMENT_PROGRAM_ARB, programs_.at(size_t(paint)));
}

}  // namespace pemby
