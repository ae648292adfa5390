#include "colors/scene_scanner.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

enum CharClass : unsigned char { Other, Space, Letter, Digit };

// Byte 26, an end-of-file mark to older programs, is a blank to the ray
// tracer. Bytes from 128 up count as letters: names in UTF-8 stay whole.
constexpr std::array<CharClass, 256> Classes = [] {
    std::array<CharClass, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == 0 || c == 26) {
            table[std::size_t(c)] = Space;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 128) {
            table[std::size_t(c)] = Letter;
        } else if (c >= '0' && c <= '9') {
            table[std::size_t(c)] = Digit;
        }
    }
    return table;
}();

// Each byte once, for symbol tokens that outlive the bytes in hand.
constexpr std::array<char, 256> SymbolTexts = [] {
    std::array<char, 256> texts{};
    for (int c = 0; c < 256; ++c) texts[std::size_t(c)] = char(c);
    return texts;
}();

// Nothing before the position needs to stay in hand.
constexpr std::uint64_t KeepNothing = ~std::uint64_t(0);

CharClass ClassOf(int byte) { return byte < 0 ? Other : Classes[std::size_t(byte)]; }

std::uint64_t WindowEnd(const SceneScanner& s) { return s.Base + s.Bytes.size(); }

// The next piece of the channel after the bytes in hand; those before keep
// may go. False at the end of the bytes.
bool More(SceneScanner& s, std::uint64_t keep) {
    if (s.Channel == nullptr) return false;
    const std::string_view piece = BufferedBytes(*s.Channel);
    if (piece.empty()) {
        s.ReadFailed = s.ReadFailed || ReadFailed(*s.Channel);
        return false;
    }
    const std::size_t drop = std::size_t(std::min(keep, WindowEnd(s)) - s.Base);
    const std::size_t kept = s.Bytes.size() - drop;
    if (drop > 0 && kept > 0) std::memmove(s.Window.data(), s.Window.data() + drop, kept);
    if (s.Window.size() < kept + piece.size())
        s.Window.resize(std::max(kept + piece.size(), 2 * s.Window.size()));
    std::memcpy(s.Window.data() + kept, piece.data(), piece.size());
    SkipBytes(*s.Channel, piece.size());
    s.Base += drop;
    s.Bytes = std::string_view(s.Window.data(), kept + piece.size());
    return true;
}

// The byte at the position, -1 past the end.
int ByteAt(SceneScanner& s, std::uint64_t at, std::uint64_t keep) {
    while (at >= WindowEnd(s)) {
        if (!More(s, std::min(keep, at))) return -1;
    }
    return static_cast<unsigned char>(s.Bytes[std::size_t(at - s.Base)]);
}

// A run of bytes that pass the test: where it ends. From keep on the bytes
// stay in hand, unless the run grows longer than TokenLimit, which then
// makes it overlong and lets them go.
template <class Test>
std::uint64_t SkipRun(SceneScanner& s, std::uint64_t at, std::uint64_t keep, bool& overlong, Test test) {
    for (;;) {
        const std::string_view hand = s.Bytes.substr(std::size_t(std::min(at, WindowEnd(s)) - s.Base));
        std::size_t n = test.Run(hand);
        at += n;
        if (keep != KeepNothing && at - keep > TokenLimit) {
            overlong = true;
            keep = KeepNothing;
        }
        if (n < hand.size() || !More(s, std::min(keep, at))) return at;
    }
}

template <class Test>
std::uint64_t SkipRun(SceneScanner& s, std::uint64_t at, Test test) {
    bool overlong = false;
    return SkipRun(s, at, KeepNothing, overlong, test);
}

// How many bytes at the start of the text pass the test.
template <class Test>
std::size_t RunOf(std::string_view text, Test test) {
    std::size_t n = 0;
    while (n < text.size() && test(static_cast<unsigned char>(text[n]))) ++n;
    return n;
}

// Runs of a class of bytes.
template <CharClass First, CharClass Second = First>
struct InClass {
    std::size_t Run(std::string_view text) const {
        return RunOf(text, [](unsigned char c) { return Classes[c] == First || Classes[c] == Second; });
    }
};

