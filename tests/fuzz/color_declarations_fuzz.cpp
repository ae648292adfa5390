// The fuzzer's bytes as a file of its own must read without harm; and the
// same bytes, taken as choices, build a well-formed scene file whose colours
// are known as it is built (declarations of every form between comments,
// strings, macros and declarations of other things): the reader must list
// exactly those colours, with the texts the file gives, count the ones it
// cannot read, find the file's style and its macros, and read back a line
// saved to it. Both files must read the same from the input channel, a
// piece of any size at a time, as from memory.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "colors/color_declarations.h"
#include "colors/color_file_writer.h"
#include "colors/color_table.h"
#include "platform/number_field.h"
#include "platform/text_files.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The fuzzer's bytes as a stream of choices; zeros once they run out.
struct Choices {
    // Points into the fuzzer's own buffer, which must outlive this struct; nothing is copied.
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;

    // One byte makes one choice: byte 7 with a count of 4 gives 3. The count must not be zero
    // while bytes are left. Once they run out the answer is 0, so the first option of a list is
    // what an exhausted input picks.
    unsigned Next(unsigned count) { return At < Size ? Data[At++] % count : 0; }
    bool Left() const { return At < Size; }
};

// The array's length is deduced, so an option added to a list can be chosen without a count to
// update.
template <std::size_t N>
const char* Pick(Choices& choices, const char* const (&options)[N]) {
    return options[choices.Next(unsigned(N))];
}

// The parts are kept as the texts written to the file, not as numbers: "0.50" must come back as
// "0.50", not as "0.5".
struct Colour {
    std::string Name;
    std::string Parts[3];
};

// The file's text and what the reader should report of it. Whatever appends to File must update
// the expectations in the same step, or CheckModel fails on a correct reader.
struct Model {
    std::string File;
    std::vector<Colour> Colours;
    int Unreadable = 0;
    // Holds a real answer only once AnyColour is set; LastAnySemicolon depends on AnyDeclaration
    // in the same way.
    bool LastColourSemicolon = true;
    bool AnyColour = false;
    bool LastAnySemicolon = true;
    bool AnyDeclaration = false;
    std::vector<std::string> Macros;  // sorted, each once
};

// Several spellings of equal values (".5" and "0.50", "1" and "1E0") show whether the reader keeps
// the text or rewrites it.
const char* const Numbers[] = {"0", "1", ".5", "0.25", "1.0", "0.125", "2e-1", "0.50", "3", "1E0"};
// Byte 26 is a blank to the ray tracer; block comments nest.
const char* const Blanks[] = {" ",         "  ",   "\t",
                              "\r\n  ",    "\n",   " /* x */ ",
                              " // c\r\n", "\x1a", " /* a /* #declare X0 = rgb 1; */ b */ "};

// None of the choices is empty, so the words on either side never run together; the line comment
// among them brings its own line end.
std::string Blank(Choices& choices) { return Pick(choices, Blanks); }

std::string DeclareWord(Choices& choices) {
    static const char* const words[] = {"#declare", "#DECLARE", "declare", "DECLARE", "# declare"};
    return Pick(choices, words);
}

// Ends a declaration with ";" or not, and remembers which.
void EndDeclaration(Choices& choices, Model& model, bool colour) {
    const bool semicolon = choices.Next(2) == 0;
    model.File += semicolon ? ";" : "";
    // Both endings finish the line, so the next piece starts on a new one and "// note" cannot
    // swallow it.
    model.File += choices.Next(2) == 0 ? "\r\n" : " // note\n";
    model.AnyDeclaration = true;
    model.LastAnySemicolon = semicolon;
    // A colour sets both pairs of flags, another declaration only the general pair; CheckModel
    // needs them apart to find the style.
    if (colour) {
        model.AnyColour = true;
        model.LastColourSemicolon = semicolon;
    }
}

// Writes one to four parts by name, in any order and with repeats. The last value of a part wins,
// as each overwrites Parts: "red 1 red .5" expects ".5". Parts not named keep the "0" that AColour
// set.
void KeywordColour(Choices& choices, Model& model, Colour& colour) {
    const bool capitals = choices.Next(2) == 0;
    model.File += capitals ? "COLOR" : (choices.Next(2) == 0 ? "color" : "colour");
    static const char* const lower[] = {"red", "green", "blue"};
    static const char* const upper[] = {"RED", "GREEN", "BLUE"};
    for (unsigned n = 0, count = choices.Next(4) + 1; n < count; ++n) {
        const unsigned part = choices.Next(3);
        colour.Parts[part] = Pick(choices, Numbers);
        model.File += (n > 0 && choices.Next(2) == 0 ? "," : "") + Blank(choices) +
                      (capitals ? upper[part] : lower[part]) + Blank(choices) + colour.Parts[part];
    }
}

