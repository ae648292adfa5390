// What the message line says of a load: the file just loaded, one that
// cannot be, what a load could not read.
#pragma once

#include <string>

#include "colors/color_declarations.h"
#include "colors/color_file_reader.h"

// The lead and the file's name, within the MessageLine's cleared width; a
// long name keeps its end (the file's own name) and loses its start to "...".
std::string FileMessage(const std::string& lead, const std::string& fileName);
// "Loaded NAME".
std::string LoadedFileMessage(const std::string& fileName);
// What a load that did not open the file or failed part-way tells the user.
std::string LoadFailureMessage(LoadOutcome outcome);
// "3 colors could not be read." ("1 color ..."); empty for none.
std::string UnreadableMessage(int count);
// What a load tells of what it could not read: the first include that was
// not read and how many declarations went unread ("colors.inc not found: 8
// unread"), else UnreadableMessage; empty when all was read. At most
// MessageCells characters.
std::string LoadNote(const DeclarationsRead& read);
