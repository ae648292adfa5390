// A socket at a path, for tests of files that are not regular files.
#pragma once

#include <string>

// A Unix stream socket bound to the path and listening, so that it has a
// listener while the descriptor stays open; -1 when that fails.
int ListeningSocket(const std::string& path);
