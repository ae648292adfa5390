// Text files as the editor uses them: one input channel read byte by byte,
// and one output channel that appends a whole line at a time.
//
// End of file is reached when no byte is left or the next byte is 26.
// Appending starts at the end of the file, or at the first byte 26 when it
// stands among its last 128 bytes; the file is cut there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// ---- Input channel --------------------------------------------------------

// Fails, with one signal whatever the cause, for a missing file, a bad name, a
// missing directory, no access, an empty name or blanks only, and anything
// that is not a regular file (a directory, a pipe, a device, a socket). Never
// waits on a pipe. Closes the channel first.
bool OpenRead(const std::string& name);
// Something of that name is there, whether it opens or not (a link to
// nowhere counts).
bool NameExists(const std::string& name);
// The channel reads the bytes in memory instead of a file (the caller keeps
// them alive until CloseRead). Closes the channel first.
void OpenReadBuffer(std::string_view bytes);
bool AtEnd();
// The next byte without taking it; -1 at end of file.
int PeekByte();
// Takes the next byte; -1 at end of file.
int ReadByte();
// The bytes that can be taken now without another read of the file; empty
// only at end of file. Valid until the next call on the channel.
std::string_view BufferedBytes();
// Takes count bytes of those BufferedBytes gave (never more).
void SkipBytes(std::size_t count);
// Does nothing when the channel is not open.
void CloseRead();

// ---- Output channel -------------------------------------------------------

// Creates a missing file. Fails for an empty name or blanks only, a missing
// directory, no access, a link to nowhere, and anything that is not a
// regular file (a directory, a pipe, a device, a socket); a link to a regular
// file is followed. Never waits on a pipe.
bool OpenAppend(const std::string& name);
// The pieces are collected and go to the file in one write at CloseAppend.
void WriteText(const std::string& text);
void WriteLineEnd();

enum class AppendResult {
    Written,
    Failed,
    // The file holds a byte 26 before its last 128 bytes: the reader would
    // never reach the line. Nothing was written.
    BehindEndMark,
};
// Under an advisory lock on the file (other saves wait for it), appends what
// was collected at the end of the file as it is at that moment, in one
// write, and flushes it to disk. A first byte 26 among the last 128 bytes is
// the end: the file is cut there first. When what stays of the file is not
// empty and does not end with a line feed, a carriage return and a line feed
// go first, so the new line never joins the last one. On any failure the
// file is put back as it was (a file the open created is removed); also
// Failed when nothing was open.
AppendResult CloseAppend();
