// The editor's entry point: start-up, the load loop and the command loop.
// Never returns: the run ends in the exit box or the usage text.
#pragma once

#include <string_view>

#include "app/editor_state.h"

// The colour file when nothing names one.
inline constexpr std::string_view DefaultFileName = "COLORS.DAT";

[[noreturn]] void RunQen(EditorState& state);

// The start name: the command tail without its leading blanks, else HLV,
// else "COLORS.DAT".
std::string StartFileName(const std::string& commandTail, const std::string& hlv);
