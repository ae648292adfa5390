// The working colour through the desktop's clipboard.
#pragma once

#include <optional>
#include <string>

#include "app/editor_state.h"

// The working colour as "rgb <0.80, 0.50, 0.20>".
std::string ColorClipboardText(const EditColor& color);
// A colour from clipboard text: any colour form of the colour files
// ("rgb <...>", "color red ...", a whole declaration), or "#RRGGBB" or "#RGB"
// (levels of 255: sRGB taken to linear light as rendered, level / 255 as
// written); blanks and line ends around it allowed. Nothing for any other
// text.
std::optional<EditColor> ColorFromClipboardText(const std::string& text, ColorLook look);

// "Copied " and the text, or a shorter note where that would not fit row 12.
std::string CopiedMessage(const std::string& text);

// Ctrl+C and Ctrl+V in the command loop.
void CopyColorCommand(EditorState& state);
void PasteColorCommand(EditorState& state);
