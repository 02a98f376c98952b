/*
 * Makes movies by running ffmpeg in a shell and reading back the file it wrote, and recovers a
 * frame's number from its brightness. The formula that shades the frames and its inverse both rest
 * on kShadeStep.
 */
#include "support/Movies.h"

#include <cstdlib>

#include "support/TempFolder.h"

namespace pemby {
namespace {

/// The top of frame N has the brightness 16 + N times this, on the scale from 16 to 235.
constexpr int kShadeStep = 3;

}  // namespace

std::string TestMovie(const TestMovieDef& def) {
    // The top 32 rows are one flat shade and those below are noise, which compresses badly. The
    // small size has no rows below, so only a bulky movie holds noise.
    const std::string pictures =
        fmt::format("color=size={}:rate={},geq=lum='if(lt(Y,32),16+N*{},random(1)*255)':cb=128:cr=128",
                    def.bulky ? "256x96" : "50x32", kTestMovieRate, kShadeStep);
    return EncodeMovie(fmt::format("-f lavfi -i \"{}\" {} -t {} -preset veryfast -qp 6 -g {} -sc_threshold 0", pictures,
                                   def.sound ? "-f lavfi -i sine=sample_rate=22050" : "", def.seconds,
                                   2 * kTestMovieRate));
}

int FrameNumberOf(const Sprite& picture) {
    const Bitmap frame = Sprites::ReadPixels(picture);
    // Luma's 219 steps are spread over 255 in RGB: frame 10 has luma 46, reads as 35, and 35 * 219
    // / 255 / 3 rounds to 10.
    return int(std::lround(frame.At(frame.width - 1, 0)[1] * 219.0 / 255 / kShadeStep));
}

std::string EncodeMovie(const std::string& arguments) {
    return Encode(arguments + " -c:v libx264 -pix_fmt yuv420p -c:a aac -movflags +faststart -f mp4");
}

std::string Encode(const std::string& arguments) {
    const TempFolder folder;
    const Path file = folder / "encoded";
    const std::string command = fmt::format("ffmpeg -nostdin -v error {} '{}'", arguments, file.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return Files::Read(file);
}

}  // namespace pemby
