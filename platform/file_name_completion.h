// Tab in a file-name entry, as a shell completes a name: what every name in
// the folder that begins as typed shares is added; the names themselves can
// be listed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct FileNameCompletion {
    // The typed text with what all the matches share added (as typed when
    // they share no more, or nothing matches).
    std::string Completed;
    // The names in the folder that begin as typed, sorted; a folder's name
    // ends in '/'. Names beginning with '.' only when the typed name does.
    std::vector<std::string> Matches;
};

// typed is a path as far as it is typed; namesInFolder are the names in the
// folder it lies in, as NamesInFolder gives them.
FileNameCompletion CompleteFileName(const std::string& typed, const std::vector<std::string>& namesInFolder);

// The folder a typed path lies in: the part up to its last '/', "." when it
// has none.
std::string FolderOfTyped(const std::string& typed);

// The names in a folder, a folder's with '/' at its end, in no order; names
// that are not UTF-8 are left out, since they cannot be typed. Empty when the
// folder cannot be read.
std::vector<std::string> NamesInFolder(const std::string& folder);

// The matches in one row of at most width characters, two blanks apart; when
// not all fit, the row ends with "..." after those that do.
std::string MatchesRow(const std::vector<std::string>& matches, std::size_t width);
