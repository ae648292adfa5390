// Text files as the editor uses them: one input channel read byte by byte,
// and one output channel that appends a whole line at a time.
//
// End of file is reached when no byte is left or the next byte is 26.
// Appending starts at the end of the file, or at the first byte 26 among its
// last 128 bytes, which is overwritten.
#pragma once

#include <string>

// ---- Input channel --------------------------------------------------------

// Fails, with one signal whatever the cause, for a missing file, a bad name, a
// missing directory, a directory, no access, an empty name or blanks only.
// Closes the channel first.
bool OpenRead(const std::string& name);
bool AtEnd();
// The next byte without taking it; -1 at end of file.
int PeekByte();
// Takes the next byte; -1 at end of file.
int ReadByte();
// Does nothing when the channel is not open.
void CloseRead();

// ---- Output channel -------------------------------------------------------

// Creates a missing file. The pieces written after it are collected and go to
// the file in one write at CloseAppend.
bool OpenAppend(const std::string& name);
void WriteText(const std::string& text);
void WriteLineEnd();
// Writes what was collected, flushes it to disk and closes. On any failure the
// file is cut back to the length it had and false is returned.
bool CloseAppend();
