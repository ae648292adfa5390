// What tells one state of a file from another without reading it: device,
// inode, size and modification time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct FileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// Empty when the name gives no regular file.
std::optional<FileStamp> StampOfFile(const std::string& name);
