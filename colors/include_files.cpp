/*
 * Resolves include names to open files. FolderOpener bundles the starting file's canonical path
 * with a callback, which tries the paths from Candidates in order and stops at the first that
 * opens. Both the starting path and the path handed back go through OneNameOf, so they can be
 * compared as plain strings.
 */
#include "colors/include_files.h"

#include <filesystem>
#include <system_error>

#include "platform/text_files.h"

namespace {

namespace fs = std::filesystem;

// One path for one file, however it was named: a link or "../" leads to the
// file itself, so an include of itself is seen as one.
std::string OneNameOf(const std::string& path) {
    // The error code overload reports a failure instead of throwing, and the path then stays as it
    // was given.
    std::error_code failed;
    const fs::path canonical = fs::weakly_canonical(fs::path(path), failed);
    return failed ? path : canonical.string();
}

// For "a.inc" from "scenes/x.pov" with library "lib", this gives "scenes/a.inc", then "lib/a.inc".
std::vector<std::string> Candidates(std::string_view name, const std::string& from,
                                    const std::vector<std::string>& libraries) {
    const fs::path named{std::string(name)};
    if (named.is_absolute()) return {named.string()};
    std::vector<std::string> candidates;
    const fs::path folder = fs::path(from).parent_path();
    candidates.push_back((folder.empty() ? named : folder / named).string());
    for (const std::string& library : libraries) candidates.push_back((fs::path(library) / named).string());
    return candidates;
}

}  // namespace

std::vector<std::string> LibraryFolders(const std::vector<std::string>& given, const std::string& environment) {
    std::vector<std::string> folders;
    for (const std::string& folder : given) {
        if (!folder.empty()) folders.push_back(folder);
    }
    // Empty pieces are dropped: "a::b" gives "a" and "b", and an empty string gives nothing.
    for (std::size_t start = 0; start <= environment.size();) {
        std::size_t end = environment.find(':', start);
        if (end == std::string::npos) end = environment.size();
        if (end > start) folders.push_back(environment.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

IncludeOpener FolderOpener(const std::string& filePath, const std::vector<std::string>& libraries) {
    IncludeOpener opener;
    opener.FilePath = OneNameOf(filePath);
    // The folders are captured by copy, so the opener may outlive the caller's list.
    opener.Open = [libraries](std::string_view name, const std::string& from, InputChannel& channel,
                              std::string& path) {
        if (name.empty()) return false;
        for (const std::string& candidate : Candidates(name, from, libraries)) {
            if (OpenRead(channel, candidate)) {
                path = OneNameOf(candidate);
                return true;
            }
        }
        return false;
    };
    return opener;
}
