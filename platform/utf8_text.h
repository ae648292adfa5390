// Text as the editor keeps it: UTF-8, in which a byte that does not start a
// well-formed sequence stands for its code page 437 character, so files
// written on the PC keep their look. One character fills one screen cell.
#pragma once

#include <string>
#include <string_view>

std::u32string DecodeText(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
void AppendUtf8(std::string& out, char32_t character);
// The same characters as well-formed UTF-8 (for the desktop's strings).
std::string ValidUtf8(std::string_view text);
// The length of the well-formed UTF-8 sequence at the start of text; 0 when
// none starts there.
std::size_t Utf8SequenceLength(std::string_view text);
// Code page 437 text as UTF-8.
std::string Cp437ToUtf8(const std::string& text);
