#include "platform/text_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char EndOfFileByte = 26;
constexpr std::size_t InputBufferSize = 1 << 16;
constexpr off_t AppendLookBack = 128;

struct InputChannel {
    int Descriptor = -1;
    bool Open = false;
    // The bytes in hand: Next to Limit are still to be taken.
    const char* Bytes = nullptr;
    std::size_t Next = 0;
    std::size_t Limit = 0;
    // No more reads: the file is used up, failed, or a byte 26 was met.
    bool Finished = false;
    std::vector<char> Buffer;
};

InputChannel Input;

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

// Keeps the bytes before the first 26; nothing after it is ever taken.
void LimitAtEndByte() {
    if (Input.Next == Input.Limit) {
        return;
    }
    const void* found = std::memchr(Input.Bytes + Input.Next, EndOfFileByte, Input.Limit - Input.Next);
    if (found != nullptr) {
        Input.Limit = std::size_t(static_cast<const char*>(found) - Input.Bytes);
        Input.Finished = true;
    }
}

// True when at least one byte is in hand afterwards.
bool Refill() {
    while (Input.Next == Input.Limit && !Input.Finished && Input.Descriptor >= 0) {
        ssize_t count = read(Input.Descriptor, Input.Buffer.data(), Input.Buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            Input.Finished = true;
            break;
        }
        Input.Bytes = Input.Buffer.data();
        Input.Next = 0;
        Input.Limit = std::size_t(count);
        LimitAtEndByte();
    }
    return Input.Next < Input.Limit;
}

}  // namespace

bool OpenRead(const std::string& name) {
    CloseRead();
    if (IsBlankName(name)) {
        return false;
    }
    int descriptor = OpenRegularFile(name, O_RDONLY);
    if (descriptor < 0) {
        return false;
    }
    Input.Buffer.resize(InputBufferSize);
    Input.Descriptor = descriptor;
    Input.Open = true;
    return true;
}

void OpenReadBuffer(std::string_view bytes) {
    CloseRead();
    Input.Open = true;
    Input.Bytes = bytes.data();
    Input.Limit = bytes.size();
    Input.Finished = true;
    LimitAtEndByte();
}

bool AtEnd() { return !Refill(); }

int PeekByte() { return Refill() ? static_cast<unsigned char>(Input.Bytes[Input.Next]) : -1; }

int ReadByte() { return Refill() ? static_cast<unsigned char>(Input.Bytes[Input.Next++]) : -1; }

std::string_view BufferedBytes() {
    if (!Refill()) {
        return {};
    }
    return std::string_view(Input.Bytes + Input.Next, Input.Limit - Input.Next);
}

void SkipBytes(std::size_t count) {
    std::size_t left = Input.Limit - Input.Next;
    Input.Next += count < left ? count : left;
}

void CloseRead() {
    if (Input.Descriptor >= 0) {
        close(Input.Descriptor);
    }
    std::vector<char> buffer = std::move(Input.Buffer);
    Input = InputChannel{};
    Input.Buffer = std::move(buffer);
}

// ---- Output channel ---------------------------------------------------------

