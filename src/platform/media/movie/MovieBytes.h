// The bytes of a movie, wherever they come from.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/media/movie/MovieInfo.h"

namespace pemby {

/// For any number of threads. `Size` and `Read` may block, and throw a `MovieError`.
class MovieBytes {
public:
    /// Of a path, a "file://" one or an address. Returns at once; a failure shows with the first use.
    static std::unique_ptr<MovieBytes> Open(const std::string& source);

    virtual ~MovieBytes() = default;

    virtual std::uint64_t Size() = 0;
    /// Gives the count of bytes read, which is 0 only at the end.
    virtual size_t Read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
    /// Makes every call that blocks, now or later, fail at once.
    virtual void Abort() {}

    /// What is at hand around the latest read.
    virtual BufferedSpan Buffered() const { return {0, 1}; }
    virtual bool IsFetching() const { return false; }
};

}  // namespace pemby
