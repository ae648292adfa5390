// Text files as the editor uses them: one input channel read byte by byte,
// and one output channel that appends a whole line at a time.
//
// End of file is reached when no byte is left or the next byte is 26.
// Appending starts at the end of the file, or at the first byte 26 among its
// last 128 bytes, which is overwritten.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// ---- Input channel --------------------------------------------------------

// Fails, with one signal whatever the cause, for a missing file, a bad name, a
// missing directory, a directory, no access, an empty name or blanks only.
// Closes the channel first.
bool OpenRead(const std::string& name);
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

// Creates a missing file. Fails for an empty name or blanks only, a
// directory, a missing directory, no access. The pieces written after it are
// collected and go to the file in one write at CloseAppend. When what stays of
// the file is not empty and does not end with a line feed, a carriage return
// and a line feed go first, so the new line never joins the last one.
bool OpenAppend(const std::string& name);
void WriteText(const std::string& text);
void WriteLineEnd();
// Writes what was collected, flushes it to disk and closes. On any failure the
// file is put back as it was (a file the open created is removed) and false is
// returned; also false when nothing was open.
bool CloseAppend();
