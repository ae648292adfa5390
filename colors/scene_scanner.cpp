#include "colors/scene_scanner.h"

#include <array>

namespace {

enum CharClass : unsigned char { Other, Space, Letter, Digit };

// Bytes from 128 up count as letters: names in UTF-8 stay whole.
constexpr std::array<CharClass, 256> Classes = [] {
    std::array<CharClass, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == 0) {
            table[std::size_t(c)] = Space;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 128) {
            table[std::size_t(c)] = Letter;
        } else if (c >= '0' && c <= '9') {
            table[std::size_t(c)] = Digit;
        }
    }
    return table;
}();

CharClass ClassAt(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? Classes[static_cast<unsigned char>(bytes[at])] : Other;
}

bool CharAt(std::string_view bytes, std::size_t at, char c) { return at < bytes.size() && bytes[at] == c; }

std::size_t SkipLineComment(std::string_view bytes, std::size_t at) {
    std::size_t end = bytes.find_first_of("\r\n", at);
    return end == std::string_view::npos ? bytes.size() : end;
}

std::size_t SkipBlockComment(std::string_view bytes, std::size_t at, bool& unclosed) {
    std::size_t end = bytes.find("*/", at + 2);
    unclosed = end == std::string_view::npos;
    return unclosed ? bytes.size() : end + 2;
}

std::size_t SkipSpaceAndComments(std::string_view bytes, std::size_t at, bool& unclosed) {
    for (;;) {
        while (ClassAt(bytes, at) == Space) {
            ++at;
        }
        if (CharAt(bytes, at, '/') && CharAt(bytes, at + 1, '/')) {
            at = SkipLineComment(bytes, at);
        } else if (CharAt(bytes, at, '/') && CharAt(bytes, at + 1, '*')) {
            at = SkipBlockComment(bytes, at, unclosed);
        } else {
            return at;
        }
    }
}

std::size_t NameEnd(std::string_view bytes, std::size_t at) {
    while (ClassAt(bytes, at) == Letter || ClassAt(bytes, at) == Digit) {
        ++at;
    }
    return at;
}

std::size_t DigitsEnd(std::string_view bytes, std::size_t at) {
    while (ClassAt(bytes, at) == Digit) {
        ++at;
    }
    return at;
}

// Digits, a point and digits, an exponent: 1, .5, 2., 1e-3.
std::size_t NumberEnd(std::string_view bytes, std::size_t at) {
    at = DigitsEnd(bytes, at);
    if (CharAt(bytes, at, '.')) {
        at = DigitsEnd(bytes, at + 1);
    }
    if (CharAt(bytes, at, 'e') || CharAt(bytes, at, 'E')) {
        std::size_t digits = at + 1;
        if (CharAt(bytes, digits, '+') || CharAt(bytes, digits, '-')) {
            ++digits;
        }
        if (ClassAt(bytes, digits) == Digit) {
            at = DigitsEnd(bytes, digits);
        }
    }
    return at;
}

// A string ends at its closing quote (\" does not close it) or, left open,
// at the end of its line.
std::size_t StringEnd(std::string_view bytes, std::size_t at) {
    for (++at; at < bytes.size(); ++at) {
        char c = bytes[at];
        if (c == '"') {
            return at + 1;
        }
        if (c == '\r' || c == '\n') {
            return at;
        }
        if (c == '\\' && at + 1 < bytes.size() && bytes[at + 1] != '\r' && bytes[at + 1] != '\n') {
            ++at;
        }
    }
    return at;
}

bool StartsNumber(std::string_view bytes, std::size_t at) {
    return ClassAt(bytes, at) == Digit || (CharAt(bytes, at, '.') && ClassAt(bytes, at + 1) == Digit);
}

}  // namespace

SceneScanner StartScanner(std::string_view bytes) {
    SceneScanner scanner;
    scanner.Bytes = bytes;
    Advance(scanner);
    return scanner;
}

void Advance(SceneScanner& scanner) {
    std::string_view bytes = scanner.Bytes;
    std::size_t at = SkipSpaceAndComments(bytes, scanner.At, scanner.EndsInComment);
    Token& token = scanner.Current;
    if (at >= bytes.size()) {
        token = {TokenKind::End, bytes.substr(bytes.size())};
        scanner.At = bytes.size();
        return;
    }
    std::size_t end = at + 1;
    token.Kind = TokenKind::Symbol;
    std::size_t from = at;
    if (ClassAt(bytes, at) == Letter) {
        token.Kind = TokenKind::Name;
        end = NameEnd(bytes, at);
    } else if (StartsNumber(bytes, at)) {
        token.Kind = TokenKind::Number;
        end = NumberEnd(bytes, at);
    } else if (bytes[at] == '"') {
        token.Kind = TokenKind::String;
        end = StringEnd(bytes, at);
    } else if (bytes[at] == '#') {
        // Blanks may stand between the "#" and its word.
        std::size_t word = at + 1;
        while (CharAt(bytes, word, ' ') || CharAt(bytes, word, '\t')) {
            ++word;
        }
        if (ClassAt(bytes, word) == Letter) {
            token.Kind = TokenKind::Directive;
            from = word;
            end = NameEnd(bytes, word);
        }
    }
    token.Text = bytes.substr(from, end - from);
    scanner.At = end;
}

bool IsSymbol(const Token& token, char symbol) {
    return token.Kind == TokenKind::Symbol && token.Text.size() == 1 && token.Text[0] == symbol;
}
