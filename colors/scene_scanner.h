// The tokens of a scene file as the colour reader needs them: names, numbers,
// strings, directives and single symbols. Comments and white space are
// passed over. Names may hold bytes from 128 up, so names in other scripts
// still read as names.
#pragma once

#include <cstddef>
#include <string_view>

enum class TokenKind { End, Name, Number, String, Directive, Symbol };

struct Token {
    TokenKind Kind = TokenKind::End;
    // A directive's word without the "#"; a symbol's one character.
    std::string_view Text;
};

struct SceneScanner {
    std::string_view Bytes;
    std::size_t At = 0;
    Token Current;
    // The bytes end inside a "/*" that is never closed.
    bool EndsInComment = false;
};

// Ready on the first token of bytes.
SceneScanner StartScanner(std::string_view bytes);
// Current becomes the next token.
void Advance(SceneScanner& scanner);

bool IsSymbol(const Token& token, char symbol);
