// An open file of the operating system, for the platform's own use.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/storage/Files.h"

namespace pemby {

/// Closes itself; `fd` is negative when the file could not be opened. A new file is readable by its owner only.
struct Descriptor {
    Descriptor(const Path& file, int flags) : fd(open(file.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }

    /// Whether all of `bytes` were written; if not, `errno` says why.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(fd, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(size_t(written));
        }
        return true;
    }

    const int fd;
};

}  // namespace pemby
