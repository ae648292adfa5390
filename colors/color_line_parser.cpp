// Recognising one colour in one item: a declaration line of the ray tracer,
// or, in the map dialect, a line of three whole numbers 0 to 255.
#include <climits>
#include <string_view>

#include "colors/blanks.h"
#include "colors/color_file_reader.h"
#include "colors/color_table.h"

namespace {

constexpr std::string_view MissingComponent = "0.0";

struct ColorTexts {
    std::string_view Name;
    std::string_view Red = MissingComponent;
    std::string_view Green = MissingComponent;
    std::string_view Blue = MissingComponent;
};

bool Contains(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

std::string_view BeforeFirstBlank(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

// The component after its word (upper case first), one separating character
// dropped; rest becomes the text after the word for the next search.
std::string_view ComponentText(std::string_view& rest, std::string_view upper,
                               std::string_view lower)
{
    std::size_t at = rest.find(upper);
    if (at == std::string_view::npos) {
        at = rest.find(lower);
    }
    if (at == std::string_view::npos) {
        return MissingComponent;
    }
    std::size_t from = at + upper.size() + 1;
    rest = from < rest.size() ? rest.substr(from) : std::string_view();
    return BeforeFirstBlank(rest);
}

// Where the first word of the line ends, when the line holds a declaration
// word; npos otherwise. Most lines begin with the word, which settles both.
std::size_t DeclarationWordEnd(std::string_view line)
{
    if (line.starts_with("#declare ")) {
        return 8;
    }
    // "#DECLARE" and "#declare" contain the bare words.
    if (!Contains(line, "declare") && !Contains(line, "DECLARE")) {
        return std::string_view::npos;
    }
    return line.find(' ');
}

bool HasColorWord(std::string_view line, std::size_t equals)
{
    if (line.substr(equals).starts_with("= color")) {
        return true;
    }
    return Contains(line, "color") || Contains(line, "colour") || Contains(line, "COLOR")
           || Contains(line, "COLOUR");
}

// Only a colour that will be stored needs its component texts.
bool SplitDeclaration(std::string_view line, ColorTexts& texts, bool withComponents)
{
    line = WithoutLeadingBlanks(line);
    std::size_t blank = DeclarationWordEnd(line);
    if (blank == std::string_view::npos) {
        return false;
    }
    line = WithoutBlanksAtEnds(line.substr(blank + 1));
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || !HasColorWord(line, equals)) {
        return false;
    }
    if (!withComponents) {
        return true;
    }
    texts.Name = WithoutBlanksAtEnds(line.substr(0, equals));
    // The component words are looked for after the "=" only: a name such as
    // Firered or DEEP RED must not lend its letters to the red component.
    std::string_view components = line.substr(equals + 1);
    texts.Red = ComponentText(components, "RED", "red");
    texts.Green = ComponentText(components, "GREEN", "green");
    texts.Blue = ComponentText(components, "BLUE", "blue");
    return true;
}

// A map line is three numbers separated by blanks: the first two are cut at
// a blank, the third is the rest of the line.
bool SplitMapLine(std::string_view line, ColorTexts& texts)
{
    line = WithoutLeadingBlanks(line);
    if (line.empty() || line[0] < '0' || line[0] > '9') {
        return false;
    }
    std::string_view* cutParts[] = {&texts.Red, &texts.Green};
    for (std::string_view* part : cutParts) {
        std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            return false;
        }
        *part = line.substr(0, blank);
        line = WithoutLeadingBlanks(line.substr(blank + 1));
    }
    texts.Blue = line;
    return true;
}

std::string MapComponentText(std::string_view text)
{
    return NumberTextDouble(NumberFromText(std::string(text)) / 255.0);
}

void StoreDeclaration(const ColorTexts& texts, ColorRecord& row)
{
    row.Name.assign(texts.Name);
    row.RedText.assign(texts.Red);
    row.GreenText.assign(texts.Green);
    row.BlueText.assign(texts.Blue);
}

void StoreMapLine(const ColorTexts& texts, int next, ColorRecord& row)
{
    row.Name = "ZOL Map Index #" + NumberText(float(next)).substr(1);
    row.RedText = MapComponentText(texts.Red);
    row.GreenText = MapComponentText(texts.Green);
    row.BlueText = MapComponentText(texts.Blue);
}

}  // namespace

void ParseColorLine(const std::string& item, ColorTable& table, int& next,
                    const std::string& dialect)
{
    ParseColorItem(item, table, next, dialect);
}

void ParseColorItem(std::string_view item, ColorTable& table, int& next,
                    const std::string& dialect)
{
    bool declarations = dialect == "QEN";
    // Colours past the last row are counted but not stored.
    bool stored = next >= 1 && next <= ColorTableRows;
    ColorTexts texts;
    if (!(declarations ? SplitDeclaration(item, texts, stored) : SplitMapLine(item, texts))) {
        return;
    }
    if (stored) {
        ColorRecord& row = TableRow(table, next);
        if (declarations) {
            StoreDeclaration(texts, row);
        } else {
            StoreMapLine(texts, next, row);
        }
    }
    if (next < INT_MAX) {
        ++next;
    }
}

std::string DialectForFileName(const std::string& name)
{
    std::string_view component(name);
    std::size_t slash = component.rfind('/');
    if (slash != std::string_view::npos) {
        component.remove_prefix(slash + 1);
    }
    std::size_t dot = component.find('.');
    if (dot == std::string_view::npos) {
        return "QEN";
    }
    std::string extension(component.substr(dot + 1));
    for (char& c : extension) {
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
    }
    std::size_t last = extension.find_last_not_of(' ');
    extension.resize(last == std::string::npos ? 0 : last + 1);
    return extension == "MAP" ? "ZOL" : "QEN";
}
