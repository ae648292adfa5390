// Where the files a colour file includes are found, as the ray tracer finds
// them: beside the file that includes them first, then in each library
// folder in the order given.
#pragma once

#include <string>
#include <vector>

#include "colors/color_declarations.h"

// The library folders: those given on the command line (-L DIR,
// --library=DIR), then those of HLV_LIBRARY, which separates them with ":".
std::vector<std::string> LibraryFolders(const std::vector<std::string>& given, const std::string& environment);

// Opens what a file at `filePath`, or one it includes, includes: a name
// from "/" on as it is, any other one in the including file's folder, then
// in each library folder.
IncludeOpener FolderOpener(const std::string& filePath, const std::vector<std::string>& libraries);
