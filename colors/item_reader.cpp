// Splitting the input channel into items: an item ends at a comma, a line
// end (CR, CR LF, LF or LF CR) or the end of the file; a double quote starts
// an item that runs to the next double quote.
#include <array>
#include <string_view>

#include "colors/color_file_reader.h"
#include "platform/text_files.h"

namespace {

constexpr std::array<bool, 256> StopTable(std::string_view stops)
{
    std::array<bool, 256> table{};
    for (char c : stops) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}

constexpr auto UnquotedStops = StopTable(std::string_view(",\r\n\0", 4));
constexpr auto QuotedStops = StopTable("\"");

// Appends bytes up to the next stop byte or the end of the file; the stop
// byte is left on the channel.
void AppendUntilStop(std::string& item, const std::array<bool, 256>& stops)
{
    for (std::string_view run = BufferedBytes(); !run.empty(); run = BufferedBytes()) {
        std::size_t count = 0;
        while (count < run.size() && !stops[static_cast<unsigned char>(run[count])]) {
            ++count;
        }
        item.append(run.data(), count);
        SkipBytes(count);
        if (count < run.size()) {
            return;
        }
    }
}

void SkipBlanks()
{
    while (PeekByte() == ' ') {
        ReadByte();
    }
}

// Takes a line end whose first byte is next: CR or LF, with the other one
// directly after it.
bool TakeLineEnd()
{
    int first = PeekByte();
    if (first != '\r' && first != '\n') {
        return false;
    }
    ReadByte();
    if (PeekByte() == (first == '\r' ? '\n' : '\r')) {
        ReadByte();
    }
    return true;
}

void ReadUnquoted(std::string& item)
{
    for (;;) {
        AppendUntilStop(item, UnquotedStops);
        int stop = PeekByte();
        if (stop < 0 || TakeLineEnd()) {
            return;
        }
        ReadByte();
        if (stop == ',') {
            return;
        }
    }
}

void ReadQuoted(std::string& item)
{
    ReadByte();
    AppendUntilStop(item, QuotedStops);
    ReadByte();
    SkipBlanks();
    if (PeekByte() == ',') {
        ReadByte();
    } else {
        TakeLineEnd();
    }
}

void TrimItem(std::string& item, bool quoted)
{
    if (!quoted) {
        std::size_t last = item.find_last_not_of(' ');
        item.resize(last == std::string::npos ? 0 : last + 1);
    }
    std::size_t first = item.find_first_not_of(" \t\n");
    item.erase(0, first == std::string::npos ? item.size() : first);
}

}  // namespace

bool ReadItem(std::string& item)
{
    item.clear();
    SkipBlanks();
    int first = PeekByte();
    if (first < 0) {
        return false;
    }
    bool quoted = first == '"';
    if (quoted) {
        ReadQuoted(item);
    } else {
        ReadUnquoted(item);
    }
    TrimItem(item, quoted);
    return true;
}
