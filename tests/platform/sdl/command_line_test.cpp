/*
 * Feeds argument lists to ReadCommandLine and compares the request it returns with tables of
 * expected values. Read puts the program name in front, so the tables hold only what a user would
 * type after it. The first table covers actions, file names and quiet, and the next two cover the
 * look and the library folders. In all three a refused request has a message and an empty file
 * name. The last tests check the help and version texts, which need no arguments.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/command_line.h"

namespace {

// Quiet comes last and has a default, so only the rows that expect it need to name it.
struct CommandLineCase {
    const char* Name;
    std::vector<const char*> Arguments;  // after the program name
    StartAction Action;
    std::string FileName;
    std::string Error;
    bool Quiet = false;
};

StartRequest Read(const std::vector<const char*>& arguments) {
    // The count passed on includes the program name. No null pointer closes the list, as one does
    // in the argv of main, so the reader has to go by the count.
    std::vector<const char*> argv{"qen"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return ReadCommandLine(static_cast<int>(argv.size()), argv.data());
}

// Help is found anywhere before a double dash, even behind errors: in "-x a b --help" both the
// unknown option and the second file give way to it. After the double dash "--help" is a file
// name.
TEST(CommandLine, ReadsGnuStyle) {
    const CommandLineCase cases[] = {
        {"nothing", {}, StartAction::Run, "", ""},
        {"one file", {"my.dat"}, StartAction::Run, "my.dat", ""},
        {"a name with blanks is one file", {"my colours.dat"}, StartAction::Run, "my colours.dat", ""},
        {"dash alone is a file", {"-"}, StartAction::Run, "-", ""},
        {"double dash ends the options", {"--", "--help"}, StartAction::Run, "--help", ""},
        {"help", {"--help"}, StartAction::Help, "", ""},
        {"short help", {"-h"}, StartAction::Help, "", ""},
        {"help after a file", {"my.dat", "-h"}, StartAction::Help, "", ""},
        {"help wins over an error", {"-x", "a", "b", "--help"}, StartAction::Help, "", ""},
        {"version", {"--version"}, StartAction::Version, "", ""},
        {"quiet", {"-q", "my.dat"}, StartAction::Run, "my.dat", "", true},
        {"long quiet after the file", {"my.dat", "--quiet"}, StartAction::Run, "my.dat", "", true},
        {"a quiet file after the double dash", {"--", "-q"}, StartAction::Run, "-q", ""},
        {"unknown option", {"--colour", "my.dat"}, StartAction::Refuse, "", "qen: unknown option '--colour'"},
        {"two files",
         {"a.dat", "b.dat"},
         StartAction::Refuse,
         "",
         "qen: more than one file given ('a.dat', 'b.dat')"},
        {"a second file after the double dash",
         {"a.dat", "--", "-b"},
         StartAction::Refuse,
         "",
         "qen: more than one file given ('a.dat', '-b')"},
    };
    for (const CommandLineCase& c : cases) {
        // Names the row in each failure message, since all rows share one test.
        SCOPED_TRACE(c.Name);
        const StartRequest request = Read(c.Arguments);
        EXPECT_EQ(request.Action, c.Action);
        EXPECT_EQ(request.FileName, c.FileName);
        EXPECT_EQ(request.Error, c.Error);
        EXPECT_EQ(request.Options.Quiet, c.Quiet);
    }
}

TEST(CommandLine, LookSetsTheLookForTheRun) {
    struct Case {
        const char* Name;
        std::vector<const char*> Arguments;
        // Empty means that no look was asked for, which is a different answer from either look.
        std::optional<ColorLook> Look;
        std::string FileName;
        std::string Error;
    };
    // In "--look written a.dat" the option takes the next argument, so the file is a.dat and not
    // "written". A missing value and a wrong value have different messages, and "--looks=written"
    // must not pass as "--look" with something behind it.
    const Case cases[] = {
        {"none: each file chooses", {"a.dat"}, std::nullopt, "a.dat", ""},
        {"rendered", {"--look=rendered", "a.dat"}, ColorLook::Rendered, "a.dat", ""},
        {"written, as the next argument", {"--look", "written", "a.dat"}, ColorLook::Written, "a.dat", ""},
        {"the last one counts", {"--look=written", "--look=rendered"}, ColorLook::Rendered, "", ""},
        {"after the double dash a file", {"--", "--look=written"}, std::nullopt, "--look=written", ""},
        {"unknown look",
         {"--look=sRGB", "a.dat"},
         std::nullopt,
         "",
         "qen: unknown look 'sRGB' (--look=rendered or --look=written)"},
        {"empty look",
         {"--look="},
         std::nullopt,
         "",
         "qen: unknown look '' (--look=rendered or --look=written)"},
        {"no look at the end",
         {"a.dat", "--look"},
         std::nullopt,
         "",
         "qen: option '--look' needs rendered or written"},
        {"only the whole word",
         {"--looks=written"},
         std::nullopt,
         "",
         "qen: unknown option '--looks=written'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const StartRequest request = Read(c.Arguments);
        // The table has no column for the action: an empty Error stands for Run and any other for
        // Refuse.
        EXPECT_EQ(request.Action, c.Error.empty() ? StartAction::Run : StartAction::Refuse);
        EXPECT_EQ(request.Options.Look, c.Look);
        EXPECT_EQ(request.FileName, c.FileName);
        EXPECT_EQ(request.Error, c.Error);
    }
}

TEST(CommandLine, LibraryFoldersAreTakenInOrder) {
    const struct Case {
        const char* Name;
        std::vector<const char*> Arguments;
        // Folders add up in the order given, whereas of several looks the last one counts.
        std::vector<std::string> Folders;
        std::string FileName;
        std::string Error;
    } cases[] = {
        {"long with =", {"--library=/usr/share/hlv", "a.dat"}, {"/usr/share/hlv"}, "a.dat", ""},
        {"long, the next argument", {"--library", "inc", "a.dat"}, {"inc"}, "a.dat", ""},
        {"short, joined and apart", {"-Linc", "-L", "lib dir", "a.dat"}, {"inc", "lib dir"}, "a.dat", ""},
        {"in the order given", {"-L", "b", "--library=a", "-Lc"}, {"b", "a", "c"}, "", ""},
        {"after the double dash a file", {"--", "-Linc"}, {}, "-Linc", ""},
        {"no folder at the end", {"a.dat", "-L"}, {}, "", "qen: option '-L' needs a folder"},
        {"an empty folder", {"--library=", "a.dat"}, {}, "", "qen: option '--library=' needs a folder"},
        {"a longer word", {"--librarys=x"}, {}, "", "qen: unknown option '--librarys=x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const StartRequest request = Read(c.Arguments);
        EXPECT_EQ(request.Action, c.Error.empty() ? StartAction::Run : StartAction::Refuse);
        // A refused request must hold no folders, whatever the row lists.
        EXPECT_EQ(request.Options.LibraryFolders, c.Error.empty() ? c.Folders : std::vector<std::string>{});
        EXPECT_EQ(request.FileName, c.FileName);
        EXPECT_EQ(request.Error, c.Error);
    }
}

TEST(CommandLine, HelpNamesTheFileTheVariableAndTheOptions) {
    const std::string help = HelpText("Keys: the editor's own.\n");
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(help.rfind("Usage: qen [OPTION]... [FILE]\n", 0), 0u);
    // The last part runs across a line break: the key text handed in must stand on a line of its
    // own, with the F11 line directly after it.
    for (const char* part : {"HLV", "COLORS.DAT", "appended", "--help", "--quiet", "--version", "--look=LOOK",
                             "--library=DIR", "HLV_LIBRARY", "#include", "assumed_gamma 1.0",
                             "\nKeys: the editor's own.\nF11 or Alt+Enter"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    std::size_t start = 0;
    while (start < help.size()) {
        const std::size_t end = help.find('\n', start);
        // The length leaves out the line break itself, and 79 is still allowed.
        EXPECT_LE(end - start, 79u) << "a help line wider than a terminal: "
                                    << help.substr(start, end - start);
        start = end + 1;
    }
}

// The text is compared whole, so a new version number has to be entered here as well.
TEST(CommandLine, VersionIsTheProjectVersion) { EXPECT_EQ(VersionText(), "qen (Mirovandeliquary) 2.0.0\n"); }

}  // namespace