void VectorColour(Choices& choices, Model& model, Colour& colour) {
    static const char* const forms[] = {"rgb", "rgbf", "rgbt", "rgbft", "color rgb", "RGB"};
    const std::string form = Pick(choices, forms);
    // "ft" is looked for first because "rgbft" also ends in "t" and would otherwise get four
    // numbers instead of five.
    const std::size_t size = form.find("ft") != std::string::npos       ? 5
                             : form.back() == 'f' || form.back() == 't' ? 4
                                                                        : 3;
    model.File += form + Blank(choices) + "<";
    for (std::size_t n = 0; n < size; ++n) {
        const std::string number = Pick(choices, Numbers);
        // A fourth or fifth number goes into the file but not into the expected colour, which has
        // three parts only.
        if (n < 3) colour.Parts[n] = number;
        model.File += (n > 0 ? "," + Blank(choices) : "") + number;
    }
    model.File += ">";
}

void OneNumberColour(Choices& choices, Model& model, Colour& colour) {
    const std::string number = Pick(choices, Numbers);
    // A single number stands for all three parts, so its text is expected in each of them.
    colour.Parts[0] = colour.Parts[1] = colour.Parts[2] = number;
    model.File += "rgb " + number;
}

// A colour declared earlier: as it is, or with one part changed.
bool EarlierColour(Choices& choices, Model& model, Colour& colour) {
    // With no colour to refer to, nothing is written and no choice is used up; the caller takes
    // back what it has already begun.
    if (model.Colours.empty()) return false;
    const Colour& earlier = model.Colours[choices.Next(unsigned(model.Colours.size()))];
    for (int n = 0; n < 3; ++n) colour.Parts[n] = earlier.Parts[n];
    if (choices.Next(2) == 0) {
        model.File += earlier.Name;
        return true;
    }
    static const char* const words[] = {"red", "green", "blue"};
    // Only the chosen part is replaced: an earlier colour of 1, 0, 0 with "green .5" is expected
    // as 1, .5, 0.
    const unsigned part = choices.Next(3);
    colour.Parts[part] = Pick(choices, Numbers);
    model.File += "color " + earlier.Name + " " + words[part] + " " + colour.Parts[part];
    return true;
}

void AColour(Choices& choices, Model& model) {
    // Named by the number of colours so far (C0, C1, ...), so a name is never declared twice and
    // EarlierColour's reference has one meaning.
    Colour colour{"C" + std::to_string(model.Colours.size()), {"0", "0", "0"}};
    const std::size_t start = model.File.size();
    model.File += DeclareWord(choices) + Blank(choices) + colour.Name + Blank(choices) + "=" + Blank(choices);
    switch (choices.Next(4)) {
        case 0: KeywordColour(choices, model, colour); break;
        case 1: VectorColour(choices, model, colour); break;
        case 2: OneNumberColour(choices, model, colour); break;
        default:
            if (!EarlierColour(choices, model, colour)) {
                // The word, name and "=" are already in the file; cutting back to the start leaves
                // no half declaration behind.
                model.File.resize(start);
                return;
            }
    }
    EndDeclaration(choices, model, true);
    // Added only when complete, so a colour cannot be picked as its own earlier colour.
    model.Colours.push_back(colour);
}

// Text that holds declarations the file does not make.
void Noise(Choices& choices, Model& model) {
    // Each piece closes the comments and macros it opens and ends with a line break, so whatever
    // follows is read as usual. None of the X names may be listed as a colour.
    static const char* const hidden[] = {
        "// #declare X1 = rgb 1;\r\n",
        "/* #declare X2 = color red 1\r\n#declare X3 = rgb <1, 0, 0>; */\r\n",
        "#macro Tint(A)\r\n #declare X4 = rgb A;\r\n #if (1) #declare X5 = rgb 1; #end\r\n#end\r\n",
        "/* /* #declare X9 = rgb 1; */\r\n #declare X10 = rgb 1; */\r\n",
        "#ifdef (Never) #macro Shade (B) rgb B #end #end\r\n",
        "\x1a\x1a\r\n",
        "#include \"colors.inc\"\r\n",
        "#ifndef (Guard) #declare Guard = 1; #end\r\n",
        "sphere { 0, 1 pigment { color red 1 } }\r\n",
        "#local X6 = rgb 1;\r\n",
        "#declare X7[2] = rgb 1;\r\n",
        "\r\n",
        "\n\r",
        "\r",
        "\t \n",
    };
    const std::string piece = Pick(choices, hidden);
    model.File += piece;
    // Shade is expected although it stands inside "#ifdef (Never)". Repeats are pushed too;
    // BuildFile removes them.
    for (const char* macro : {"Tint", "Shade"}) {
        if (piece.find(std::string("#macro ") + macro) != std::string::npos) model.Macros.push_back(macro);
    }
    // The guard is a float declared with ";".
    if (piece.find("Guard = 1;") != std::string::npos) {
        model.AnyDeclaration = true;
        model.LastAnySemicolon = true;
    }
}

