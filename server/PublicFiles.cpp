/*
 * Finds the file that a request names below a root folder and streams it in blocks. `Locate`
 * settles the path, then `ServeFile` opens it, fits the range to its size and leaves a provider
 * that the library calls for each stretch of the body.
 */
#include "server/PublicFiles.h"

#include "platform/storage/Descriptor.h"

namespace pemby::server {
namespace {

constexpr size_t kBlockSize = 256 * 1024;

constexpr std::pair<std::string_view, const char*> kMediaTypes[] = {
    {".json", "application/json"}, {".zip", "application/zip"}, {".jpg", "image/jpeg"},
    {".png", "image/png"},         {".mp4", "video/mp4"},
};

const char* MediaType(const Path& file) {
    for (const auto& [extension, type] : kMediaTypes) {
        if (file.extension() == extension) return type;
    }
    return "application/octet-stream";
}

std::optional<Path> Locate(const Path& root, std::string_view path) {
    const std::optional<Path> named = path.starts_with('/') ? Files::Inside(root, path.substr(1)) : std::nullopt;
    if (!named || !Files::Exists(*named)) return std::nullopt;
    // `relative` resolves links on both sides, so this second check judges where the file really
    // lies and not just how it was named.
    return Files::Inside(root, std::filesystem::relative(*named, root).string());
}

}  // namespace

void ServeFile(const Path& root, const httplib::Request& request, httplib::Response& response) {
    const std::optional<Path> file = Locate(root, request.path);
    // Held open, so that a file replaced meanwhile is still sent whole.
    const auto in = std::make_shared<Descriptor>(file.value_or(""), O_RDONLY);
    // A path that `Locate` turned down arrives here as an empty one, so it ends in the same 404 as
    // a file that cannot be opened.
    if (in->fd < 0) {
        IgnoreRange(request);
        response.status = 404;
        return;
    }
    const auto size = size_t(lseek(in->fd, 0, SEEK_END));
    response.set_header("Accept-Ranges", "bytes");
    if (!FitRange(request, response, size) || size == 0) return;
    response.set_content_provider(size, MediaType(*file), [in](size_t offset, size_t length, httplib::DataSink& sink) {
        std::string block(std::min(length, kBlockSize), '\0');
        // Reads at an explicit offset, so the position that `lseek` left at the end does not
        // matter. A stretch of 600 KiB takes blocks of 256, 256 and 88. A failed or empty read
        // gives false, which ends the transfer.
        const ssize_t count = pread(in->fd, block.data(), block.size(), off_t(offset));
        return count > 0 && sink.write(block.data(), size_t(count));
    });
}

}  // namespace pemby::server
