/*
 * Works out a ceiling for the resident memory of the process, then compares the current resident
 * size with it. RoomFromNow takes the smallest of the process's resource limits and what the
 * kernel reports as available, the latter two counted on top of what is resident already.
 * WithinRoom reads the resident size afresh at each call, so one MemoryRoom serves a whole load. A
 * figure that cannot be read counts as no limit, so a failed reading does not stop a load.
 */
#include "platform/memory_room.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MB = 1 << 20;

std::int64_t PageSize() {
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? size : 4096;
}

// Sizes of /proc/self/statm in bytes: the whole address space and the
// resident part; false when they cannot be read.
bool ProcessSizes(std::int64_t& total, std::int64_t& resident) {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) return false;
    long long pages = 0;
    long long residentPages = 0;
    const bool read = std::fscanf(file, "%lld %lld", &pages, &residentPages) == 2;
    std::fclose(file);
    total = pages * PageSize();
    resident = residentPages * PageSize();
    return read;
}

// MemAvailable of /proc/meminfo in bytes; Unlimited when it is not there.
std::int64_t AvailableBytes() {
    std::FILE* file = std::fopen("/proc/meminfo", "r");
    if (file == nullptr) return Unlimited;
    char line[256];
    long long kb = -1;
    while (kb < 0 && std::fgets(line, sizeof line, file) != nullptr) {
        if (std::sscanf(line, "MemAvailable: %lld kB", &kb) != 1) kb = -1;
    }
    std::fclose(file);
    return kb < 0 ? Unlimited : kb * 1024;
}

std::int64_t LimitOf(int resource) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return Unlimited;
    // rlim_t is unsigned, so a larger value is cut down before the cast could make it negative.
    return limit.rlim_cur > rlim_t(Unlimited) ? Unlimited : std::int64_t(limit.rlim_cur);
}

// A sum that stops at Unlimited instead of overflowing; b must not be negative, or the subtraction
// itself could overflow.
std::int64_t Plus(std::int64_t a, std::int64_t b) { return a > Unlimited - b ? Unlimited : a + b; }

}  // namespace

MemoryRoom RoomFromNow() {
    std::int64_t total = 0;
    std::int64_t resident = 0;
    if (!ProcessSizes(total, resident)) return {Unlimited};
    std::int64_t limit = LimitOf(RLIMIT_RSS);
    const std::int64_t available = AvailableBytes();
    if (available != Unlimited) {
        // A share for the rest of the system: an eighth, at least 64 MB.
        limit = std::min(limit,
                         resident + std::max<std::int64_t>(0, available - std::max(64 * MB, available / 8)));
    }
    // RLIMIT_AS counts mapped addresses, not resident pages, so only its unused part is added to
    // the resident size: 300 MB resident, 500 MB mapped and a limit of 800 MB give a ceiling of
    // 600 MB.
    const std::int64_t space = LimitOf(RLIMIT_AS);
    if (space != Unlimited) limit = std::min(limit, Plus(resident, std::max<std::int64_t>(0, space - total)));
    return {limit};
}

bool WithinRoom(const MemoryRoom& room) {
    if (room.LimitBytes == Unlimited) return true;
    std::int64_t total = 0;
    std::int64_t resident = 0;
    return !ProcessSizes(total, resident) || resident <= room.LimitBytes;
}
