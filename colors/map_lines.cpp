/*
 * Turns palette map text into rows of a ColorTable, and tells from a file's name whether it is
 * such a map. Text arrives in pieces cut anywhere; an unfinished line waits in the MapLineReader
 * until a line end or the closing call of FinishMapLines passes it to the parser. The reader's
 * Next is the row that the next accepted line fills, so it moves only when a row is stored.
 * Without that closing call a last line with no line end is lost.
 */
#include "colors/map_lines.h"

#include <string_view>

#include "colors/blanks.h"
#include "colors/color_table.h"
#include "colors/language_words.h"
#include "colors/number_from_text.h"
#include "colors/scene_scanner.h"

namespace {

struct ColorTexts {
    std::string_view Red;
    std::string_view Green;
    std::string_view Blue;
};

// A map line is three numbers separated by blanks: the first two are cut at
// a blank, the third is the rest of the line.
bool SplitMapLine(std::string_view line, ColorTexts& texts) {
    line = WithoutLeadingBlanks(line);
    // Turns away empty lines and those that open with a word or a minus sign; only this first
    // character is tested.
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

std::string MapComponentText(std::string_view text) {
    return NumberTextDouble(NumberFromText(std::string(text)) / 255.0);
}

ColorRecord MapRecord(const ColorTexts& texts, int next) {
    ColorRecord row;
    // The first character of the number's text is dropped, so the name depends on how NumberText
    // begins its texts.
    row.Name = "ZOL Map Index #" + NumberText(float(next)).substr(1);
    row.RedText = MapComponentText(texts.Red);
    row.GreenText = MapComponentText(texts.Green);
    row.BlueText = MapComponentText(texts.Blue);
    return row;
}

}  // namespace

void ParseMapLine(std::string_view line, ColorTable& table, int& next) {
    ColorTexts texts;
    if (!SplitMapLine(line, texts)) {
        return;
    }
    StoreRow(table, next, MapRecord(texts, next));
    ++next;
}

// Lines end at CR or LF; a comma ends a line too, as in the files' first
// readers.
void FeedMapBytes(MapLineReader& reader, std::string_view piece, ColorTable& table) {
    for (;;) {
        const std::size_t end = piece.find_first_of(",\r\n");
        const std::string_view part = piece.substr(0, end);
        // Bounds what a line without an end can take: past TokenLimit its text is dropped, and the
        // rest is ignored until a line end.
        if (!reader.Overlong && reader.Line.size() + part.size() <= TokenLimit) {
            reader.Line.append(part);
        } else {
            reader.Overlong = true;
            reader.Line.clear();
        }
        if (end == std::string_view::npos) {
            return;
        }
        // A CR LF pair comes here twice; the second, empty line stores nothing.
        FinishMapLines(reader, table);
        piece.remove_prefix(end + 1);
    }
}

int FinishMapLines(MapLineReader& reader, ColorTable& table) {
    if (!reader.Overlong) {
        const std::string_view line(reader.Line);
        const std::size_t first = line.find_first_not_of(" \t");
        ParseMapLine(first == std::string_view::npos ? std::string_view() : line.substr(first), table,
                     reader.Next);
    }
    reader.Line.clear();
    reader.Overlong = false;
    // Rows count from 1: after three stored lines Next is 4.
    return reader.Next - 1;
}

int ReadMapLines(std::string_view bytes, ColorTable& table) {
    MapLineReader reader;
    FeedMapBytes(reader, bytes, table);
    return FinishMapLines(reader, table);
}

FileDialect DialectForFileName(const std::string& name) {
    std::string_view component(name);
    std::size_t slash = component.rfind('/');
    if (slash != std::string_view::npos) {
        component.remove_prefix(slash + 1);
    }
    // The first point counts, so "sky.old.map" has the extension OLD.MAP and is no palette map.
    std::size_t dot = component.find('.');
    if (dot == std::string_view::npos) {
        return FileDialect::Declarations;
    }
    std::string extension = InCapitals(component.substr(dot + 1));
    std::size_t last = extension.find_last_not_of(' ');
    extension.resize(last == std::string::npos ? 0 : last + 1);
    return extension == "MAP" ? FileDialect::PaletteMap : FileDialect::Declarations;
}
