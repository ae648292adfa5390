// The tokens of a scene file as the colour reader needs them: names, numbers,
// strings, directives and single symbols. Comments and white space are
// passed over; block comments nest, and byte 26 is white space, as for the
// ray tracer. Names may hold bytes from 128 up, so names in other scripts
// still read as names.
//
// The bytes are either all in memory or read from an open input channel a
// bounded piece at a time: a file of any size costs a piece of it and the
// texts of the tokens in hand. A word, number or string longer than
// TokenLimit is none the reader can take: it comes as one Overlong token.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "colors/language_words.h"
#include "colors/text_store.h"
#include "platform/text_files.h"

enum class TokenKind : std::uint8_t { End, Name, Number, String, Directive, Symbol, Overlong };

struct Token {
    TokenKind Kind = TokenKind::End;
    // A line end stands between the token before and this one.
    bool LineBefore = false;
    // A symbol's one character; 0 for any other token.
    char Sign = 0;
    // A directive's word without the "#"; a symbol's one character; what a
    // string holds between its quotes. Valid until ReleaseTexts (for bytes
    // in memory: as long as they are).
    std::string_view Text;
    // A name's or directive's word of the language; null for any other.
    const LanguageWord* Word = nullptr;
    // A number of digits and a point, 15 digits at most, has its value.
    bool HasValue = false;
    double Value = 0.0;
    // Where the token starts (its "#" or its quote) and ends in the bytes.
    std::uint64_t Start = 0;
    std::uint64_t End = 0;
};

constexpr std::size_t TokenLimit = 1 << 20;

// Tokens read in one go cost less than one call each.
constexpr std::size_t TokenBatch = 256;

// How the first line of the bytes ends.
enum class FirstLineEnd : std::uint8_t { None, LineFeed, CarriageReturn };

constexpr std::uint64_t HoldNothing = ~std::uint64_t(0);

// The words of the last short names and directives read, by a hash of
// their first byte and length: a file names the same few words over and
// over. A name's bytes are never 0, so an empty slot matches none.
struct WordMemo {
    std::array<std::uint64_t, 8> Bytes{};
    std::array<const LanguageWord*, 8> Words{};
};

struct SceneScanner {
    SceneScanner() = default;
    SceneScanner(const SceneScanner&) = delete;
    SceneScanner& operator=(const SceneScanner&) = delete;

    // The bytes in hand: those from Base on, of all the bytes read.
    std::string_view Bytes;
    std::uint64_t Base = 0;
    // Null for bytes in memory.
    InputChannel* Channel = nullptr;
    std::vector<char> Window;
    // A text of a token points into Window: its bytes must not move.
    bool WindowLent = false;
    // Windows that texts handed out point into, until ReleaseTexts; and one
    // to take next.
    std::vector<std::vector<char>> Retired;
    std::vector<char> Spare;
    // Where the search for the next token starts.
    std::uint64_t At = 0;
    // Tokens read ahead, a run at a time within the bytes in hand, into one
    // half of Batch while Current stays in the other: Batch[Next] up to
    // Batch[Ahead] come after Current. Current is not copied to move on.
    std::array<Token, 2 * TokenBatch> Batch{};
    Token* Current = &Batch[0];
    std::size_t Next = 0;
    std::size_t Ahead = 0;
    WordMemo Memo;
    // The bytes from here on stay in hand (see HoldBytes).
    std::uint64_t Hold = HoldNothing;
    // The texts of the tokens in hand when their windows went.
    TextStore Texts;
    FirstLineEnd LineEnd = FirstLineEnd::None;
    // The bytes end inside a "/*" that is never closed.
    bool EndsInComment = false;
    // The channel could not be read to its end.
    bool ReadFailed = false;
};

// Ready on the first token of the bytes, which stay in memory meanwhile.
void StartScanner(SceneScanner& scanner, std::string_view bytes);
// Ready on the first token of the bytes left on the open input channel,
// which must stay open while the scanner reads; those bytes start at
// `offset` of the file.
void StartChannelScanner(SceneScanner& scanner, InputChannel& channel, std::uint64_t offset = 0);
// The next tokens from At on into the batch: as many as lie wholly within
// the bytes in hand, else one.
void ReadBatch(SceneScanner& scanner);
// Current becomes the next token.
inline void Advance(SceneScanner& scanner) {
    if (scanner.Next == scanner.Ahead) ReadBatch(scanner);
    scanner.Current = &scanner.Batch[scanner.Next++];
}
// The token after Current, which stays.
const Token& PeekToken(SceneScanner& scanner);
// The tokens read ahead: those after Current that are in hand now (maybe
// none), for a reader that takes a run of them at once.
inline const Token* TokensAhead(const SceneScanner& scanner, std::size_t& count) {
    count = scanner.Ahead - scanner.Next;
    return &scanner.Batch[scanner.Next];
}
// Current becomes the token `count` places ahead of it (1: the next); it
// must be one of the tokens ahead.
inline void SkipAhead(SceneScanner& scanner, std::size_t count) {
    scanner.Next += count;
    scanner.Current = &scanner.Batch[scanner.Next - 1];
}
// The texts of the tokens before Current may go. A text of a token from
// the channel stays valid until then. Nearly always there is nothing to
// release, which costs no call.
void ReleaseRetiredWindows(SceneScanner& scanner);
inline void ReleaseTexts(SceneScanner& scanner) {
    if (!scanner.Retired.empty()) ReleaseRetiredWindows(scanner);
}
// All the bytes taken so far; at the end, all there were.
std::uint64_t BytesScanned(const SceneScanner& scanner);

// The bytes from `from` on stay in hand until LetBytesGo, so HeldText can
// give those between two tokens read meanwhile.
void HoldBytes(SceneScanner& scanner, std::uint64_t from);
void LetBytesGo(SceneScanner& scanner);
// The bytes from `from` to `to` (both at or after the hold); empty when they
// are no longer in hand.
std::string_view HeldText(const SceneScanner& scanner, std::uint64_t from, std::uint64_t to);

// Digits and a point, at most 15 digits, and no exponent: the digits as a
// whole number and a power of ten are both exact doubles, so one division
// rounds as the text's value does, as from_chars gives it. False for any
// other number.
bool PlainNumberValue(std::string_view text, double& value);

inline bool IsSymbol(const Token& token, char symbol) { return token.Sign == symbol; }
