// The words of the ray tracer's scene language that the editor knows: the
// reader takes its keywords from here, and a saved name may be none of them.
// A word is matched as written here; declare and the colour words also in
// capitals (read liberally; the ray tracer itself wants the lower case).
#pragma once

#include <string>
#include <string_view>

enum class WordRole {
    Declare,    // starts a declaration, as a directive or a bare word
    Color,      // color, colour: a colour body follows
    RgbForm,    // rgb, srgbf, ...: a vector expression follows
    Component,  // red, green, blue, filter, transmit
    Constant,   // a number or a vector the language names
    Nesting,    // a directive that opens a block closed by #end
    End,        // #end
    Other,      // anything else the language reserves
};

struct LanguageWord {
    std::string_view Word;
    WordRole Role;
    // Component: its index (red 0 to transmit 4). RgbForm: how many values
    // the vector gives. Constant: its value, or -1 for the unit vectors.
    int Index = 0;
    // RgbForm: where its fourth and fifth values go (3 filter, 4 transmit).
    int Fourth = 0;
    bool Srgb = false;
    double Value = 0.0;
};

inline constexpr LanguageWord LanguageWords[] = {
    {"declare", WordRole::Declare},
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
    {"x", WordRole::Constant, 0, 0, false, -1.0},
    {"y", WordRole::Constant, 1, 0, false, -1.0},
    {"z", WordRole::Constant, 2, 0, false, -1.0},
    {"if", WordRole::Nesting},
    {"ifdef", WordRole::Nesting},
    {"ifndef", WordRole::Nesting},
    {"while", WordRole::Nesting},
    {"for", WordRole::Nesting},
    {"switch", WordRole::Nesting},
    {"macro", WordRole::Nesting},
    {"end", WordRole::End},
    {"gray", WordRole::Other},
    {"grey", WordRole::Other},
    {"local", WordRole::Other},
    {"undef", WordRole::Other},
    {"include", WordRole::Other},
    {"else", WordRole::Other},
    {"elseif", WordRole::Other},
    {"case", WordRole::Other},
    {"range", WordRole::Other},
    {"break", WordRole::Other},
    {"version", WordRole::Other},
    {"default", WordRole::Other},
    {"debug", WordRole::Other},
    {"warning", WordRole::Other},
    {"error", WordRole::Other},
    {"fopen", WordRole::Other},
    {"fclose", WordRole::Other},
    {"read", WordRole::Other},
    {"write", WordRole::Other},
    {"render", WordRole::Other},
    {"statistics", WordRole::Other},
    {"t", WordRole::Other},
    {"u", WordRole::Other},
    {"v", WordRole::Other},
    {"clock", WordRole::Other},
    {"clock_delta", WordRole::Other},
    {"clock_on", WordRole::Other},
    {"frame_number", WordRole::Other},
    {"initial_clock", WordRole::Other},
    {"final_clock", WordRole::Other},
    {"image_width", WordRole::Other},
    {"image_height", WordRole::Other},
    {"color_map", WordRole::Other},
    {"colour_map", WordRole::Other},
    {"pigment", WordRole::Other},
    {"texture", WordRole::Other},
    {"finish", WordRole::Other},
    {"normal", WordRole::Other},
    {"material", WordRole::Other},
    {"interior", WordRole::Other},
    {"media", WordRole::Other},
    {"object", WordRole::Other},
    {"function", WordRole::Other},
    {"array", WordRole::Other},
    {"dictionary", WordRole::Other},
    {"camera", WordRole::Other},
    {"light_source", WordRole::Other},
    {"sphere", WordRole::Other},
    {"box", WordRole::Other},
    {"plane", WordRole::Other},
    {"union", WordRole::Other},
    {"global_settings", WordRole::Other},
    {"background", WordRole::Other},
    {"fog", WordRole::Other},
    {"sky_sphere", WordRole::Other},
    {"ambient", WordRole::Other},
    {"diffuse", WordRole::Other},
    {"emission", WordRole::Other},
    {"phong", WordRole::Other},
    {"specular", WordRole::Other},
    {"reflection", WordRole::Other},
    {"ior", WordRole::Other},
    {"sqrt", WordRole::Other},
    {"pow", WordRole::Other},
    {"min", WordRole::Other},
    {"max", WordRole::Other},
    {"abs", WordRole::Other},
    {"sin", WordRole::Other},
    {"cos", WordRole::Other},
    {"int", WordRole::Other},
    {"mod", WordRole::Other},
    {"rand", WordRole::Other},
    {"seed", WordRole::Other},
    {"vlength", WordRole::Other},
    {"vnormalize", WordRole::Other},
    {"str", WordRole::Other},
    {"concat", WordRole::Other},
    {"chr", WordRole::Other},
    {"defined", WordRole::Other},
};

// The word with a to z changed to A to Z.
std::string InCapitals(std::string_view word);

// The word as written in the table, or the capitals of a colour word or of
// declare; nullptr when the language does not know it. "Red" is a name.
const LanguageWord* FindLanguageWord(std::string_view word);
