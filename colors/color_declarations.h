// The colours a scene file declares: "#declare NAME = EXPRESSION" (also
// #DECLARE, the older bare words declare and DECLARE, and #local), in file
// order, with what the files it includes declare known to the declarations
// after the include.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colors/color_table.h"
#include "colors/scene_scanner.h"

// How the reader opens the files a file includes; the caller knows where
// they are (colors/include_files.h), the reader only asks.
struct IncludeOpener {
    // The path of the file being read, from which its includes are found.
    std::string FilePath;
    // Opens on the channel the file that `name` stands for when the file at
    // `from` includes it, and gives the path it opened (one path for one
    // file, whichever way it was named). False when none opens. Empty: no
    // include is ever found.
    std::function<bool(std::string_view name, const std::string& from, InputChannel& channel,
                       std::string& path)>
        Open;
};

// Includes nest at most this deep.
constexpr int IncludeDepthLimit = 32;

// Why a file the reader met in an #include was not read.
enum class IncludeTrouble : std::uint8_t {
    None,
    NotFound,
    Cycle,       // it includes itself, through others or directly
    TooDeep,     // more than IncludeDepthLimit files include one another
    ReadFailed,  // it opened but could not be read to its end
};

struct DeclarationsRead {
    int Colors = 0;
    // Declarations that begin like a colour but could not be evaluated.
    int Unreadable = 0;
    // Declarations that name what a file the reader could not include would
    // have declared (also through other such declarations).
    int NeedIncludes = 0;
    // The first include the reader could not read, as the file names it.
    IncludeTrouble Trouble = IncludeTrouble::None;
    std::string TroubleName;
    // Whether the last colour declaration, and the last declaration of any
    // kind that was evaluated, ended with ";". Empty when there was none.
    std::optional<bool> LastColorHasSemicolon;
    std::optional<bool> LastHasSemicolon;
    FirstLineEnd LineEnd = FirstLineEnd::None;
    // The file ends inside an unclosed "/*" or an unclosed #macro: whatever
    // is added at its end would be part of the comment or the macro.
    bool EndsInComment = false;
    bool EndsInMacro = false;
    // The file's last byte ends a line.
    bool EndsWithLineEnd = false;
    // The names the file and what it includes give their macros (sorted,
    // each once): no declaration may take one.
    std::vector<std::string> MacroNames;
    // All the bytes read.
    std::uint64_t Bytes = 0;
    // The read stopped early: the memory a load may take ran out, or the
    // input channel could not be read to its end.
    bool OutOfMemory = false;
    bool ReadFailed = false;
};

// Puts the colours, in file order, into rows 1 to n of an empty table.
DeclarationsRead ReadDeclarations(std::string_view bytes, ColorTable& table, const IncludeOpener& opener = {});
// The same without keeping the colours: only the counts and the style.
DeclarationsRead ScanDeclarations(std::string_view bytes, const IncludeOpener& opener = {});
// The same for the bytes left on the open input channel, read a
// bounded piece at a time; the table may be null. Stops once the memory a
// load may take (RoomFromNow) is used up.
DeclarationsRead ReadChannelDeclarations(InputChannel& channel, ColorTable* table, const IncludeOpener& opener = {});
// The bytes left on the channel are those added at `before.Bytes` to a file
// that read as `before`, which ended at a line end outside any comment or
// macro: what the whole file reads as, but for the colours counted (and for
// declarations of those bytes that name a value of the file before them,
// which are not evaluated).
DeclarationsRead ReadChannelDeclarationsAfter(InputChannel& channel, const DeclarationsRead& before,
                                              const IncludeOpener& opener);

// Whether a declaration added at the end keeps the file's style with ";":
// as its last colour declaration, else as its last declaration, else yes.
bool WantsSemicolon(const DeclarationsRead& read);

// What a line appended at the end of a file must know of it.
struct OutputStyle {
    bool Semicolon = true;
    // CR LF or LF, as the file's first line ends; CR LF for a file without one.
    std::string LineEnd = "\r\n";
    bool EndsInComment = false;
    bool EndsInMacro = false;
    std::vector<std::string> MacroNames;
};
OutputStyle StyleOf(const DeclarationsRead& read);
// The file gives one of its macros that name.
bool NamesMacro(const OutputStyle& style, const std::string& name);

// The colour of one piece of text, such as a pasted one: a colour expression
// ("rgb <0.8, 0.5, 0.2>", "color red 0.8 green 0.5", "rgbf <1, 1, 1, 0.9>")
// or a whole declaration of one: red, green, blue, filter and transmit.
// Nothing for any other text, or for text left after the colour.
std::optional<std::array<double, ColorParts>> ReadOneColor(std::string_view text);
