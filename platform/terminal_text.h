// Text from outside (an SDL error, a file name, the environment) made safe to
// print on a terminal.
#pragma once

#include <string>
#include <string_view>

// Control characters (C0, DEL and C1) and bytes that are not UTF-8 come back
// as \xHH, so no escape sequence can reach the terminal; other characters,
// UTF-8 ones included, stay as they are.
std::string TerminalSafe(std::string_view text);
// The same line by line: the line feeds between the lines stay.
std::string TerminalSafeLines(std::string_view text);
