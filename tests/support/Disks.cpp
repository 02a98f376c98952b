#include "support/Disks.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <csignal>
#include <system_error>

namespace pemby {
namespace {

constexpr const char* kRoomy = "size=512m";

/// The private name space keeps the mount from the rest of the machine, and ends it with the process.
bool MountPrivately(const Path& folder) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, kRoomy) == 0;
}

std::uint64_t BytesInUse(const Path& folder) {
    struct statvfs disk {};
    statvfs(folder.c_str(), &disk);
    return (disk.f_blocks - disk.f_bfree) * disk.f_frsize;
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

SmallDisk::SmallDisk(Path folder) : folder_(std::move(folder)), mounted_(MountPrivately(folder_)) {}

SmallDisk::~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::Become(State state) const {
    // A size of 0 would mean no limit, so an empty disk keeps one block.
    const std::string size =
        state == State::Full ? fmt::format("size={}", std::max<std::uint64_t>(BytesInUse(folder_), 1)) : kRoomy;
    const unsigned long flags = MS_REMOUNT | (state == State::ReadOnly ? MS_RDONLY : 0);
    if (mount(nullptr, folder_.c_str(), nullptr, flags, size.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot change the disk");
    }
}

}  // namespace pemby
