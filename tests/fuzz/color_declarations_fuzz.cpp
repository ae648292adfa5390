// The fuzzer's bytes as a file of its own must read without harm; and the
// same bytes, taken as choices, build a well-formed scene file whose colours
// are known as it is built (declarations of every form between comments,
// strings, macros, declarations of other things and files it includes,
// nested, missing or including themselves): the reader must list exactly
// those colours, with the texts the file gives, count the ones it cannot
// read, find the file's style and its macros, and read back a line saved
// to it. Both files must read the same from the input channel, a piece of
// any size at a time, as from memory.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "colors/color_declarations.h"
#include "colors/color_file_writer.h"
#include "colors/color_table.h"
#include "colors/number_from_text.h"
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

struct Colour {
    std::string Name;
    // Red, green, blue, filter and transmit as the row keeps them.
    std::string Parts[5];
};

struct Model {
    std::string File;
    std::vector<Colour> Colours;
    // The colours later declarations may name: the file's (but those with
    // blanks in their names) and those of the files it includes.
    std::vector<Colour> Known;
    // The files the file includes, by the name it gives them.
    std::map<std::string, std::string> Includes;
    int Unreadable = 0;
    // Some file the file names in an #include is not there.
    bool MissingInclude = false;
    // The colours an included file declares with #local.
    std::vector<std::string> Locals;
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
    static const char* const words[] = {"#declare", "#DECLARE", "declare", "DECLARE", "# declare", "#local"};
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

void KeywordColour(Choices& choices, Model& model, Colour& colour) {
    const bool capitals = choices.Next(2) == 0;
    model.File += capitals ? "COLOR" : (choices.Next(2) == 0 ? "color" : "colour");
    static const char* const lower[] = {"red", "green", "blue", "filter", "transmit"};
    static const char* const upper[] = {"RED", "GREEN", "BLUE", "FILTER", "TRANSMIT"};
    for (unsigned n = 0, count = choices.Next(4) + 1; n < count; ++n) {
        const unsigned part = choices.Next(5);
        colour.Parts[part] = Pick(choices, Numbers);
        model.File += (n > 0 && choices.Next(2) == 0 ? "," : "") + Blank(choices) +
                      (capitals ? upper[part] : lower[part]) + Blank(choices) + colour.Parts[part];
    }
}

void VectorColour(Choices& choices, Model& model, Colour& colour) {
    static const char* const forms[] = {"rgb", "rgbf", "rgbt", "rgbft", "color rgb", "RGB"};
    const std::string form = Pick(choices, forms);
    const std::size_t size = form.find("ft") != std::string::npos       ? 5
                             : form.back() == 'f' || form.back() == 't' ? 4
                                                                        : 3;
    model.File += form + Blank(choices) + "<";
    // rgbt's fourth value is its transmit.
    const std::size_t fourth = form.back() == 't' && size == 4 ? 4 : 3;
    for (std::size_t n = 0; n < size; ++n) {
        const std::string number = Pick(choices, Numbers);
        colour.Parts[n < 3 ? n : (n == 3 ? fourth : 4)] = number;
        model.File += (n > 0 ? "," + Blank(choices) : "") + number;
    }
    model.File += ">";
}

double ValueOf(const std::string& number) {
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

// A function and the choice: max of two, and the smaller by a comparison,
// which keeps the text of the one it takes.
void ComputedColour(Choices& choices, Model& model, Colour& colour) {
    const std::string a = Pick(choices, Numbers);
    const std::string b = Pick(choices, Numbers);
    const std::string c = Pick(choices, Numbers);
    model.File += "rgb <max(" + a + "," + Blank(choices) + b + "), (" + a + " < " + b + " ? " + a + " : " + b +
                  "), " + c + ">";
    colour.Parts[0] = ComputedText(std::max(ValueOf(a), ValueOf(b)));
    colour.Parts[1] = ValueOf(a) < ValueOf(b) ? a : b;
    colour.Parts[2] = c;
}

void OneNumberColour(Choices& choices, Model& model, Colour& colour) {
    const std::string number = Pick(choices, Numbers);
    // A single number stands for all three parts, so its text is expected in each of them.
    colour.Parts[0] = colour.Parts[1] = colour.Parts[2] = number;
    model.File += "rgb " + number;
}

const Colour* EarlierKnown(Choices& choices, const Model& model) {
    return model.Known.empty() ? nullptr : &model.Known[choices.Next(unsigned(model.Known.size()))];
}

// A colour declared earlier: as it is, or with one part changed.
bool EarlierColour(Choices& choices, Model& model, Colour& colour) {
    const Colour* known = EarlierKnown(choices, model);
    if (known == nullptr) return false;
    const Colour earlier = *known;
    for (int n = 0; n < 5; ++n) colour.Parts[n] = earlier.Parts[n];
    if (choices.Next(2) == 0) {
        model.File += earlier.Name;
        return true;
    }
    static const char* const words[] = {"red", "green", "blue"};
    const unsigned part = choices.Next(3);
    colour.Parts[part] = Pick(choices, Numbers);
    model.File += "color " + earlier.Name + " " + words[part] + " " + colour.Parts[part];
    return true;
}

// A colour's value, of any of the forms; false when there is none to name.
bool ColourValue(Choices& choices, Model& model, Colour& colour) {
    switch (choices.Next(5)) {
        case 0: KeywordColour(choices, model, colour); return true;
        case 1: VectorColour(choices, model, colour); return true;
        case 2: OneNumberColour(choices, model, colour); return true;
        case 3: ComputedColour(choices, model, colour); return true;
        default: return EarlierColour(choices, model, colour);
    }
}

void AColour(Choices& choices, Model& model) {
    // An older save's name with a blank is listed, but no later declaration
    // may name it.
    const bool blank = choices.Next(6) == 0;
    Colour colour{"C" + std::to_string(model.Colours.size()) + (blank ? " x" : ""), {"0", "0", "0", "", ""}};
    const std::size_t start = model.File.size();
    model.File += DeclareWord(choices) + Blank(choices) + colour.Name + (blank ? " " : Blank(choices)) + "=" +
                  Blank(choices);
    if (!ColourValue(choices, model, colour)) {
        model.File.resize(start);
        return;
    }
    EndDeclaration(choices, model, true);
    model.Colours.push_back(colour);
    if (!blank) model.Known.push_back(colour);
}

// A file the file includes: colours it declares are known after the
// include but listed nowhere; its #local ones stay in it. Some files are
// missing, some include the file itself; some include others in turn.
void AnInclude(Choices& choices, Model& model, int depth) {
    const std::string name = "inc" + std::to_string(model.Includes.size()) + ".inc";
    const unsigned kind = choices.Next(6);
    model.File += "#include \"" + (kind == 0 ? "missing.inc" : kind == 1 ? std::string("main.dat") : name) + "\"\r\n";
    if (kind == 0) {
        model.MissingInclude = true;
        return;
    }
    if (kind == 1) return;
    Model inner;
    inner.Known = model.Known;
    inner.Includes.swap(model.Includes);
    inner.Includes[name] = "";
    for (unsigned n = 0, count = choices.Next(4) + 1; n < count; ++n) {
        if (depth < 2 && choices.Next(4) == 0) {
            AnInclude(choices, inner, depth + 1);
            continue;
        }
        const bool local = choices.Next(3) == 0;
        Colour colour{name.substr(0, name.size() - 4) + "c" + std::to_string(n), {"0", "0", "0", "", ""}};
        const std::size_t start = inner.File.size();
        inner.File += (local ? "#local " : "#declare ") + colour.Name + " = ";
        if (!ColourValue(choices, inner, colour)) {
            inner.File.resize(start);
            continue;
        }
        inner.File += ";\r\n";
        if (!local) inner.Known.push_back(colour);
        if (local) inner.Locals.push_back(colour.Name);
    }
    model.Includes.swap(inner.Includes);
    model.Includes[name] = inner.File;
    model.Known = inner.Known;
    model.MissingInclude = model.MissingInclude || inner.MissingInclude;
    // After the file a #local of it is no colour at all.
    for (const std::string& local : inner.Locals) {
        model.File += "#declare After" + local + " = color " + local + ";\r\n";
        ++model.Unreadable;
    }
}

// Text that holds declarations the file does not make.
void Noise(Choices& choices, Model& model) {
    static const char* const hidden[] = {
        "// #declare X1 = rgb 1;\r\n",
        "/* #declare X2 = color red 1\r\n#declare X3 = rgb <1, 0, 0>; */\r\n",
        "#macro Tint(A)\r\n #declare X4 = rgb A;\r\n #if (1) #declare X5 = rgb 1; #end\r\n#end\r\n",
        "/* /* #declare X9 = rgb 1; */\r\n #declare X10 = rgb 1; */\r\n",
        "#ifdef (Never) #macro Shade (B) rgb B #end #end\r\n",
        "\x1a\x1a\r\n",
        "#ifndef (Guard) #declare Guard = 1; #end\r\n",
        "sphere { 0, 1 pigment { color red 1 } }\r\n",
        "#macro Inc() #include \"never.inc\" #end\r\n",
        "#declare X7[2] = rgb 1;\r\n",
        "\r\n",
        "\n\r",
        "\r",
        "\t \n",
    };
    const std::string piece = Pick(choices, hidden);
    model.File += piece;
    for (const char* macro : {"Tint", "Shade", "Inc"}) {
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
    static const char* const forms[] = {"color Nowhere", "rgb <Dim(1), 0, 0>", "rgb 1/0", "srgb Missing(2)",
                                        "rgb sqrt(-1)"};
    model.File += DeclareWord(choices) + " U = " + Pick(choices, forms) + ";\r\n";
    ++model.Unreadable;
}

Model BuildFile(Choices& choices) {
    Model model;
    while (choices.Left() && model.File.size() < 20000) {
        switch (choices.Next(7)) {
            case 0:
            case 1: AColour(choices, model); break;
            case 2:
            case 3: Noise(choices, model); break;
            case 4: OtherDeclaration(choices, model); break;
            case 5: AnInclude(choices, model, 0); break;
            default: UnreadableColour(choices, model); break;
        }
    }
    std::sort(model.Macros.begin(), model.Macros.end());
    model.Macros.erase(std::unique(model.Macros.begin(), model.Macros.end()), model.Macros.end());
    return model;
}

// The model's include files from memory, each read a piece of the given
// size at a time.
IncludeOpener OpenerOf(const std::map<std::string, std::string>& includes, std::size_t piece) {
    IncludeOpener opener;
    opener.FilePath = "main.dat";
    opener.Open = [&includes, piece](std::string_view name, const std::string&, InputChannel& channel,
                                     std::string& path) {
        if (name == "main.dat") {
            path = "main.dat";
            OpenReadBuffer(channel, "", piece);
            return true;
        }
        const auto found = includes.find(std::string(name));
        if (found == includes.end()) return false;
        path = found->first;
        OpenReadBuffer(channel, found->second, piece);
        return true;
    };
    return opener;
}

// The bytes from the input channel in pieces of the given size.
DeclarationsRead ReadInPieces(std::string_view bytes, std::size_t piece, ColorTable& table,
                              const std::map<std::string, std::string>& includes) {
    InputChannel channel;
    OpenReadBuffer(channel, bytes, piece);
    DeclarationsRead read = ReadChannelDeclarations(channel, &table, OpenerOf(includes, piece));
    CloseRead(channel);
    return read;
}

bool SameRows(const ColorTable& a, const ColorTable& b) {
    if (RowCount(a) != RowCount(b)) return false;
    for (int row = 1; row <= RowCount(a); ++row) {
        const ColorRecord x = TableRow(a, row);
        const ColorRecord y = TableRow(b, row);
        if (x.Name != y.Name || x.RedText != y.RedText || x.GreenText != y.GreenText || x.BlueText != y.BlueText ||
            x.FilterText != y.FilterText || x.TransmitText != y.TransmitText) {
            return false;
        }
    }
    return true;
}

bool SameRead(const DeclarationsRead& a, const DeclarationsRead& b) {
    return a.Colors == b.Colors && a.Unreadable == b.Unreadable && a.NeedIncludes == b.NeedIncludes &&
           a.Trouble == b.Trouble && a.TroubleName == b.TroubleName && a.LineEnd == b.LineEnd &&
           a.LastColorHasSemicolon == b.LastColorHasSemicolon && a.LastHasSemicolon == b.LastHasSemicolon &&
           a.EndsInComment == b.EndsInComment && a.EndsInMacro == b.EndsInMacro &&
           a.MacroNames == b.MacroNames && a.Bytes == b.Bytes;
}

// Read a piece at a time, of a size the bytes choose, the file lists what
// it lists from memory.
void CheckInPieces(std::string_view bytes, const ColorTable& table, const DeclarationsRead& read,
                   std::size_t piece, const std::map<std::string, std::string>& includes = {}) {
    ColorTable pieceTable;
    const DeclarationsRead inPieces = ReadInPieces(bytes, piece, pieceTable, includes);
    CHECK_PROPERTY(
        SameRead(inPieces, read) && SameRows(pieceTable, table),
        "read in pieces of " + std::to_string(piece) + " as from memory: " + Shown(std::string(bytes)));
}

void CheckAnyBytes(std::string_view bytes) {
    ColorTable table;
    static const std::map<std::string, std::string> none;
    const DeclarationsRead read = ReadDeclarations(bytes, table, OpenerOf(none, std::string_view::npos));
    CheckInPieces(bytes, table, read, bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 64);
    CHECK_PROPERTY(read.Colors == RowCount(table), "one row for each colour listed");
    for (int n = 1; n <= RowCount(table); ++n) {
        const ColorRecord row = TableRow(table, n);
        for (const std::string* text : {&row.RedText, &row.GreenText, &row.BlueText}) {
            CHECK_PROPERTY(!text->empty() && std::isfinite(NumberFromText(*text)),
                           "a listed part is a finite number: " + Shown(*text));
        }
        for (const std::string* text : {&row.FilterText, &row.TransmitText}) {
            CHECK_PROPERTY(std::isfinite(NumberFromText(*text)), "filter and transmit are finite: " + Shown(*text));
        }
    }
}

void CheckModel(const Model& model) {
    ColorTable table;
    const DeclarationsRead read = ReadDeclarations(model.File, table, OpenerOf(model.Includes, std::string_view::npos));
    CHECK_PROPERTY(read.Colors == int(model.Colours.size()),
                   "the file's colours are listed: " + Shown(model.File));
    for (std::size_t n = 0; n < model.Colours.size(); ++n) {
        const Colour& colour = model.Colours[n];
        const ColorRecord row = TableRow(table, int(n + 1));
        CHECK_PROPERTY(row.Name == colour.Name && row.RedText == colour.Parts[0] &&
                           row.GreenText == colour.Parts[1] && row.BlueText == colour.Parts[2] &&
                           row.FilterText == colour.Parts[3] && row.TransmitText == colour.Parts[4],
                       "colour " + colour.Name + " as the file gives it: " + Shown(model.File));
    }
    CHECK_PROPERTY(read.Unreadable + read.NeedIncludes == model.Unreadable,
                   "unreadable colours counted: " + Shown(model.File));
    CHECK_PROPERTY((read.Trouble != IncludeTrouble::None) == model.MissingInclude ||
                       read.Trouble == IncludeTrouble::Cycle,
                   "an include not found is noted: " + Shown(model.File));
    const bool semicolon =
        model.AnyColour ? model.LastColourSemicolon : (model.AnyDeclaration ? model.LastAnySemicolon : true);
    CHECK_PROPERTY(WantsSemicolon(read) == semicolon, "the file's style: " + Shown(model.File));
    CHECK_PROPERTY(!read.EndsInComment && !read.EndsInMacro,
                   "every comment and macro closed: " + Shown(model.File));
    CHECK_PROPERTY(read.MacroNames == model.Macros, "the file's macros: " + Shown(model.File));
    CheckInPieces(model.File, table, read, 1 + model.File.size() % 97, model.Includes);
}

void CheckSavedLine(const Model& model, Choices& choices) {
    const EditColor color{float(choices.Next(101)) / 100.0f, float(choices.Next(256)) / 255.0f,
                          float(choices.Next(7)) / 6.0f, float(choices.Next(3)) / 4.0f,
                          float(choices.Next(3)) / 5.0f};
    const IncludeOpener opener = OpenerOf(model.Includes, std::string_view::npos);
    const bool semicolon = WantsSemicolon(ScanDeclarations(model.File, opener));
    const std::string file = model.File + DeclarationLine("Saved", color, " // n", semicolon);
    ColorTable table;
    const DeclarationsRead read = ReadDeclarations(file, table, opener);
    CHECK_PROPERTY(read.Colors == int(model.Colours.size()) + 1, "the saved line is listed: " + Shown(file));
    const ColorRecord row = TableRow(table, read.Colors);
    const auto written = [](float part) { return WritesPart(part) ? FormatField("#.##", part) : ""; };
    CHECK_PROPERTY(row.Name == "Saved" && row.RedText == FormatField("#.##", color.Red) &&
                       row.GreenText == FormatField("#.##", color.Green) &&
                       row.BlueText == FormatField("#.##", color.Blue) &&
                       row.FilterText == written(color.Filter) && row.TransmitText == written(color.Transmit),
                   "the saved colour reads back: " + Shown(file));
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
