// The words of the ray tracer's scene language that the editor knows. The
// words with a part in the reader are listed here; every other word the
// language reserves comes from colors/reserved-words.tsv (through the
// generated colors/reserved_words.h). A word is matched as written;
// declare and the colour words also in capitals (read liberally; the ray
// tracer itself wants the lower case).
#pragma once

#include <string>
#include <string_view>

enum class WordRole {
    Declare,    // starts a declaration, as a directive or a bare word
    Local,      // #local: a declaration of the file it stands in
    Include,    // #include: the file named next is read there
    Color,      // color, colour: a colour body follows
    RgbForm,    // rgb, srgbf, ...: a vector expression follows
    Component,  // red, green, blue, filter, transmit
    Constant,   // a number or a vector the language names
    Function,   // a float function: its arguments follow in brackets
    Nesting,    // a directive that opens a block closed by #end
    End,        // #end
    Other,      // anything else the ray tracer's current release reserves
};

// The float functions colour files use.
enum FloatFunction { MinOf, MaxOf, AbsOf, IntOf, FloorOf, CeilOf, ModOf, PowOf, SqrtOf, ExpOf, LogOf, SinOf, CosOf };

struct LanguageWord {
    std::string_view Word;
    WordRole Role;
    // Component: its index (red 0 to transmit 4). RgbForm: how many values
    // the vector gives. Constant: its value, or -1 for the unit vectors.
    // Function: its FloatFunction.
    int Index = 0;
    // RgbForm: where its fourth and fifth values go (3 filter, 4 transmit).
    int Fourth = 0;
    bool Srgb = false;
    double Value = 0.0;
};

inline constexpr LanguageWord LanguageWords[] = {
    {"declare", WordRole::Declare},
    {"local", WordRole::Local},
    {"include", WordRole::Include},
    {"color", WordRole::Color},
    {"colour", WordRole::Color},
    {"rgb", WordRole::RgbForm, 3},
    {"rgbf", WordRole::RgbForm, 4, 3},
    {"rgbt", WordRole::RgbForm, 4, 4},
    {"rgbft", WordRole::RgbForm, 5, 3},
    {"srgb", WordRole::RgbForm, 3, 0, true},
    {"srgbf", WordRole::RgbForm, 4, 3, true},
    {"srgbt", WordRole::RgbForm, 4, 4, true},
    {"srgbft", WordRole::RgbForm, 5, 3, true},
    {"red", WordRole::Component, 0},
    {"green", WordRole::Component, 1},
    {"blue", WordRole::Component, 2},
    {"filter", WordRole::Component, 3},
    {"transmit", WordRole::Component, 4},
    {"pi", WordRole::Constant, 0, 0, false, 3.1415926535897932384626},
    {"true", WordRole::Constant, 0, 0, false, 1.0},
    {"yes", WordRole::Constant, 0, 0, false, 1.0},
    {"on", WordRole::Constant, 0, 0, false, 1.0},
    {"false", WordRole::Constant, 0, 0, false, 0.0},
    {"no", WordRole::Constant, 0, 0, false, 0.0},
    {"off", WordRole::Constant, 0, 0, false, 0.0},
    // A still of an animation: the clock stands at its start.
    {"clock", WordRole::Constant, 0, 0, false, 0.0},
    {"x", WordRole::Constant, 0, 0, false, -1.0},
    {"y", WordRole::Constant, 1, 0, false, -1.0},
    {"z", WordRole::Constant, 2, 0, false, -1.0},
    {"min", WordRole::Function, MinOf},
    {"max", WordRole::Function, MaxOf},
    {"abs", WordRole::Function, AbsOf},
    {"int", WordRole::Function, IntOf},
    {"floor", WordRole::Function, FloorOf},
    {"ceil", WordRole::Function, CeilOf},
    {"mod", WordRole::Function, ModOf},
    {"pow", WordRole::Function, PowOf},
    {"sqrt", WordRole::Function, SqrtOf},
    {"exp", WordRole::Function, ExpOf},
    {"log", WordRole::Function, LogOf},
    {"sin", WordRole::Function, SinOf},
    {"cos", WordRole::Function, CosOf},
    {"if", WordRole::Nesting},
    {"ifdef", WordRole::Nesting},
    {"ifndef", WordRole::Nesting},
    {"while", WordRole::Nesting},
    {"for", WordRole::Nesting},
    {"switch", WordRole::Nesting},
    {"macro", WordRole::Nesting},
    {"end", WordRole::End},
};

// The word with a to z changed to A to Z.
std::string InCapitals(std::string_view word);

// The word as written in the table or reserved by the ray tracer's current
// release, or the capitals of a colour word or of declare; nullptr when the
// reader may take it as a name. "Red" is a name.
const LanguageWord* FindLanguageWord(std::string_view word);

// A word no declaration may name: reserved by the ray tracer's current
// release or by its newer versions, exactly as written.
bool IsReservedWord(std::string_view word);