namespace {

constexpr std::size_t ScanChunk = 1 << 16;

struct OutputChannel {
    int Descriptor = -1;
    std::string Name;
    bool Created = false;
    std::string Pending;
};

OutputChannel Output;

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

// Where the first byte 26 stands, or length when there is none; -1 when the
// file cannot be read.
off_t FirstEndByte(off_t length) {
    std::vector<char> chunk(ScanChunk);
    for (off_t at = 0; at < length;) {
        std::size_t count = std::size_t(length - at < off_t(ScanChunk) ? length - at : off_t(ScanChunk));
        if (!ReadExactlyAt(Output.Descriptor, chunk.data(), count, at)) {
            return -1;
        }
        const void* found = std::memchr(chunk.data(), EndOfFileByte, count);
        if (found != nullptr) {
            return at + (static_cast<const char*>(found) - chunk.data());
        }
        at += off_t(count);
    }
    return length;
}

// The file's length, with the lock held; -1 when it cannot be known.
off_t LockedLength() {
    while (flock(Output.Descriptor, LOCK_EX) != 0 && errno == EINTR) {}
    // Where locks are not kept the save goes on without one.
    struct stat status {};
    return fstat(Output.Descriptor, &status) == 0 ? status.st_size : -1;
}

bool CutAt(off_t length) {
    return ftruncate(Output.Descriptor, length) == 0 && fsync(Output.Descriptor) == 0;
}

// Puts back the bytes from the mark on that a save cut off.
void PutBackTail(const std::string& tail) {
    if (!tail.empty() && write(Output.Descriptor, tail.data(), tail.size()) > 0) {
        fsync(Output.Descriptor);
    }
}

// The one write of the line at the end of the file. When it fails, what of it
// reached the file is cut off again; the write's own end tells where it
// started, whatever another program appended before it.
bool AppendOnce(const std::string& bytes) {
    ssize_t put = -1;
    do {
        put = write(Output.Descriptor, bytes.data(), bytes.size());
    } while (put < 0 && errno == EINTR);
    // A short write is the first sign of a full disk or a size limit.
    if (put == ssize_t(bytes.size()) && fsync(Output.Descriptor) == 0) {
        return true;
    }
    if (put > 0) {
        off_t end = lseek(Output.Descriptor, 0, SEEK_CUR);
        if (end >= put) {
            CutAt(end - put);
        }
    }
    return false;
}

void ForgetOutput() {
    if (Output.Descriptor >= 0) {
        close(Output.Descriptor);
    }
    Output = OutputChannel{};
}

// A file this save created goes again, unless another writer has put
// something into it meanwhile.
void RemoveIfCreatedEmpty() {
    struct stat status {};
    if (Output.Created && fstat(Output.Descriptor, &status) == 0 && status.st_size == 0) {
        unlink(Output.Name.c_str());
    }
}

// Where the line goes: the file's length, its first byte 26 (the length
// when there is none) and the byte before that.
struct AppendPlan {
    off_t Length = 0;
    off_t Mark = 0;
    char Last = '\n';
};

bool MakePlan(off_t length, AppendPlan& plan) {
    plan.Length = length;
    plan.Mark = length < 0 ? -1 : FirstEndByte(length);
    plan.Last = '\n';
    return plan.Mark >= 0 &&
           (plan.Mark == 0 || ReadExactlyAt(Output.Descriptor, &plan.Last, 1, plan.Mark - 1));
}

// A writer that does not take the lock (a shell's >>) may be half-way
// through a line that crosses a page of the file: for that moment the file
// seems to end inside the line. A plan that would put a line end first is
// made again a little later while the file is still growing, a few times.
bool SettledPlan(AppendPlan& plan) {
    constexpr int Looks = 4;
    constexpr timespec Pause{0, 5'000'000};
    if (!MakePlan(LockedLength(), plan)) {
        return false;
    }
    for (int look = 1; look < Looks && plan.Last != '\n' && plan.Mark == plan.Length; ++look) {
        nanosleep(&Pause, nullptr);
        struct stat status {};
        if (fstat(Output.Descriptor, &status) != 0 || status.st_size == plan.Length) {
            break;
        }
        if (!MakePlan(status.st_size, plan)) {
            return false;
        }
    }
    return true;
}

AppendResult WriteUnderLock() {
    AppendPlan plan;
    if (!SettledPlan(plan)) {
        return AppendResult::Failed;
    }
    if (plan.Mark < plan.Length - AppendLookBack) {
        return AppendResult::BehindEndMark;
    }
    std::string tail(std::size_t(plan.Length - plan.Mark), '\0');
    if (!tail.empty() && !ReadExactlyAt(Output.Descriptor, tail.data(), tail.size(), plan.Mark)) {
        return AppendResult::Failed;
    }
    // The mark and what it hides go first, on disk, so that no moment of the
    // save shows hidden text after the new line.
    if (!tail.empty() && !CutAt(plan.Mark)) {
        return AppendResult::Failed;
    }
    std::string bytes = plan.Last == '\n' ? Output.Pending : "\r\n" + Output.Pending;
    if (AppendOnce(bytes)) {
        return AppendResult::Written;
    }
    PutBackTail(tail);
    return AppendResult::Failed;
}

}  // namespace

bool OpenAppend(const std::string& name) {
    ForgetOutput();
    if (IsBlankName(name)) {
        return false;
    }
    bool created = false;
    int descriptor = UsableDescriptor(OpenOrCreate(name, created));
    if (descriptor < 0) {
        return false;
    }
    Output.Descriptor = descriptor;
    Output.Name = name;
    Output.Created = created;
    return true;
}

void WriteText(const std::string& text) {
    if (Output.Descriptor >= 0) {
        Output.Pending += text;
    }
}

void WriteLineEnd() { WriteText("\r\n"); }

AppendResult CloseAppend() {
    if (Output.Descriptor < 0) {
        return AppendResult::Failed;
    }
    AppendResult result = WriteUnderLock();
    if (result != AppendResult::Written) {
        RemoveIfCreatedEmpty();
    }
    ForgetOutput();
    return result;
}

bool NameExists(const std::string& name) {
    struct stat status {};
    return !name.empty() && lstat(name.c_str(), &status) == 0;
}
