#include "platform/text_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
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

bool IsBlankName(const std::string& name)
{
    return name.find_first_not_of(' ') == std::string::npos;
}

// Keeps the bytes before the first 26; nothing after it is ever taken.
void LimitAtEndByte()
{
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
bool Refill()
{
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

bool OpenRead(const std::string& name)
{
    CloseRead();
    if (IsBlankName(name)) {
        return false;
    }
    int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        close(descriptor);
        return false;
    }
    Input.Buffer.resize(InputBufferSize);
    Input.Descriptor = descriptor;
    Input.Open = true;
    return true;
}

void OpenReadBuffer(std::string_view bytes)
{
    CloseRead();
    Input.Open = true;
    Input.Bytes = bytes.data();
    Input.Limit = bytes.size();
    Input.Finished = true;
    LimitAtEndByte();
}

bool AtEnd()
{
    return !Refill();
}

int PeekByte()
{
    return Refill() ? static_cast<unsigned char>(Input.Bytes[Input.Next]) : -1;
}

int ReadByte()
{
    return Refill() ? static_cast<unsigned char>(Input.Bytes[Input.Next++]) : -1;
}

std::string_view BufferedBytes()
{
    if (!Refill()) {
        return {};
    }
    return std::string_view(Input.Bytes + Input.Next, Input.Limit - Input.Next);
}

void SkipBytes(std::size_t count)
{
    std::size_t left = Input.Limit - Input.Next;
    Input.Next += count < left ? count : left;
}

void CloseRead()
{
    if (Input.Descriptor >= 0) {
        close(Input.Descriptor);
    }
    std::vector<char> buffer = std::move(Input.Buffer);
    Input = InputChannel{};
    Input.Buffer = std::move(buffer);
}

// ---- Output channel ---------------------------------------------------------

namespace {

struct OutputChannel {
    int Descriptor = -1;
    std::string Name;
    bool Created = false;
    // A device or pipe: written in order, nothing to look back at or cut.
    bool Special = false;
    off_t OldLength = 0;
    // Where the new text goes, and the old bytes from there to the end.
    off_t WriteAt = 0;
    std::string OldTail;
    std::string Pending;
};

OutputChannel Output;

bool ReadExactlyAt(int descriptor, char* bytes, std::size_t count, off_t at)
{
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

bool WriteAllAt(const std::string& bytes, off_t at)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const char* from = bytes.data() + done;
        std::size_t count = bytes.size() - done;
        ssize_t put = Output.Special ? write(Output.Descriptor, from, count)
                                     : pwrite(Output.Descriptor, from, count, at + off_t(done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        // A short write is the first sign of a full disk or a size limit.
        if (put <= 0 || std::size_t(put) != bytes.size() - done) {
            return false;
        }
        done += std::size_t(put);
    }
    return true;
}

int OpenForAppend(const std::string& name, bool& created)
{
    created = false;
    for (;;) {
        int descriptor = open(name.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor >= 0 || errno != ENOENT) {
            return descriptor;
        }
        descriptor = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            created = descriptor >= 0;
            return descriptor;
        }
    }
}

// Finds where the new text starts and whether a line end must go first.
bool PlanAppend(off_t length)
{
    off_t lookBack = length < AppendLookBack + 1 ? length : AppendLookBack + 1;
    std::string tail(std::size_t(lookBack), '\0');
    if (!ReadExactlyAt(Output.Descriptor, tail.data(), tail.size(), length - lookBack)) {
        return false;
    }
    // The byte before the last 128 is read only to see how the kept part ends.
    std::size_t searchFrom = lookBack > AppendLookBack ? 1 : 0;
    std::size_t cut = tail.find(char(EndOfFileByte), searchFrom);
    if (cut == std::string::npos) {
        cut = tail.size();
    }
    Output.OldLength = length;
    Output.WriteAt = length - lookBack + off_t(cut);
    Output.OldTail = tail.substr(cut);
    if (Output.WriteAt > 0 && tail[cut - 1] != '\n') {
        Output.Pending = "\r\n";
    }
    return true;
}

void ForgetOutput()
{
    if (Output.Descriptor >= 0) {
        close(Output.Descriptor);
    }
    Output = OutputChannel{};
}

// Puts the file back as OpenAppend found it.
void RestoreOutput()
{
    if (Output.Created) {
        unlink(Output.Name.c_str());
        return;
    }
    if (!Output.OldTail.empty()) {
        WriteAllAt(Output.OldTail, Output.WriteAt);
    }
    if (!Output.Special && ftruncate(Output.Descriptor, Output.OldLength) == 0) {
        fsync(Output.Descriptor);
    }
}

bool Flushed()
{
    if (fsync(Output.Descriptor) == 0) {
        return true;
    }
    // Devices and pipes may have nothing to flush.
    return Output.Special && errno == EINVAL;
}

}  // namespace

bool OpenAppend(const std::string& name)
{
    ForgetOutput();
    if (IsBlankName(name)) {
        return false;
    }
    bool created = false;
    int descriptor = OpenForAppend(name, created);
    if (descriptor < 0) {
        return false;
    }
    Output.Descriptor = descriptor;
    Output.Name = name;
    Output.Created = created;
    struct stat status {};
    bool known = fstat(descriptor, &status) == 0 && !S_ISDIR(status.st_mode);
    Output.Special = known && !S_ISREG(status.st_mode);
    if (!known || !PlanAppend(Output.Special ? 0 : status.st_size)) {
        if (created) {
            unlink(name.c_str());
        }
        ForgetOutput();
        return false;
    }
    return true;
}

void WriteText(const std::string& text)
{
    if (Output.Descriptor >= 0) {
        Output.Pending += text;
    }
}

void WriteLineEnd()
{
    WriteText("\r\n");
}

bool CloseAppend()
{
    if (Output.Descriptor < 0) {
        return false;
    }
    off_t newLength = Output.WriteAt + off_t(Output.Pending.size());
    bool written = WriteAllAt(Output.Pending, Output.WriteAt)
                   && (newLength >= Output.OldLength || ftruncate(Output.Descriptor, newLength) == 0)
                   && Flushed();
    if (!written) {
        RestoreOutput();
    }
    ForgetOutput();
    return written;
}
