// Saving one colour: a declaration line appended to the output file and the
// colour added to the table as its new last row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "colors/color_declarations.h"
#include "colors/editor_state.h"

enum class AppendOutcome {
    Appended,   // line on disk, row added and current, ChirpSound played
    EmptyName,  // nothing done
    // The rest are refused with BuzzSound, the file untouched, nothing added.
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

// A component as a saved line writes it: "#.##", or, for a value that field
// can only show with "%" (10 or more, -1 or less), a plain number the ray
// tracer reads.
std::string WrittenComponent(float value);

// The line: "#declare " name " = color red #.## green #.## blue #.##", then
// ";" when asked, the comment, " QEN designed color", CR LF.
std::string DeclarationLine(const std::string& name, float red, float green, float blue,
                            const std::string& comment, bool semicolon = true);

// How a line appended to the file now must look. Its declaration ends with
// ";" unless the file's last colour declaration has none (without a colour
// declaration its last declaration decides); with ";" for a new or empty
// file. Read from the file as it is, unless it is unchanged since the editor
// last read or wrote it. Empty when the file's declarations would take more
// memory than there is.
std::optional<OutputStyle> StyleOfOutput(const std::string& fileName);
// The style found by a read of all of the file's bytes (bytesRead of them),
// kept for the next save while the file stays as it was.
void RememberFileStyle(const std::string& fileName, std::uint64_t bytesRead, const OutputStyle& style);

// name comes back without its leading blanks.
AppendOutcome AppendColor(EditorState& state, std::string& name, float red, float green, float blue,
                          const std::string& comment);
