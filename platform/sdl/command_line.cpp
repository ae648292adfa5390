/*
 * Turns the argument vector into one StartRequest, and builds the help and version texts.
 * ReadCommandLine walks the arguments once and hands each option to ReadOneOption, which tries the
 * look option, the library option, the flag table and the action table in that order. The readers
 * return an error text, empty for success, and write what they learn into the shared request. An
 * option that takes its value from the next argument moves the caller's index i forward, so the
 * walk doesn't see that value again. Nothing is printed here and nothing ends the program: the
 * caller acts on the Action it gets back.
 */
#include "platform/sdl/command_line.h"

#include <array>
#include <string_view>

#include "platform/look_names.h"

#ifndef QEN_VERSION
#error "QEN_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace {

// An option that chooses what the program does instead of editing; matched by its whole text, so
// "-hq" is not "-h".
struct Option {
    std::string_view Text;
    StartAction Action;
};

constexpr std::array<Option, 3> Options = {{
    {"--help", StartAction::Help},
    {"-h", StartAction::Help},
    {"--version", StartAction::Version},
}};

// Options that only set a start option.
struct Flag {
    std::string_view Text;
    // A pointer to member, so a further on/off option needs only a bool in StartOptions and a row
    // in Flags.
    bool StartOptions::*Field;
};

constexpr std::array<Flag, 2> Flags = {{
    {"--quiet", &StartOptions::Quiet},
    {"-q", &StartOptions::Quiet},
}};

constexpr std::string_view LookOption = "--look";
constexpr std::string_view LibraryOption = "--library";
constexpr std::string_view ShortLibraryOption = "-L";

// Keeps only the error: the file name and options read so far are dropped. The "qen: " prefix is
// added here, so the readers' messages come without it.
StartRequest Refused(const std::string& error) { return {StartAction::Refuse, {}, {}, "qen: " + error}; }

bool TakeFlag(std::string_view argument, StartOptions& options) {
    for (const Flag& flag : Flags) {
        if (flag.Text != argument) continue;
        options.*flag.Field = true;
        return true;
    }
    return false;
}

// "--look=LOOK", or "--look" with LOOK the next argument.
bool IsLookOption(std::string_view argument) {
    // The character after the name must be '=' or absent; "--looks" is therefore left to be
    // reported as an unknown option.
    return argument.substr(0, LookOption.size()) == LookOption &&
           (argument.size() == LookOption.size() || argument[LookOption.size()] == '=');
}

// Takes the look from the option (and the argument after it); an error when
// it names none.
std::string ReadLook(std::string_view argument, int argc, const char* const* argv, int& i,
                     StartOptions& options) {
    std::string_view value;
    // IsLookOption has already made sure that a longer argument has '=' at index 6, so the value
    // of "--look=written" starts at 7.
    if (argument.size() > LookOption.size()) {
        value = argument.substr(LookOption.size() + 1);
    } else if (i + 1 < argc) {
        // The next argument is taken whatever it looks like: "--look --quiet" reads "--quiet" as
        // the look and gives an error.
        value = argv[++i];
    } else {
        return "option '--look' needs rendered or written";
    }
    if (const std::optional<ColorLook> look = LookOfOptionValue(value)) {
        options.Look = look;
        return "";
    }
    return "unknown look '" + std::string(value) + "' (--look=rendered or --look=written)";
}

// "--library=DIR", "--library DIR", "-LDIR" or "-L DIR": one more folder
// where included files are looked for. An error when no folder follows.
bool IsLibraryOption(std::string_view argument) {
    return argument.substr(0, ShortLibraryOption.size()) == ShortLibraryOption ||
           (argument.substr(0, LibraryOption.size()) == LibraryOption &&
            (argument.size() == LibraryOption.size() || argument[LibraryOption.size()] == '='));
}

