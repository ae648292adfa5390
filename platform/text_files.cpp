#include "platform/text_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/screen_services.h"

namespace {

constexpr std::size_t InputBufferSize = 1 << 16;

bool IsBlankName(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

// The flags every open of a file takes: never blocking on a pipe, never
// becoming the controlling terminal, never left to a child.
constexpr int OpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

int OpenRetrying(const char* name, int flags, mode_t mode = 0) {
    int descriptor = -1;
    do {
        descriptor = open(name, flags | OpenFlags, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Only a regular file is taken: a pipe, a device, a socket or a directory
// counts as a file that cannot be opened. The open never waits (for a pipe's
// other end, say); reads and writes afterwards may.
int UsableDescriptor(int descriptor) {
    if (descriptor < 0) {
        return -1;
    }
    int flags = fcntl(descriptor, F_GETFL);
    if (!IsRegularFile(descriptor) || flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

int OpenRegularFile(const std::string& name, int flags) {
    return UsableDescriptor(OpenRetrying(name.c_str(), flags));
}

// The next piece of bytes in memory.
bool NextPiece(InputChannel& channel) {
    if (channel.Rest.empty()) {
        channel.Finished = true;
        return false;
    }
    const std::size_t size =
        channel.Rest.size() < channel.PieceSize ? channel.Rest.size() : channel.PieceSize;
    channel.Bytes = channel.Rest.data();
    channel.Next = 0;
    channel.Limit = size;
    channel.Rest.remove_prefix(size);
    return true;
}

// True when at least one byte is in hand afterwards.
bool Refill(InputChannel& channel) {
    while (channel.Next == channel.Limit && !channel.Finished) {
        if (channel.Descriptor < 0) {
            NextPiece(channel);
            continue;
        }
        ssize_t count = read(channel.Descriptor, channel.Buffer.data(), channel.Buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            channel.Finished = true;
            channel.Failed = count < 0;
            break;
        }
        channel.Bytes = channel.Buffer.data();
        channel.Next = 0;
        channel.Limit = std::size_t(count);
    }
    return channel.Next < channel.Limit;
}

}  // namespace

bool OpenRead(InputChannel& channel, const std::string& name) {
    CloseRead(channel);
    if (IsBlankName(name)) {
        return false;
    }
    int descriptor = OpenRegularFile(name, O_RDONLY);
    if (descriptor < 0) {
        return false;
    }
    channel.Buffer.resize(InputBufferSize);
    channel.Descriptor = descriptor;
    channel.Open = true;
    return true;
}

void OpenReadBuffer(InputChannel& channel, std::string_view bytes, std::size_t pieceSize) {
    CloseRead(channel);
    channel.Open = true;
    channel.Rest = bytes;
    channel.PieceSize = pieceSize == 0 ? 1 : pieceSize;
}

std::string_view BufferedBytes(InputChannel& channel) {
    if (!Refill(channel)) {
        return {};
    }
    return std::string_view(channel.Bytes + channel.Next, channel.Limit - channel.Next);
}

void SkipBytes(InputChannel& channel, std::size_t count) {
    std::size_t left = channel.Limit - channel.Next;
    channel.Next += count < left ? count : left;
}

bool ReadFailed(const InputChannel& channel) { return channel.Failed; }

void CloseRead(InputChannel& channel) {
    if (channel.Descriptor >= 0) {
        close(channel.Descriptor);
    }
    std::vector<char> buffer = std::move(channel.Buffer);
    channel.Descriptor = -1;
    channel.Open = false;
    channel.Bytes = nullptr;
    channel.Next = 0;
    channel.Limit = 0;
    channel.Finished = false;
    channel.Failed = false;
    channel.Rest = {};
    channel.PieceSize = 0;
    channel.Buffer = std::move(buffer);
}

InputChannel::~InputChannel() { CloseRead(*this); }

bool OpenReadFrom(InputChannel& channel, const std::string& name, std::uint64_t offset) {
    if (!OpenRead(channel, name)) {
        return false;
    }
    if (lseek(channel.Descriptor, off_t(offset), SEEK_SET) != off_t(offset)) {
        CloseRead(channel);
        return false;
    }
    return true;
}

bool ReadBytesAt(const std::string& name, std::uint64_t offset, std::size_t count, std::string& bytes) {
    const int descriptor = OpenRegularFile(name, O_RDONLY);
    if (descriptor < 0) {
        return false;
    }
    bytes.assign(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t read = pread(descriptor, bytes.data() + got, count - got, off_t(offset + got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            break;
        }
        got += std::size_t(read);
    }
    close(descriptor);
    bytes.resize(got);
    return got == count;
}

// ---- Output channel ---------------------------------------------------------

namespace {

struct OutputChannel {
    int Descriptor = -1;
    std::string Name;
    bool Created = false;
    std::string Pending;
};

// Opens an existing file, or creates a missing one. A name that is missing
// for the plain open but present for the exclusive create is a link to
// nowhere (an exclusive create never follows a link), unless another
// program made the file in between: one more plain open tells them apart.
int OpenOrCreate(const std::string& name, bool& created) {
    created = false;
    constexpr int Access = O_RDWR | O_APPEND;
    int descriptor = OpenRetrying(name.c_str(), Access);
    if (descriptor >= 0 || errno != ENOENT) {
        return descriptor;
    }
    descriptor = OpenRetrying(name.c_str(), Access | O_CREAT | O_EXCL, 0666);
    if (descriptor >= 0) {
        created = true;
        return descriptor;
    }
    return errno == EEXIST ? OpenRetrying(name.c_str(), Access) : -1;
}

bool ReadExactlyAt(int descriptor, char* bytes, std::size_t count, off_t at) {
    while (count > 0) {
        ssize_t got = pread(descriptor, bytes, count, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        count -= std::size_t(got);
        at += got;
    }
    return true;
}

enum class Lock { Held, Busy };

// The file's lock, waited for while another program holds it, but not for
// longer than LockWaitMs; the window is kept drawn meanwhile. Where locks
// are not kept at all the save goes on without one.
Lock TakeLock(const OutputChannel& output) {
    using Clock = std::chrono::steady_clock;
    constexpr int PauseMs = 10;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(LockWaitMs);
    for (;;) {
        if (flock(output.Descriptor, LOCK_EX | LOCK_NB) == 0) {
            return Lock::Held;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return Lock::Held;
        }
        if (Clock::now() >= deadline) {
            return Lock::Busy;
        }
        PauseFor(PauseMs);
    }
}

// The file's length and its last byte ('\n' for an empty file); false when
// they cannot be known.
bool LookAtEnd(const OutputChannel& output, off_t& length, char& last) {
    struct stat status {};
    if (fstat(output.Descriptor, &status) != 0) {
        return false;
    }
    length = status.st_size;
    last = '\n';
    return length == 0 || ReadExactlyAt(output.Descriptor, &last, 1, length - 1);
}

// A writer that does not take the lock (a shell's >>) may be half-way
// through a line that crosses a page of the file: for that moment the file
// seems to end inside the line. A look that would put a line end first is
// made again a little later while the file is still growing, a few times.
bool SettledEnd(const OutputChannel& output, char& last) {
    constexpr int Looks = 4;
    constexpr timespec Pause{0, 5'000'000};
    off_t length = 0;
    if (!LookAtEnd(output, length, last)) {
        return false;
    }
    for (int look = 1; look < Looks && last != '\n'; ++look) {
        nanosleep(&Pause, nullptr);
        struct stat status {};
        if (fstat(output.Descriptor, &status) != 0 || status.st_size == length) {
            break;
        }
        if (!LookAtEnd(output, length, last)) {
            return false;
        }
    }
    return true;
}

// The one write of the line at the end of the file. When it fails, what of it
// reached the file is cut off again; the write's own end tells where it
// started, whatever another program appended before it.
bool AppendOnce(const OutputChannel& output, const std::string& bytes) {
    ssize_t put = -1;
    do {
        put = write(output.Descriptor, bytes.data(), bytes.size());
    } while (put < 0 && errno == EINTR);
    // A short write is the first sign of a full disk or a size limit.
    if (put == ssize_t(bytes.size()) && fsync(output.Descriptor) == 0) {
        return true;
    }
    if (put > 0) {
        off_t end = lseek(output.Descriptor, 0, SEEK_CUR);
        if (end >= put && ftruncate(output.Descriptor, end - put) == 0) {
            fsync(output.Descriptor);
        }
    }
    return false;
}

void ForgetOutput(OutputChannel& output) {
    if (output.Descriptor >= 0) {
        close(output.Descriptor);
    }
    output = OutputChannel{};
}

// A file this save created goes again, unless another writer has put
// something into it meanwhile.
void RemoveIfCreatedEmpty(const OutputChannel& output) {
    struct stat status {};
    if (output.Created && fstat(output.Descriptor, &status) == 0 && status.st_size == 0) {
        unlink(output.Name.c_str());
    }
}

AppendResult WriteUnderLock(const OutputChannel& output, const std::string& lineEnd) {
    if (TakeLock(output) == Lock::Busy) {
        return AppendResult::Busy;
    }
    char last = '\n';
    if (!SettledEnd(output, last)) {
        return AppendResult::Failed;
    }
    return AppendOnce(output, last == '\n' ? output.Pending : lineEnd + output.Pending) ? AppendResult::Written
                                                                              : AppendResult::Failed;
}

// The file opened (or created) for appending; false for a name that cannot
// be.
bool OpenAppend(OutputChannel& output, const std::string& name) {
    if (IsBlankName(name)) {
        return false;
    }
    bool created = false;
    int descriptor = UsableDescriptor(OpenOrCreate(name, created));
    if (descriptor < 0) {
        return false;
    }
    output.Descriptor = descriptor;
    output.Name = name;
    output.Created = created;
    return true;
}

}  // namespace

AppendResult AppendText(const std::string& name, const std::string& text, const std::string& lineEnd) {
    OutputChannel output;
    if (!OpenAppend(output, name)) {
        return AppendResult::Failed;
    }
    output.Pending = text;
    AppendResult result = WriteUnderLock(output, lineEnd);
    if (result != AppendResult::Written) {
        RemoveIfCreatedEmpty(output);
    }
    ForgetOutput(output);
    return result;
}

bool NameExists(const std::string& name) {
    struct stat status {};
    return !name.empty() && lstat(name.c_str(), &status) == 0;
}