// Declarations of other things: floats, strings, textures, colour maps.
void OtherDeclaration(Choices& choices, Model& model) {
    // Only the float changes the expected style. The string, texture and colour map leave the
    // flags alone, even though the string's line ends with ";".
    model.File += DeclareWord(choices) + " ";
    switch (choices.Next(4)) {
        case 0:
            model.File += "F = 2";
            EndDeclaration(choices, model, false);
            return;
        case 1: model.File += "S = \"#declare X8 = rgb 1;\";\r\n"; return;
        case 2: model.File += "T = texture { pigment { color red 1 } }\r\n"; return;
        default: model.File += "M = color_map { [0 color red 1] [1 rgb 0] }\r\n"; return;
    }
}

void UnreadableColour(Choices& choices, Model& model) {
    static const char* const forms[] = {"color Nowhere", "rgb <sin(1), 0, 0>", "rgb 1/0", "srgb Missing(2)"};
    model.File += DeclareWord(choices) + " U = " + Pick(choices, forms) + ";\r\n";
    // Counted but not listed, and the style flags stay as they were: a ";" here does not outweigh
    // an earlier colour written without one.
    ++model.Unreadable;
}

Model BuildFile(Choices& choices) {
    Model model;
    // Every turn uses at least one byte, so the loop ends. The size is tested before a piece is
    // added, so the file may pass 20000 by part of the last piece.
    while (choices.Left() && model.File.size() < 20000) {
        switch (choices.Next(6)) {
            case 0:
            case 1: AColour(choices, model); break;
            case 2:
            case 3: Noise(choices, model); break;
            case 4: OtherDeclaration(choices, model); break;
            default: UnreadableColour(choices, model); break;
        }
    }
    // std::unique drops only neighbouring repeats, so the sort must come first. CheckModel
    // compares the list as a whole, order included.
    std::sort(model.Macros.begin(), model.Macros.end());
    model.Macros.erase(std::unique(model.Macros.begin(), model.Macros.end()), model.Macros.end());
    return model;
}

// The bytes from the input channel in pieces of the given size.
DeclarationsRead ReadInPieces(std::string_view bytes, std::size_t piece, ColorTable& table) {
    OpenReadBuffer(bytes, piece);
    DeclarationsRead read = ReadChannelDeclarations(&table);
    // Closed before returning, so that the next reading opens the channel afresh.
    CloseRead();
    return read;
}

bool SameRows(const ColorTable& a, const ColorTable& b) {
    // Comparing the sizes first keeps the index into b within its rows.
    if (a.Rows.size() != b.Rows.size()) return false;
    for (std::size_t n = 0; n < a.Rows.size(); ++n) {
        const ColorRecord& x = a.Rows[n];
        const ColorRecord& y = b.Rows[n];
        if (x.Name != y.Name || x.RedText != y.RedText || x.GreenText != y.GreenText ||
            x.BlueText != y.BlueText) {
            return false;
        }
    }
    return true;
}

bool SameRead(const DeclarationsRead& a, const DeclarationsRead& b) {
    return a.Colors == b.Colors && a.Unreadable == b.Unreadable &&
           a.LastColorHasSemicolon == b.LastColorHasSemicolon && a.LastHasSemicolon == b.LastHasSemicolon &&
           a.EndsInComment == b.EndsInComment && a.EndsInMacro == b.EndsInMacro &&
           a.MacroNames == b.MacroNames && a.Bytes == b.Bytes;
}

// Read a piece at a time, of a size the bytes choose, the file lists what
// it lists from memory.
void CheckInPieces(std::string_view bytes, const ColorTable& table, const DeclarationsRead& read,
                   std::size_t piece) {
    // A fresh table, so that its rows come from this reading alone.
    ColorTable pieceTable;
    const DeclarationsRead inPieces = ReadInPieces(bytes, piece, pieceTable);
    CHECK_PROPERTY(
        SameRead(inPieces, read) && SameRows(pieceTable, table),
        "read in pieces of " + std::to_string(piece) + " as from memory: " + Shown(std::string(bytes)));
}

