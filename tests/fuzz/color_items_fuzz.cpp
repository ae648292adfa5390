// Any bytes as a colour file: the items the reader takes from the input
// channel, both ways of reading them, must be those of the grammar written
// out byte by byte; ParseColorLine must store exactly what the plain steps
// of a declaration (or of a map line) give, in the right row, and count the
// colours past the last row without storing them.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colors/color_file_reader.h"
#include "colors/color_table.h"
#include "platform/text_files.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// ---- The item grammar, byte by byte ----------------------------------------

void SkipBlanks(std::string_view bytes, std::size_t& at) {
    while (at < bytes.size() && bytes[at] == ' ') ++at;
}

// After a CR or LF, the other one directly after it belongs to the line end.
void TakeLineEnd(std::string_view bytes, std::size_t& at, char first) {
    if (at < bytes.size() && bytes[at] == (first == '\r' ? '\n' : '\r')) ++at;
}

std::string QuotedItem(std::string_view bytes, std::size_t& at) {
    std::string item;
    for (++at; at < bytes.size() && bytes[at] != '"'; ++at) item += bytes[at];
    if (at < bytes.size()) ++at;
    SkipBlanks(bytes, at);
    if (at < bytes.size() && bytes[at] == ',') {
        ++at;
    } else if (at < bytes.size() && (bytes[at] == '\r' || bytes[at] == '\n')) {
        const char first = bytes[at++];
        TakeLineEnd(bytes, at, first);
    }
    return item;
}

std::string UnquotedItem(std::string_view bytes, std::size_t& at) {
    std::string item;
    while (at < bytes.size()) {
        const char c = bytes[at++];
        if (c == ',') break;
        if (c == '\r' || c == '\n') {
            TakeLineEnd(bytes, at, c);
            break;
        }
        if (c != '\0') item += c;
    }
    while (!item.empty() && item.back() == ' ') item.pop_back();
    return item;
}

std::vector<std::string> PlainItems(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1a'));
    std::vector<std::string> items;
    std::size_t at = 0;
    for (SkipBlanks(bytes, at); at < bytes.size(); SkipBlanks(bytes, at)) {
        std::string item = bytes[at] == '"' ? QuotedItem(bytes, at) : UnquotedItem(bytes, at);
        const std::size_t first = item.find_first_not_of(" \t\n");
        items.push_back(item.substr(first == std::string::npos ? item.size() : first));
    }
    return items;
}

// ---- A declaration, step by step --------------------------------------------

struct Texts {
    std::string Name, Red, Green, Blue;
};

std::string WithoutLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

std::string WithoutBlanksAtEnds(const std::string& text) {
    std::string kept = WithoutLeadingBlanks(text);
    kept.erase(kept.find_last_not_of(' ') + 1);
    return kept;
}

bool HoldsAny(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (text.find(word) != std::string::npos) return true;
    }
    return false;
}

// The word (upper case first); the text after it and one more character
// becomes line; the component is line up to its first blank.
std::string Component(std::string& line, const std::string& upper, const std::string& lower) {
    std::size_t at = line.find(upper);
    if (at == std::string::npos) at = line.find(lower);
    if (at == std::string::npos) return "0.0";
    line = line.substr(std::min(at + upper.size() + 1, line.size()));
    return line.substr(0, line.find(' '));
}

std::optional<Texts> PlainDeclaration(const std::string& item) {
    std::string line = WithoutLeadingBlanks(item);
    if (line.empty() || !HoldsAny(line, {"DECLARE", "#DECLARE", "declare", "#declare"})) return std::nullopt;
    // With no blank there is no first word to drop: passed over.
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    line = WithoutBlanksAtEnds(line.substr(blank));
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || !HoldsAny(line, {"COLOR", "COLOUR", "color", "colour"})) {
        return std::nullopt;
    }
    Texts texts;
    texts.Name = WithoutBlanksAtEnds(line.substr(0, equals));
    // The component words count only after the "=", never inside the name.
    std::string components = line.substr(equals + 1);
    texts.Red = Component(components, "RED", "red");
    texts.Green = Component(components, "GREEN", "green");
    texts.Blue = Component(components, "BLUE", "blue");
    return texts;
}

std::string MapText(const std::string& number) { return NumberTextDouble(NumberFromText(number) / 255.0); }

std::optional<Texts> PlainMapLine(const std::string& item, int row) {
    std::string line = WithoutLeadingBlanks(item);
    if (line.empty() || line[0] < '0' || line[0] > '9') return std::nullopt;
    std::string parts[2];
    for (std::string& part : parts) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos) return std::nullopt;
        part = line.substr(0, blank);
        line = WithoutLeadingBlanks(line.substr(blank + 1));
    }
    return Texts{"ZOL Map Index #" + NumberText(float(row)).substr(1), MapText(parts[0]), MapText(parts[1]),
                 MapText(line)};
}

// ---- The checks ------------------------------------------------------------------

std::vector<std::string> ChannelItems(std::string_view bytes, bool viewed) {
    OpenReadBuffer(bytes);
    std::vector<std::string> items;
    std::string storage;
    std::string_view view;
    while (viewed ? ReadItemView(storage, view) : ReadItem(storage)) {
        items.emplace_back(viewed ? view : std::string_view(storage));
    }
    CloseRead();
    return items;
}

bool SameRow(const ColorRecord& row, const Texts& texts) {
    return row.Name == texts.Name && row.RedText == texts.Red && row.GreenText == texts.Green &&
           row.BlueText == texts.Blue;
}

bool SameRecord(const ColorRecord& a, const ColorRecord& b) {
    return SameRow(a, Texts{b.Name, b.RedText, b.GreenText, b.BlueText});
}

void CheckComponentTexts(const Texts& texts) {
    for (const std::string* text : {&texts.Red, &texts.Green, &texts.Blue}) {
        CHECK_PROPERTY(std::isfinite(NumberFromText(*text)), "component " + Shown(*text) + " reads as a finite number");
    }
}

// Every item from row first on: a colour goes to row next (while there is
// one) and moves next on; anything else changes nothing.
void CheckParse(const std::vector<std::string>& items, const std::string& dialect, int first) {
    static ColorTable table;
    int next = first;
    for (const std::string& item : items) {
        const std::optional<Texts> plain =
            dialect == "QEN" ? PlainDeclaration(item) : PlainMapLine(item, next);
        const bool inTable = next >= 1 && next <= ColorTableRows;
        const ColorRecord before = inTable ? TableRow(table, next) : ColorRecord{};
        const int was = next;
        ParseColorLine(item, table, next, dialect);
        CHECK_PROPERTY(next == was + (plain ? 1 : 0), dialect + " item " + Shown(item) + " moves the row on by one or none");
        if (!inTable) continue;
        const ColorRecord& row = TableRow(table, was);
        CHECK_PROPERTY(plain ? SameRow(row, *plain) : SameRecord(row, before),
              dialect + " item " + Shown(item) + " gives row " + Shown(row.Name) + " " + Shown(row.RedText) + " " +
                  Shown(row.GreenText) + " " + Shown(row.BlueText));
        if (plain) CheckComponentTexts(*plain);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> items = PlainItems(bytes);
    CHECK_PROPERTY(ChannelItems(bytes, false) == items, "ReadItem gives the items of the grammar");
    CHECK_PROPERTY(ChannelItems(bytes, true) == items, "ReadItemView gives the items of the grammar");
    for (const char* dialect : {"QEN", "ZOL"}) {
        CheckParse(items, dialect, 1);
        // Across the last row: stored up to 512, counted after it.
        CheckParse(items, dialect, ColorTableRows - 1);
    }
    return 0;
}
