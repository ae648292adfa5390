// Saving one colour: a declaration line appended to the output file and the
// colour added to the table as its new last row.
#pragma once

#include <string>
#include <string_view>

#include "colors/editor_state.h"

enum class AppendOutcome {
    Appended,     // line on disk, row added and current, ChirpSound played
    EmptyName,    // nothing done
    WriteFailed,  // file untouched, nothing added, BuzzSound played
};

// The line: "#declare " name " = color red #.## green #.## blue #.##", then
// ";" when asked, the comment, " QEN designed color", CR LF.
std::string DeclarationLine(const std::string& name, float red, float green,
                            float blue, const std::string& comment, bool semicolon = true);

// Whether a line appended to the file now should end its declaration with
// ";": yes, unless the file's last colour declaration has none (without a
// colour declaration its last declaration decides); yes for a new or empty
// file. Read from the file as it is, unless it is unchanged since the editor
// last read or wrote it.
bool FileWantsSemicolon(const std::string& fileName);
// The style found by a read of all of the file's bytes (bytes.size() of
// them), kept for the next save while the file stays as it was.
void RememberFileStyle(const std::string& fileName, std::size_t bytesRead, bool semicolon);

// name comes back without its leading blanks.
AppendOutcome AppendColor(EditorState& state, std::string& name, float red,
                          float green, float blue, const std::string& comment);
