// The tokens of a scene file as the colour reader needs them: names, numbers,
// strings, directives and single symbols. Comments and white space are
// passed over; block comments nest, and byte 26 is white space, as for the
// ray tracer. Names may hold bytes from 128 up, so names in other scripts
// still read as names.
//
// The bytes are either all in memory or read from the open input channel a
// bounded piece at a time: a file of any size costs a piece of it and the
// texts of the tokens in hand. A word or number longer than TokenLimit is
// no name or number the reader can take: it comes as one Overlong token.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "colors/text_store.h"
#include "platform/text_files.h"

enum class TokenKind { End, Name, Number, String, Directive, Symbol, Overlong };

struct Token {
    TokenKind Kind = TokenKind::End;
    // A directive's word without the "#"; a symbol's one character. Valid
    // until ReleaseTexts (for bytes in memory: as long as they are).
    std::string_view Text;
};

constexpr std::size_t TokenLimit = 1 << 20;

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
    // Where the search for the next token starts.
    std::uint64_t At = 0;
    Token Current;
    Token Ahead;
    bool HasAhead = false;
    // The texts of the tokens read from the channel.
    TextStore Texts;
    // The bytes end inside a "/*" that is never closed.
    bool EndsInComment = false;
    // The channel could not be read to its end.
    bool ReadFailed = false;
};

// Ready on the first token of the bytes, which stay in memory meanwhile.
void StartScanner(SceneScanner& scanner, std::string_view bytes);
// Ready on the first token of the bytes left on the open input channel,
// which must stay open while the scanner reads.
void StartChannelScanner(SceneScanner& scanner, InputChannel& channel);
// Current becomes the next token.
void Advance(SceneScanner& scanner);
// The token after Current, which stays.
const Token& PeekToken(SceneScanner& scanner);
// The texts of the tokens before Current may go.
void ReleaseTexts(SceneScanner& scanner);
// All the bytes taken so far; at the end, all there were.
std::uint64_t BytesScanned(const SceneScanner& scanner);

bool IsSymbol(const Token& token, char symbol);