// White space; runs of NUL bytes (the holes of a sparse file) a word at a
// time.
struct IsSpace {
    std::size_t Run(std::string_view text) const {
        std::size_t n = 0;
        while (n < text.size()) {
            const auto c = static_cast<unsigned char>(text[n++]);
            if (c == 0) {
                n = ZeroWordsFrom(text, n);
            } else if (Classes[c] != Space) {
                return n - 1;
            }
        }
        return n;
    }

    // Four words at a time, then one at a time.
    static std::size_t ZeroWordsFrom(std::string_view text, std::size_t n) {
        std::uint64_t words[4] = {};
        while (n + sizeof words <= text.size()) {
            std::memcpy(words, text.data() + n, sizeof words);
            if ((words[0] | words[1] | words[2] | words[3]) != 0) break;
            n += sizeof words;
        }
        while (n + sizeof words[0] <= text.size()) {
            std::memcpy(words, text.data() + n, sizeof words[0]);
            if (words[0] != 0) break;
            n += sizeof words[0];
        }
        return n;
    }
};

// Bytes that are none of the given ones.
template <char... Stops>
struct NoneOf {
    std::size_t Run(std::string_view text) const {
        return RunOf(text, [](unsigned char c) { return ((c != static_cast<unsigned char>(Stops)) && ...); });
    }
};

using IsNameByte = InClass<Letter, Digit>;
using IsDigit = InClass<Digit>;

struct BlankOrTab {
    std::size_t Run(std::string_view text) const {
        return RunOf(text, [](unsigned char c) { return c == ' ' || c == '\t'; });
    }
};

std::uint64_t SkipLineComment(SceneScanner& s, std::uint64_t at) {
    return SkipRun(s, at, NoneOf<'\r', '\n'>{});
}

// After the "/*": to the end of the comment, past the "*/" of every "/*"
// inside it.
std::uint64_t SkipBlockComment(SceneScanner& s, std::uint64_t at) {
    int depth = 1;
    for (;;) {
        at = SkipRun(s, at, NoneOf<'*', '/'>{});
        const int first = ByteAt(s, at, at);
        if (first < 0) {
            s.EndsInComment = true;
            return at;
        }
        const int second = ByteAt(s, at + 1, at);
        if (first == '/' && second == '*') {
            ++depth;
            at += 2;
        } else if (first == '*' && second == '/') {
            at += 2;
            if (--depth == 0) return at;
        } else {
            ++at;
        }
    }
}

std::uint64_t SkipSpaceAndComments(SceneScanner& s, std::uint64_t at) {
    for (;;) {
        at = SkipRun(s, at, IsSpace{});
        if (ByteAt(s, at, at) != '/') return at;
        const int next = ByteAt(s, at + 1, at);
        if (next == '/') {
            at = SkipLineComment(s, at + 2);
        } else if (next == '*') {
            at = SkipBlockComment(s, at + 2);
        } else {
            return at;
        }
    }
}

// Digits, a point and digits, an exponent: 1, .5, 2., 1e-3.
std::uint64_t NumberEnd(SceneScanner& s, std::uint64_t start, bool& overlong) {
    std::uint64_t at = SkipRun(s, start, start, overlong, IsDigit{});
    if (!overlong && ByteAt(s, at, start) == '.') at = SkipRun(s, at + 1, start, overlong, IsDigit{});
    const int e = overlong ? -1 : ByteAt(s, at, start);
    if (e == 'e' || e == 'E') {
        std::uint64_t digits = at + 1;
        const int sign = ByteAt(s, digits, start);
        if (sign == '+' || sign == '-') ++digits;
        if (ClassOf(ByteAt(s, digits, start)) == Digit) at = SkipRun(s, digits, start, overlong, IsDigit{});
    }
    return at;
}

// A string ends at its closing quote (\" does not close it) or, left open,
// at the end of its line.
std::uint64_t StringEnd(SceneScanner& s, std::uint64_t at) {
    for (++at;;) {
        at = SkipRun(s, at, NoneOf<'"', '\\', '\r', '\n'>{});
        const int c = ByteAt(s, at, at);
        if (c == '"') return at + 1;
        if (c != '\\') return at;
        const int escaped = ByteAt(s, at + 1, at);
        at += escaped < 0 || escaped == '\r' || escaped == '\n' ? 1 : 2;
    }
}

