// How much memory a load may take before it must stop: where memory runs
// out the load fails with a message, and the editor goes on with what it had.
// Linux lends memory it does not have and then ends the process that takes
// it, so the limit is worked out beforehand from what the machine has
// available (less a share left to the rest of the system), and from what
// `ulimit -m` and `ulimit -v` allow this process.
#pragma once

#include <cstdint>

struct MemoryRoom {
    // The resident size the process may reach.
    std::int64_t LimitBytes = 0;
};

MemoryRoom RoomFromNow();
// The process is still below the limit.
bool WithinRoom(const MemoryRoom& room);