void CheckAnyBytes(std::string_view bytes) {
    ColorTable table;
    const DeclarationsRead read = ReadDeclarations(bytes, table);
    // The first byte gives a size from 1 to 64: byte 65 gives 2. Empty input has no first byte and
    // takes 1. The unsigned cast keeps bytes above 127 from giving a negative remainder.
    CheckInPieces(bytes, table, read, bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 64);
    CHECK_PROPERTY(read.Colors == RowCount(table), "one row for each colour listed");
    for (const ColorRecord& row : table.Rows) {
        for (const std::string* text : {&row.RedText, &row.GreenText, &row.BlueText}) {
            CHECK_PROPERTY(!text->empty() && std::isfinite(NumberFromText(*text)),
                           "a listed part is a finite number: " + Shown(*text));
        }
    }
}

void CheckModel(const Model& model) {
    ColorTable table;
    const DeclarationsRead read = ReadDeclarations(model.File, table);
    // Checked before the rows are looked up: a failure aborts here, so the loop below asks only
    // for rows that were listed.
    CHECK_PROPERTY(read.Colors == int(model.Colours.size()),
                   "the file's colours are listed: " + Shown(model.File));
    for (std::size_t n = 0; n < model.Colours.size(); ++n) {
        const Colour& colour = model.Colours[n];
        // Table rows count from 1 and the model's colours from 0, so C0 is in row 1.
        const ColorRecord& row = TableRow(table, int(n + 1));
        CHECK_PROPERTY(row.Name == colour.Name && row.RedText == colour.Parts[0] &&
                           row.GreenText == colour.Parts[1] && row.BlueText == colour.Parts[2],
                       "colour " + colour.Name + " as the file gives it: " + Shown(model.File));
    }
    CHECK_PROPERTY(read.Unreadable == model.Unreadable, "unreadable colours counted: " + Shown(model.File));
    // The last colour decides, then the last other declaration that counts, and with neither a
    // semicolon is expected. A colour without ";" followed by "F = 2;" therefore still expects
    // none.
    const bool semicolon =
        model.AnyColour ? model.LastColourSemicolon : (model.AnyDeclaration ? model.LastAnySemicolon : true);
    CHECK_PROPERTY(WantsSemicolon(read) == semicolon, "the file's style: " + Shown(model.File));
    CHECK_PROPERTY(!read.EndsInComment && !read.EndsInMacro,
                   "every comment and macro closed: " + Shown(model.File));
    CHECK_PROPERTY(read.MacroNames == model.Macros, "the file's macros: " + Shown(model.File));
    // Sizes run from 1 to 97; a file of 200 bytes is read 7 at a time.
    CheckInPieces(model.File, table, read, 1 + model.File.size() % 97);
}

// Appends a line as a save would and reads the whole file again. The file is empty or ends with a
// line break, so the new line needs none before it.
void CheckSavedLine(const Model& model, Choices& choices) {
    // All three lie from 0 to 1, in steps of a hundredth, of 1/255 and of a sixth. The last two
    // mostly need rounding to fit two decimals: 1/6 is saved as 0.17.
    const float parts[] = {float(choices.Next(101)) / 100.0f, float(choices.Next(256)) / 255.0f,
                           float(choices.Next(7)) / 6.0f};
    const bool semicolon = WantsSemicolon(ScanDeclarations(model.File));
    const std::string file =
        model.File + DeclarationLine("Saved", parts[0], parts[1], parts[2], " // n", semicolon);
    ColorTable table;
    const DeclarationsRead read = ReadDeclarations(file, table);
    CHECK_PROPERTY(read.Colors == int(model.Colours.size()) + 1, "the saved line is listed: " + Shown(file));
    // The saved line stands last in the file, so its row number equals the count of colours.
    const ColorRecord& row = TableRow(table, read.Colors);
    // Compared with the formatted text, not with the float, since the rounding to two decimals
    // loses digits.
    CHECK_PROPERTY(row.Name == "Saved" && row.RedText == FormatField("#.##", parts[0]) &&
                       row.GreenText == FormatField("#.##", parts[1]) &&
                       row.BlueText == FormatField("#.##", parts[2]),
                   "the saved colour reads back: " + Shown(file));
    // The saved line is now the last colour and so decides the style itself; a line written in the
    // wrong style would change the answer for the next save.
    CHECK_PROPERTY(WantsSemicolon(read) == semicolon, "a save keeps the file's style");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckAnyBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    Choices choices{data, size};
    const Model model = BuildFile(choices);
    CheckModel(model);
    // Starts again at the first byte, because building the file has usually used up the other
    // choices and only zeros would be left.
    Choices more{data, size};
    CheckSavedLine(model, more);
    return 0;
}
