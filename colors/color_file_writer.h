// Saving one colour: a declaration line appended to the output file in the
// file's own style.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "colors/color_declarations.h"
#include "colors/color_table.h"
#include "colors/declaration_line.h"
#include "colors/edit_color.h"
#include "platform/file_stamp.h"

enum class AppendOutcome {
    Appended,   // line on disk
    EmptyName,  // nothing done
    // The rest are refused, the file untouched.
    WriteFailed,
    // The file ends inside an unclosed "/*" or #macro, where the line would
    // be part of the comment or the macro.
    InsideComment,
    InsideMacro,
    // The file gives one of its macros the name.
    MacroName,
    // Another program held the file's lock for as long as a save waits.
    Busy,
    // The file's declarations would take more memory than there is.
    OutOfMemory,
};

// What the editor last read of a file, or wrote to it: the file's stamp
// then, its last bytes and what its declarations were.
struct RememberedStyle {
    std::string Name;
    FileStamp Stamp;
    std::string Tail;
    DeclarationsRead Read;
};
// Kept by the editor from one look at a file's style to the next.
using StyleMemory = std::optional<RememberedStyle>;

// How a line appended to the file now must look. Its declaration ends with
// ";" unless the file's last colour declaration has none (without a colour
// declaration its last declaration decides); with ";" for a new or empty
// file. Its line ends as the file's first line does. Read from the file as
// it is, unless it is unchanged since the editor last read or wrote it (or
// has only grown since: then only what was added is read). The files it
// includes are found through the opener. Empty when the file's declarations
// would take more memory than there is.
std::optional<OutputStyle> StyleOfOutput(const std::string& fileName, StyleMemory& memory,
                                         const IncludeOpener& opener = {});
// What a read of all of the file's bytes found, kept for the next save while
// the file stays as it was.
void RememberFileStyle(StyleMemory& memory, const std::string& fileName, const DeclarationsRead& read);

// Why a colour of that name cannot be saved into a file of that style:
// the file ends inside a comment or a macro, or names a macro so; nothing
// when it can.
std::optional<AppendOutcome> Refusal(const OutputStyle& style, const std::string& name);
// Appends the line and the style's line end to the file (the lock wait of
// text files included). After the line the file is remembered as read in
// the same style, so the next save reads nothing.
AppendOutcome AppendLine(const std::string& fileName, const std::string& line, const OutputStyle& style,
                         StyleMemory& memory);
// The row the table keeps of a saved colour: each component with seven
// digits, without the sign blank; no filter or transmit text for 0.
ColorRecord SavedRow(const std::string& name, const EditColor& color);
