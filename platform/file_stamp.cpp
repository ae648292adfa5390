/*
 * Turns one stat call into a stamp; stat follows symbolic links, so a link gives its target's
 * stamp.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>

std::optional<FileStamp> StampOfFile(const std::string& name) {
    struct stat status {};
    // A directory or device fails S_ISREG.
    if (name.empty() || stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino), std::int64_t(status.st_size),
                     std::int64_t(status.st_mtim.tv_sec), std::int64_t(status.st_mtim.tv_nsec)};
}