// The text of a token that stays in hand: kept aside when the bytes come
// from the channel, whose pieces are reused.
std::string_view TokenText(SceneScanner& s, std::uint64_t from, std::uint64_t end) {
    const std::string_view text = s.Bytes.substr(std::size_t(from - s.Base), std::size_t(end - from));
    return s.Channel != nullptr ? KeepText(s.Texts, text) : text;
}

// The token that starts at the position; at ends after it.
Token ScanToken(SceneScanner& s, std::uint64_t& at) {
    at = SkipSpaceAndComments(s, at);
    const int first = ByteAt(s, at, at);
    if (first < 0) return {TokenKind::End, {}};
    const std::uint64_t start = at;
    bool overlong = false;
    TokenKind kind = TokenKind::Symbol;
    std::uint64_t from = start;
    std::uint64_t end = start + 1;
    if (ClassOf(first) == Letter) {
        kind = TokenKind::Name;
        end = SkipRun(s, start, start, overlong, IsNameByte{});
    } else if (ClassOf(first) == Digit || (first == '.' && ClassOf(ByteAt(s, start + 1, start)) == Digit)) {
        kind = TokenKind::Number;
        end = NumberEnd(s, start, overlong);
    } else if (first == '"') {
        at = StringEnd(s, start);
        return {TokenKind::String, "\""};
    } else if (first == '#') {
        // Blanks may stand between the "#" and its word.
        const std::uint64_t word = SkipRun(s, start + 1, start, overlong, BlankOrTab{});
        if (!overlong && ClassOf(ByteAt(s, word, start)) == Letter) {
            kind = TokenKind::Directive;
            from = word;
            end = SkipRun(s, word, start, overlong, IsNameByte{});
        }
        overlong = overlong && kind == TokenKind::Directive;
    }
    at = end;
    if (overlong) return {TokenKind::Overlong, {}};
    if (kind == TokenKind::Symbol) return {kind, std::string_view(&SymbolTexts[std::size_t(first)], 1)};
    return {kind, TokenText(s, from, end)};
}

bool HasStoredText(const Token& token) {
    return token.Kind == TokenKind::Name || token.Kind == TokenKind::Number ||
           token.Kind == TokenKind::Directive;
}

}  // namespace

void StartScanner(SceneScanner& scanner, std::string_view bytes) {
    scanner.Bytes = bytes;
    Advance(scanner);
}

void StartChannelScanner(SceneScanner& scanner, InputChannel& channel) {
    scanner.Channel = &channel;
    Advance(scanner);
}

void Advance(SceneScanner& scanner) {
    if (scanner.HasAhead) {
        scanner.Current = scanner.Ahead;
        scanner.HasAhead = false;
        return;
    }
    scanner.Current = ScanToken(scanner, scanner.At);
}

const Token& PeekToken(SceneScanner& scanner) {
    if (!scanner.HasAhead) {
        scanner.Ahead = ScanToken(scanner, scanner.At);
        scanner.HasAhead = true;
    }
    return scanner.Ahead;
}

void ReleaseTexts(SceneScanner& scanner) {
    // Clearing seldom is enough; the texts of the tokens in hand are kept anew.
    if (scanner.Texts.Kept < (1 << 16)) return;
    const std::string current(scanner.Current.Text);
    const std::string ahead(scanner.HasAhead ? scanner.Ahead.Text : std::string_view());
    ClearTexts(scanner.Texts);
    if (HasStoredText(scanner.Current)) scanner.Current.Text = KeepText(scanner.Texts, current);
    if (scanner.HasAhead && HasStoredText(scanner.Ahead)) scanner.Ahead.Text = KeepText(scanner.Texts, ahead);
}

std::uint64_t BytesScanned(const SceneScanner& scanner) { return scanner.Base + scanner.Bytes.size(); }

bool IsSymbol(const Token& token, char symbol) {
    return token.Kind == TokenKind::Symbol && token.Text.size() == 1 && token.Text[0] == symbol;
}
