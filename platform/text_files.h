// Text files as the editor uses them: input channels read a bounded piece
// at a time, and appends of a whole line at a time.
//
// Every byte of a file counts, byte 26 too (a blank to the ray tracer, not
// the end of the file). Appending goes after the file's last byte: no byte
// of a file is ever cut, overwritten or removed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// ---- Input channel --------------------------------------------------------

// An input channel, a value of whoever reads: a reader that must read a
// second file while it reads a first (a file the first includes) opens a
// channel of its own.
struct InputChannel {
    InputChannel() = default;
    InputChannel(const InputChannel&) = delete;
    InputChannel& operator=(const InputChannel&) = delete;
    ~InputChannel();

    int Descriptor = -1;
    bool Open = false;
    // The bytes in hand: Next to Limit are still to be taken.
    const char* Bytes = nullptr;
    std::size_t Next = 0;
    std::size_t Limit = 0;
    // No more reads: the file is used up, or a read failed.
    bool Finished = false;
    bool Failed = false;
    // In memory: the bytes not yet handed out, a piece at a time.
    std::string_view Rest;
    std::size_t PieceSize = 0;
    std::vector<char> Buffer;
};

// Fails, with one signal whatever the cause, for a missing file, a bad name, a
// missing directory, no access, an empty name or blanks only, and anything
// that is not a regular file (a directory, a pipe, a device, a socket). Never
// waits on a pipe. Closes the channel first.
bool OpenRead(InputChannel& channel, const std::string& name);
// The same, with the bytes from `offset` on to be read.
bool OpenReadFrom(InputChannel& channel, const std::string& name, std::uint64_t offset);
// The channel reads the bytes in memory instead of a file, in pieces of at
// most the given size (the caller keeps the bytes alive until CloseRead).
// Closes the channel first.
void OpenReadBuffer(InputChannel& channel, std::string_view bytes,
                    std::size_t pieceSize = std::string_view::npos);
// The bytes that can be taken now without another read of the file (at most
// one piece); empty only at the end of the file or when a read failed.
// Valid until the next call on the channel.
std::string_view BufferedBytes(InputChannel& channel);
// Takes count bytes of those BufferedBytes gave (never more).
void SkipBytes(InputChannel& channel, std::size_t count);
// A read of the file failed before its end (an I/O error).
bool ReadFailed(const InputChannel& channel);
// Does nothing when the channel is not open.
void CloseRead(InputChannel& channel);

// Up to count bytes of the regular file from `offset` on; false when the
// file cannot be read there.
bool ReadBytesAt(const std::string& name, std::uint64_t offset, std::size_t count, std::string& bytes);
// Something of that name is there, whether it opens or not (a link to
// nowhere counts).
bool NameExists(const std::string& name);

// ---- Appending ------------------------------------------------------------

enum class AppendResult {
    Written,
    Failed,
    // Another program held the file's lock for all of LockWaitMs: nothing
    // was written.
    Busy,
};

// How long a save waits for another program's lock on the file. The window
// keeps drawing meanwhile and a request to close is answered.
constexpr int LockWaitMs = 2000;

// Appends the text to the named file, each call through an output channel
// of its own. Creates a missing file. Fails for an empty name or blanks
// only, a missing directory, no access, a link to nowhere, and anything
// that is not a regular file (a directory, a pipe, a device, a socket); a
// link to a regular file is followed. Never waits on a pipe.
// Under an advisory lock on the file (other saves wait for it), the text
// goes after the file's last byte as it is at that moment, in one write,
// and is flushed to disk. When the file is not empty and does not end with
// a line feed, a line end goes first, so the new line never joins the last
// one: the file's own (CR LF or LF), lineEnd. On any failure the file is put
// back as it was (a file the open created is removed).
AppendResult AppendText(const std::string& name, const std::string& text, const std::string& lineEnd = "\r\n");
