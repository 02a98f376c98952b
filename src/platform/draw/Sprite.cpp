#include "platform/draw/Sprite.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Jpeg.h"

namespace pemby {
namespace {

/// The fields of a row of the index.
enum Column { Name, Width, Height, PixelsPerUnit, PivotX, PivotY, Left, Bottom, Right, Top, IsOpaque, ColumnCount };

Path PicturesFolder() {
    return Folders::Installation() / "pictures";
}

Path FileOf(std::string_view name) {
    return PicturesFolder() / fmt::format("{}.png", name);
}

/// Backdrops are made for a screen of 1920x1080. On one of 1280x720, three quarters of that look the same in little
/// more than half the memory; below half its size, the renderer halves them itself.
JpegSize BackdropSize(Vec2 pixels) {
    const Vec2 screen = Screen::Size();
    const float shown =
        std::max({std::min(screen.x / 1920, screen.y / 1080), screen.x / pixels.x, screen.y / pixels.y});
    return shown > 0.5f && shown <= 0.75f ? JpegSize::ThreeQuarters : JpegSize::Full;
}

/// A backdrop is a JPEG, for the speed of its decoding. It asks for the screen's size, so only the main thread may.
Bitmap DecodeBuiltIn(const Path& png, Vec2 pixels) {
    const Path jpeg = Path(png).replace_extension(".jpg");
    if (!Files::Exists(jpeg)) return Bitmap::Decode(Files::Read(png), png.string());
    try {
        return DecodeJpeg(Files::Read(jpeg), BackdropSize(pixels));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("cannot read the picture {}: {}", jpeg.string(), error.what()));
    }
}

/// Null for a damaged row.
SpritePtr SpriteOfRow(std::string_view row) {
    const std::vector<std::string> fields = Split(row, '\t');
    if (fields.size() < ColumnCount) return nullptr;
    const auto number = [&](Column column) { return ParseFloat(fields[column]).value_or(0); };
    if (std::min({number(Width), number(Height), number(PixelsPerUnit)}) <= 0) return nullptr;

    const Vec2 pixels{number(Width), number(Height)};
    const auto decode = [file = FileOf(fields[Name]), pixels] { return DecodeBuiltIn(file, pixels); };
    return std::make_shared<Sprite>(Sprite{
        .name = Split(fields[Name], '/').back(),
        .pixels = pixels,
        .pixelsPerUnit = number(PixelsPerUnit),
        .pivot = {number(PivotX), number(PivotY)},
        .border = {.left = number(Left), .right = number(Right), .top = number(Top), .bottom = number(Bottom)},
        .texture = std::make_shared<Texture>(decode, number(IsOpaque) != 0),
        .builtIn = true,
    });
}

/// One that is larger than it can be shown. When its pixels take less memory than its bytes, as is usual for a photo,
/// they are what is kept, and nothing is decoded again.
SpritePtr ShrunkSpriteOfBytes(std::string bytes, std::string name, std::string origin, PictureSize full) {
    Bitmap bitmap = Bitmap::Decode(bytes, origin, Sprites::kLargestSide);
    const Vec2 size{float(bitmap.width), float(bitmap.height)};
    const float shrunk = size.x > size.y ? size.x / float(full.width) : size.y / float(full.height);
    const bool opaque = bitmap.Opaque();
    std::function<Bitmap()> decode;
    std::optional<Bitmap> kept;
    if (bitmap.pixels.size() < bytes.size()) {
        decode = [pixels = std::make_shared<const Bitmap>(std::move(bitmap))] { return *pixels; };
    } else {
        decode = [bytes = std::move(bytes), origin = std::move(origin)] {
            return Bitmap::Decode(bytes, origin, Sprites::kLargestSide);
        };
        if (opaque) kept = std::move(bitmap);
    }
    return std::make_shared<Sprite>(Sprite{
        .name = std::move(name),
        .pixels = size,
        .pixelsPerUnit = 100 * shrunk,
        .texture = std::make_shared<Texture>(std::move(decode), opaque, std::move(kept)),
    });
}

/// `origin` names the picture in errors.
SpritePtr SpriteOfBytes(std::string bytes, std::string name, std::string origin) {
    const PictureSize full = Bitmap::SizeOf(bytes);
    if (std::max(full.width, full.height) > Sprites::kLargestSide) {
        return ShrunkSpriteOfBytes(std::move(bytes), std::move(name), std::move(origin), full);
    }
    auto decode = [bytes = std::move(bytes), origin = std::move(origin)] { return Bitmap::Decode(bytes, origin); };
    Bitmap bitmap = decode();
    const Vec2 size{float(bitmap.width), float(bitmap.height)};
    const bool opaque = bitmap.Opaque();
    // A cover or a thumbnail is about to be shown. Most cut-out pictures of a word list wait for their round.
    std::optional<Bitmap> kept = opaque ? std::optional(std::move(bitmap)) : std::nullopt;
    return std::make_shared<Sprite>(Sprite{
        .name = std::move(name),
        .pixels = size,
        .texture = std::make_shared<Texture>(std::move(decode), opaque, std::move(kept)),
    });
}

}  // namespace

void PictureLibrary::ReadIndex() {
    entries_.emplace();
    try {
        for (std::string& row : Split(Files::ReadText(PicturesFolder() / "index.tsv"), '\n')) {
            Entry& entry = (*entries_)[row.substr(0, row.find('\t'))];
            entry.row = std::move(row);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

SpritePtr PictureLibrary::Find(std::string_view name) {
    if (!entries_) ReadIndex();
    const auto found = entries_->find(std::string(name));
    if (found == entries_->end()) return nullptr;
    Entry& entry = found->second;
    SpritePtr sprite = entry.sprite.lock();
    if (!sprite) entry.sprite = sprite = SpriteOfRow(entry.row);
    return sprite;
}

namespace Sprites {

SpritePtr Get(std::string_view name) {
    if (name.empty()) return nullptr;
    SpritePtr sprite = PictureLibrary::Current().Find(name);
    if (!sprite) Log::Error("the picture {} is missing", FileOf(name).string());
    return sprite;
}

bool Exists(std::string_view name) {
    return PictureLibrary::Current().Find(name) != nullptr;
}

SpritePtr Load(const Path& file, std::string name) {
    return SpriteOfBytes(Files::Read(file), std::move(name), file.string());
}

SpritePtr Decode(std::string_view bytes, std::string name) {
    std::string origin = name;
    return SpriteOfBytes(std::string(bytes), std::move(name), std::move(origin));
}

SpritePtr Stream(int width, int height, std::string name) {
    return std::make_shared<Sprite>(Sprite{
        .name = std::move(name),
        .pixels = {float(width), float(height)},
        .texture = std::make_shared<Texture>(Bitmap{1, 1, {0, 0, 0, 255}}),
    });
}

Bitmap ReadPixels(const Sprite& sprite) {
    if (!sprite.texture) throw std::runtime_error(fmt::format("the picture {} has no pixels", sprite.name));
    return sprite.texture->Pixels();
}

}  // namespace Sprites
}  // namespace pemby