std::string ReadLibrary(std::string_view argument, int argc, const char* const* argv, int& i,
                        StartOptions& options) {
    const bool isShort = argument.substr(0, ShortLibraryOption.size()) == ShortLibraryOption;
    // Where an attached folder starts: 2 for "-Linc", 10 for "--library=inc", one past the '='.
    const std::size_t named = isShort ? ShortLibraryOption.size() : LibraryOption.size() + 1;
    std::string_view folder;
    if (argument.size() > (isShort ? named : LibraryOption.size())) {
        folder = argument.substr(named);
    } else if (i + 1 < argc) {
        folder = argv[++i];
    } else {
        return "option '" + std::string(argument) + "' needs a folder";
    }
    // Catches "--library=" and an empty next argument, which both get past the length tests above.
    if (folder.empty()) return "option '" + std::string(argument) + "' needs a folder";
    // Appended, never replaced, because the order given is the order of the search.
    options.LibraryFolders.emplace_back(folder);
    return "";
}

bool LooksLikeOption(std::string_view argument) {
    // "-" alone is a file name, as it is for other programs.
    return argument.size() > 1 && argument[0] == '-';
}

// One option and the value it takes; the error it gives, empty for none.
std::string ReadOneOption(std::string_view argument, int argc, const char* const* argv, int& i,
                          StartRequest& request) {
    if (IsLookOption(argument)) return ReadLook(argument, argc, argv, i, request.Options);
    if (IsLibraryOption(argument)) return ReadLibrary(argument, argc, argv, i, request.Options);
    bool known = TakeFlag(argument, request.Options);
    for (const Option& option : Options) {
        if (option.Text != argument) continue;
        known = true;
        // The first action stands: "--version --help" shows the version.
        if (request.Action == StartAction::Run) request.Action = option.Action;
    }
    return known ? std::string() : "unknown option '" + std::string(argument) + "'";
}

}  // namespace

// Help and version win over everything else on the line, as in GNU programs;
// errors are reported in the order the arguments stand.
StartRequest ReadCommandLine(int argc, const char* const* argv) {
    StartRequest request;
    std::string error;
    int files = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // Must come before the option test, since "--" itself looks like an option. After it even
        // "-x" is a file name, and a second "--" is one too.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && (IsLookOption(argument) || IsLibraryOption(argument) || LooksLikeOption(argument))) {
            const std::string wrong = ReadOneOption(argument, argc, argv, i, request);
            // Only the first error is kept, but the walk goes on, so that a later "--help" is
            // still found.
            if (error.empty()) error = wrong;
            continue;
        }
        if (++files == 1) {
            request.FileName = argument;
        } else if (error.empty()) {
            error = "more than one file given ('" + request.FileName + "', '" + std::string(argument) + "')";
        }
    }
    // Tested before the error, so "qen --bad --help" shows the help.
    if (request.Action != StartAction::Run) return {request.Action, {}, {}, {}};
    if (!error.empty()) return Refused(error);
    return request;
}

// The keys text must end with a line end, as the F11 line follows it directly.
std::string HelpText(std::string_view keys) {
    return std::string(UsageLine) +
           "\n"
           "Edit the named colours of a Halvoran colour file in a window.\n"
           "\n"
           "FILE is the colour file to edit. Without it, the file named by the\n"
           "environment variable HLV is edited, else COLORS.DAT in the current folder.\n"
           "Saved colours are appended to FILE, or to the file chosen with Files,\n"
           "Output; the window's title shows both. No line is ever changed or removed.\n"
           "\n" +
           std::string(keys) +
           "F11 or Alt+Enter toggles full screen.\n"
           "\n"
           "An #include is looked for beside the file that includes it, then in each\n"
           "folder given with -L or --library, then in each of HLV_LIBRARY (folders\n"
           "separated by ':'). What it declares is known to the declarations after it.\n"
           "\n"
           "As rendered, a colour shows as the ray tracer renders it in a scene with\n"
           "assumed_gamma 1.0 (sRGB, 8 bits); as written, its numbers show straight\n"
           "as 6-bit levels. A file whose declarations end without ';' (the older\n"
           "style) opens as written, any other as rendered.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -L, --library=DIR\n"
           "                   look for included files in DIR too (again for more)\n"
           "      --look=LOOK  rendered or written: the look for the whole run\n"
           "  -q, --quiet      play no sound (M turns the sounds on and off)\n"
           "      --version    show the version and exit\n"
           "      --           end the options: the next argument is FILE\n"
           "\n"
           "See qen(1) for the whole story.\n";
}

std::string VersionText() { return std::string("qen (Mirovandeliquary) ") + QEN_VERSION + "\n"; }
