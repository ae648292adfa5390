// The message that names the file just loaded.
#pragma once

#include <string>

// "Loaded NAME", within the MessageLine's cleared width; a long name keeps
// its end (the file's own name) and loses its start to "...".
std::string LoadedFileMessage(const std::string& fileName);
