// Saving one colour: a declaration line appended to the output file and the
// colour added to the table as its new last row.
#pragma once

#include <string>

#include "app/editor_state.h"

enum class AppendOutcome {
    Appended,     // line on disk, row added and current, ChirpSound played
    EmptyName,    // nothing done
    TableFull,    // line on disk, no row added (512 rows in use)
    WriteFailed,  // file untouched, nothing added, BuzzSound played
    // The file holds a byte 26 that the line would stand behind, where the
    // reader never looks: refused as WriteFailed is.
    BehindEndMark,
};

// The line: "#declare " name " = color RED #.## GREEN #.## BLUE #.##" comment
// " QEN designed color", CR LF.
std::string DeclarationLine(const std::string& name, float red, float green,
                            float blue, const std::string& comment);

// name comes back without its leading blanks.
AppendOutcome AppendColor(EditorState& state, std::string& name, float red,
                          float green, float blue, const std::string& comment);
