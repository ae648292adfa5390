// Splitting the input channel into items: an item ends at a comma, a line
// end (CR, CR LF, LF or LF CR) or the end of the file; a double quote starts
// an item that runs to the next double quote.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "colors/color_file_reader.h"
#include "platform/text_files.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::array<bool, 256> UnquotedStops = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {',', '\r', '\n', '\0'}) {
        table[c] = true;
    }
    return table;
}();

std::size_t UnquotedTailLength(std::string_view run, std::size_t count)
{
    while (count < run.size() && !UnquotedStops[static_cast<unsigned char>(run[count])]) {
        ++count;
    }
    return count;
}

// The length of the run before the first comma, CR, LF or NUL. Most of a
// colour file is such runs, so they are scanned many bytes at a time.
#if defined(__SSE2__)
std::size_t UnquotedRunLength(std::string_view run)
{
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    std::size_t count = 0;
    for (; count + 16 <= run.size(); count += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run.data() + count));
        __m128i stops = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, carriageReturn)),
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeed), _mm_cmpeq_epi8(bytes, nul)));
        unsigned mask = unsigned(_mm_movemask_epi8(stops));
        if (mask != 0) {
            return count + unsigned(std::countr_zero(mask));
        }
    }
    return UnquotedTailLength(run, count);
}
#else
// Nonzero when one of the eight bytes of the word is zero.
std::uint64_t AnyZeroByte(std::uint64_t word)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Highs = 0x8080808080808080u;
    return (word - Ones) & ~word & Highs;
}

std::uint64_t Spread(unsigned char byte)
{
    return 0x0101010101010101u * byte;
}

std::size_t UnquotedRunLength(std::string_view run)
{
    std::size_t count = 0;
    for (; count + 8 <= run.size(); count += 8) {
        std::uint64_t word;
        std::memcpy(&word, run.data() + count, 8);
        if (AnyZeroByte(word ^ Spread(',')) | AnyZeroByte(word ^ Spread('\r'))
            | AnyZeroByte(word ^ Spread('\n')) | AnyZeroByte(word)) {
            break;
        }
    }
    return UnquotedTailLength(run, count);
}
#endif

void SkipBlanks()
{
    for (std::string_view run = BufferedBytes(); !run.empty(); run = BufferedBytes()) {
        std::size_t count = run.find_first_not_of(' ');
        SkipBytes(count == std::string_view::npos ? run.size() : count);
        if (count != std::string_view::npos) {
            return;
        }
    }
}

// After a CR or LF that was just taken, takes the other one when it follows
// directly. rest is what was in hand after the first.
void TakeLineEndPartner(char first, std::string_view rest)
{
    char partner = first == '\r' ? '\n' : '\r';
    if (rest.empty() ? PeekByte() == partner : rest.front() == partner) {
        SkipBytes(1);
    }
}

void ReadUnquoted(std::string& item)
{
    for (std::string_view run = BufferedBytes(); !run.empty(); run = BufferedBytes()) {
        std::size_t count = UnquotedRunLength(run);
        item.append(run.data(), count);
        if (count == run.size()) {
            SkipBytes(count);
            continue;
        }
        char stop = run[count];
        SkipBytes(count + 1);
        if (stop == ',') {
            return;
        }
        if (stop != '\0') {
            TakeLineEndPartner(stop, run.substr(count + 1));
            return;
        }
    }
}

void ReadQuoted(std::string& item)
{
    SkipBytes(1);
    for (std::string_view run = BufferedBytes(); !run.empty(); run = BufferedBytes()) {
        std::size_t count = run.find('"');
        item.append(run.data(), count == std::string_view::npos ? run.size() : count);
        if (count != std::string_view::npos) {
            SkipBytes(count + 1);
            break;
        }
        SkipBytes(run.size());
    }
    SkipBlanks();
    int next = PeekByte();
    if (next == ',' || next == '\r' || next == '\n') {
        SkipBytes(1);
        if (next != ',') {
            TakeLineEndPartner(char(next), BufferedBytes());
        }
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

std::string_view TrimmedUnquoted(std::string_view item)
{
    std::size_t last = item.find_last_not_of(' ');
    item = item.substr(0, last == std::string_view::npos ? 0 : last + 1);
    std::size_t first = item.find_first_not_of(" \t\n");
    return item.substr(first == std::string_view::npos ? item.size() : first);
}

// The usual case, done on the bytes in hand alone: blanks, then an unquoted
// item whose end (and the byte after it) is in hand, without NUL bytes.
// Nothing is taken when it is not so.
bool UnquotedItemInHand(std::string_view& item)
{
    std::string_view run = BufferedBytes();
    std::size_t start = run.find_first_not_of(' ');
    if (start == std::string_view::npos || run[start] == '"') {
        return false;
    }
    std::string_view rest = run.substr(start);
    std::size_t count = UnquotedRunLength(rest);
    if (count + 1 >= rest.size() || rest[count] == '\0') {
        return false;
    }
    char stop = rest[count];
    std::size_t used = start + count + 1;
    if ((stop == '\r' && rest[count + 1] == '\n') || (stop == '\n' && rest[count + 1] == '\r')) {
        ++used;
    }
    SkipBytes(used);
    item = TrimmedUnquoted(rest.substr(0, count));
    return true;
}

}  // namespace

bool ReadItemView(std::string& storage, std::string_view& item)
{
    if (UnquotedItemInHand(item)) {
        return true;
    }
    SkipBlanks();
    int first = PeekByte();
    if (first < 0) {
        return false;
    }
    bool quoted = first == '"';
    storage.clear();
    if (quoted) {
        ReadQuoted(storage);
    } else {
        ReadUnquoted(storage);
    }
    TrimItem(storage, quoted);
    item = storage;
    return true;
}

bool ReadItem(std::string& item)
{
    std::string_view view;
    if (!ReadItemView(item, view)) {
        item.clear();
        return false;
    }
    if (view.data() != item.data() || view.size() != item.size()) {
        item.assign(view);
    }
    return true;
}
