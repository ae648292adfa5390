/*
 * Completes a partly typed path and formats the candidates for one row of the screen.
 * FolderOfTyped and CompleteFileName split the path at the same slash, so names listed by
 * NamesInFolder for that folder can be matched against the part after it. MatchesRow then joins as
 * many matches as the width allows.
 */
#include "platform/file_name_completion.h"

#include <dirent.h>

#include <algorithm>
#include <string_view>
#include <sys/stat.h>

#include "platform/utf8_text.h"

namespace {

constexpr std::string_view Gap = "  ";
constexpr std::string_view More = "...";

std::size_t LastSlash(const std::string& typed) {
    // For "maps/re" this gives 5, the start of "re"; without a slash the whole text is the name.
    const std::size_t slash = typed.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

bool Begins(const std::string& name, const std::string& start) { return name.compare(0, start.size(), start) == 0; }

// Whole characters, so a shared first byte of two different characters is
// never added.
std::u32string SharedStart(const std::vector<std::string>& names) {
    // The list must not be empty. The order of the names does not affect the result.
    std::u32string shared = DecodeText(names.front());
    for (const std::string& name : names) {
        const std::u32string characters = DecodeText(name);
        // Given both ends, the comparison stops at the shorter text, so a name that begins another
        // is handled.
        const auto differ = std::mismatch(shared.begin(), shared.end(), characters.begin(), characters.end());
        shared.erase(differ.first, shared.end());
    }
    return shared;
}

std::size_t Characters(const std::string& text) { return DecodeText(text).size(); }

bool IsFolder(const std::string& path) {
    struct stat status {};
    // stat follows links, so a link to a folder counts as one; a failed call counts as no folder.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

FileNameCompletion CompleteFileName(const std::string& typed, const std::vector<std::string>& namesInFolder) {
    const std::size_t baseStart = LastSlash(typed);
    const std::string base = typed.substr(baseStart);
    // Names starting with a dot are offered only once the dot has been typed.
    const bool hidden = base.rfind('.', 0) == 0;
    FileNameCompletion completion{typed, {}};
    for (const std::string& name : namesInFolder) {
        if (Begins(name, base) && (hidden || name.rfind('.', 0) != 0)) completion.Matches.push_back(name);
    }
    std::sort(completion.Matches.begin(), completion.Matches.end());
    if (completion.Matches.empty()) return completion;
    const std::string shared = EncodeUtf8(SharedStart(completion.Matches));
    // Typing "maps/re" with "red.inc" and "redder.inc" present gives "maps/red". When the matches
    // share nothing beyond the typed part, the text stays as it was.
    if (shared.size() > base.size()) completion.Completed = typed.substr(0, baseStart) + shared;
    return completion;
}

std::string FolderOfTyped(const std::string& typed) {
    const std::size_t baseStart = LastSlash(typed);
    // A name directly under the root has its start at 1, so the folder is "/" rather than ".".
    return baseStart == 0 ? "." : typed.substr(0, baseStart);
}

std::vector<std::string> NamesInFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return names;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // A name that ValidUtf8 would alter is left out, since the altered text would no longer
        // name the file.
        if (name == "." || name == ".." || ValidUtf8(name) != name) continue;
        // The added slash lets a completed folder name be followed at once by a name inside it.
        names.push_back(IsFolder(prefix + name) ? name + "/" : name);
    }
    closedir(listing);
    return names;
}

std::string MatchesRow(const std::vector<std::string>& matches, std::size_t width) {
    // Characters of the first count names, two blanks apart.
    std::vector<std::size_t> lengths{0};
    for (const std::string& name : matches) {
        lengths.push_back(lengths.back() + (lengths.size() > 1 ? Gap.size() : 0) + Characters(name));
    }
    // Names are dropped from the end until the gap and the dots fit too. For "ab", "cde" and "f"
    // in width 9 the lengths are 0, 2, 7 and 10, so only "ab" stays, followed by the dots. With no
    // name left, the dots stand alone.
    std::size_t count = matches.size();
    const bool allFit = lengths.back() <= width;
    while (!allFit && count > 0 && lengths[count] + (count > 0 ? Gap.size() : 0) + More.size() > width) --count;
    std::string row;
    for (std::size_t i = 0; i < count; ++i) row += std::string(i > 0 ? Gap : "") + matches[i];
    if (!allFit) row += std::string(count > 0 ? Gap : "") + std::string(More);
    return row;
}
