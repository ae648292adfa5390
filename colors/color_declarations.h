// The colours a scene file declares: "#declare NAME = EXPRESSION" (also
// #DECLARE, and the older bare words declare and DECLARE), in file order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colors/color_table.h"

struct DeclarationsRead {
    int Colors = 0;
    // Declarations that begin like a colour but could not be evaluated.
    int Unreadable = 0;
    // Whether the last colour declaration, and the last declaration of any
    // kind that was evaluated, ended with ";". Empty when there was none.
    std::optional<bool> LastColorHasSemicolon;
    std::optional<bool> LastHasSemicolon;
    // The file ends inside an unclosed "/*" or an unclosed #macro: whatever
    // is added at its end would be part of the comment or the macro.
    bool EndsInComment = false;
    bool EndsInMacro = false;
    // The names the file gives its macros (sorted, each once): no
    // declaration may take one.
    std::vector<std::string> MacroNames;
    // All the bytes read.
    std::uint64_t Bytes = 0;
    // The read stopped early: the memory a load may take ran out, or the
    // input channel could not be read to its end.
    bool OutOfMemory = false;
    bool ReadFailed = false;
};

// Puts each colour into rows 1 to n of the table (rows above n are left).
DeclarationsRead ReadDeclarations(std::string_view bytes, ColorTable& table);
// The same without storing anything: only the counts and the style.
DeclarationsRead ScanDeclarations(std::string_view bytes);
// The same for the bytes left on the open input channel, read a bounded
// piece at a time; the table may be null. Stops once the memory a load may
// take (RoomFromNow) is used up.
DeclarationsRead ReadChannelDeclarations(ColorTable* table);

// Whether a declaration added at the end keeps the file's style with ";":
// as its last colour declaration, else as its last declaration, else yes.
bool WantsSemicolon(const DeclarationsRead& read);

// What a line appended at the end of a file must know of it.
struct OutputStyle {
    bool Semicolon = true;
    bool EndsInComment = false;
    bool EndsInMacro = false;
    std::vector<std::string> MacroNames;
};
OutputStyle StyleOf(const DeclarationsRead& read);
// The file gives one of its macros that name.
bool NamesMacro(const OutputStyle& style, const std::string& name);

// The colour of one piece of text, such as a pasted one: a colour expression
// ("rgb <0.8, 0.5, 0.2>", "color red 0.8 green 0.5") or a whole declaration
// of one. Nothing for any other text, or for text left after the colour.
std::optional<std::array<double, 3>> ReadOneColor(std::string_view text);

// The text a table row keeps for a computed part: one that NumberFromText
// reads back to the same double.
std::string ComputedText(double value);
