// Saving the working colour: its line appended to the output file, and the
// colour added to the table as its new last row.
#pragma once

#include <string>

#include "app/editor_state.h"
#include "colors/color_file_writer.h"

// The save of the colour under the name into OutputFileName, the chirp when
// it is on disk (the row then added and current), the buzz when it is
// refused (nothing added). name comes back without its leading blanks.
AppendOutcome AppendColor(EditorState& state, std::string& name, const EditColor& color,
                          const std::string& comment);
