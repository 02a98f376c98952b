/*
 * Picks a reader for a movie's source, and holds the one for local files. A file is opened at its
 * first Read, not when it is picked.
 */
#include "platform/media/movie/MovieBytes.h"

#include <fstream>
#include <mutex>

#include "platform/media/movie/StreamedBytes.h"
#include "platform/storage/Files.h"

namespace pemby {
namespace {

class FileBytes final : public MovieBytes {
public:
    explicit FileBytes(Path path) : path_(std::move(path)) {}

    std::uint64_t Size() override {
        std::error_code error;
        const std::uint64_t size = std::filesystem::file_size(path_, error);
        if (error) throw MovieError(VideoError::LoadFailed, error.message());
        return size;
    }

    size_t Read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        // Seeking and reading share one file position, so no other thread may come between them.
        const std::scoped_lock guard(lock_);
        if (!file_.is_open()) file_.open(path_, std::ios::binary);
        // A read that hit the end leaves failure flags, which would make the next seek fail.
        file_.clear();
        file_.seekg(std::streamoff(offset));
        file_.read(reinterpret_cast<char*>(into.data()), std::streamsize(into.size()));
        if (!file_.is_open() || file_.bad()) throw MovieError(VideoError::LoadFailed, "the file cannot be read");
        // Short at the end: 100 bytes asked for with 60 left give 60, then 0.
        return size_t(file_.gcount());
    }

private:
    const Path path_;
    std::mutex lock_;
    std::ifstream file_;
};

}  // namespace

std::unique_ptr<MovieBytes> MovieBytes::Open(const std::string& source) {
    constexpr std::string_view kFileScheme = "file://";
    if (source.starts_with(kFileScheme)) return std::make_unique<FileBytes>(source.substr(kFileScheme.size()));
    // An absolute path may contain "://" and is still a file.
    const bool isAddress = !source.starts_with('/') && source.find("://") != std::string::npos;
    if (isAddress) return std::make_unique<StreamedBytes>(source);
    return std::make_unique<FileBytes>(source);
}

}  // namespace pemby
