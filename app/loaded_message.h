// The messages that name a file: the one just loaded, one that cannot be.
#pragma once

#include <string>

// The lead and the file's name, within the MessageLine's cleared width; a
// long name keeps its end (the file's own name) and loses its start to "...".
std::string FileMessage(const std::string& lead, const std::string& fileName);
// "Loaded NAME".
std::string LoadedFileMessage(const std::string& fileName);
