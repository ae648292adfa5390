/*
 * Checks how a partly typed file name is completed, which folder it refers to, how that folder is
 * listed and how the matches are shown in one row. Completion and the row are tested on lists of
 * names held in memory; the listing alone reads a real scratch folder. Names are UTF-8, so
 * prefixes and widths go by whole characters and not by bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include "platform/file_name_completion.h"
#include "tests/support/scratch_directory.h"

namespace {

using Names = std::vector<std::string>;

TEST(FileNameCompletion, CompletesAsAShellDoes) {
    // The two names starting with gr go on with characters that share the byte C3, so a prefix
    // compared by bytes would end in half a character.
    const Names folder = {"COLORS.DAT", "COLORS.BAK", "cool.dat", "scenes/", ".hidden.dat",
                          "gr\xC3\xBCn.dat", "gr\xC3\xB6n.dat", "forest.map"};
    struct Case {
        const char* Name;
        std::string Typed;
        std::string Completed;
        Names Matches;
    };
    const Case cases[] = {
        {"one match: the whole name", "f", "forest.map", {"forest.map"}},
        {"several: what they share", "CO", "COLORS.", {"COLORS.BAK", "COLORS.DAT"}},
        {"they share no more", "COLORS.", "COLORS.", {"COLORS.BAK", "COLORS.DAT"}},
        {"case counts", "co", "cool.dat", {"cool.dat"}},
        {"a folder ends in /", "sc", "scenes/", {"scenes/"}},
        {"nothing matches", "x", "x", {}},
        {"a whole name typed", "cool.dat", "cool.dat", {"cool.dat"}},
        {"nothing typed: every visible name", "", "",
         {"COLORS.BAK", "COLORS.DAT", "cool.dat", "forest.map", "gr\xC3\xB6n.dat", "gr\xC3\xBCn.dat", "scenes/"}},
        {"a dot shows the hidden ones", ".", ".hidden.dat", {".hidden.dat"}},
        {"a shared first byte of two characters is no shared character", "g", "gr",
         {"gr\xC3\xB6n.dat", "gr\xC3\xBCn.dat"}},
        {"the folder part is kept", "/home/me/CO", "/home/me/COLORS.", {"COLORS.BAK", "COLORS.DAT"}},
        {"after a slash: the folder's names", "scenes/", "scenes/",
         {"COLORS.BAK", "COLORS.DAT", "cool.dat", "forest.map", "gr\xC3\xB6n.dat", "gr\xC3\xBCn.dat", "scenes/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The listing stands for whichever folder was typed. Completed keeps the folder part,
        // while Matches holds bare names in sorted order.
        const FileNameCompletion completion = CompleteFileName(c.Typed, folder);
        EXPECT_EQ(completion.Completed, c.Completed);
        EXPECT_EQ(completion.Matches, c.Matches);
    }
}

TEST(FileNameCompletion, TheFolderOfATypedName) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "."}, {"COL", "."}, {"scenes/le", "scenes/"}, {"/", "/"}, {"/etc/pa", "/etc/"}, {"a/b/", "a/b/"},
    };
    // The folder is what comes up to and including the last slash, or "." without one.
    for (const auto& [typed, folder] : cases) EXPECT_EQ(FolderOfTyped(typed), folder) << typed;
}

TEST(FileNameCompletion, AFolderListsItsNamesAndMarksItsFolders) {
    ScratchDirectory directory;
    directory.Write("COLORS.DAT", "");
    // The byte FF occurs in no valid UTF-8 text.
    directory.Write("\xFFnot-utf8.dat", "");
    ASSERT_EQ(mkdir(directory.PathOf("scenes").c_str(), 0700), 0);
    Names names = NamesInFolder(directory.Path());
    // A folder is read in no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Names{"COLORS.DAT", "scenes/"})) << "a name that cannot be typed is left out";
    EXPECT_EQ(NamesInFolder(directory.PathOf("scenes") + "/"), Names{});
    EXPECT_EQ(NamesInFolder(directory.PathOf("missing")), Names{});
}

TEST(FileNameCompletion, TheMatchesInOneRow) {
    struct Case {
        const char* Name;
        Names Matches;
        std::size_t Width;
        std::string Row;
    };
    // Two blanks part the names, and the dots need room too. At width 12, "aaaa  bbbb" takes 10,
    // but "  ..." after it would make 15, so just one name stays.
    const Case cases[] = {
        {"all fit", {"a.dat", "b.dat"}, 38, "a.dat  b.dat"},
        {"exactly the width", {"aaaaaa", "bb"}, 10, "aaaaaa  bb"},
        {"the rest as dots", {"aaaa", "bbbb", "cccc"}, 12, "aaaa  ..."},
        {"not even one fits", {"a-very-long-name.dat", "b"}, 10, "..."},
        {"characters, not bytes", {"gr\xC3\xBCn", "gr\xC3\xB6n"}, 10, "gr\xC3\xBCn  gr\xC3\xB6n"},
        {"none", {}, 38, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MatchesRow(c.Matches, c.Width), c.Row);
    }
}

}  // namespace
