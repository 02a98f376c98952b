// Disks that take no more. Permissions would not do, since tests are often run as root.
#pragma once

#include <sys/resource.h>

#include "platform/storage/Files.h"

namespace pemby {

/// While it lives, writing beyond that size of any file fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit before_{};
};

/// A real file system in memory, on top of a folder. Only this thread and those that it starts from now on see it.
class SmallDisk {
public:
    enum class State { Sound, Full, ReadOnly };

    explicit SmallDisk(Path folder);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    /// False where mounting is not permitted.
    bool Mounted() const { return mounted_; }
    void Become(State state) const;

private:
    Path folder_;
    bool mounted_;
};

}  // namespace pemby
