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

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// The first line end, once it comes.
void NoteLineEnd(SceneScanner& s, std::string_view bytes) {
    if (s.LineEnd != FirstLineEnd::None || bytes.empty()) return;
    const void* feed = std::memchr(bytes.data(), '\n', bytes.size());
    const void* back = std::memchr(bytes.data(), '\r', bytes.size());
    if (feed == nullptr && back == nullptr) return;
    const bool feedFirst = back == nullptr || (feed != nullptr && feed < back);
    s.LineEnd = feedFirst ? FirstLineEnd::LineFeed : FirstLineEnd::CarriageReturn;
}

CharClass ClassOf(int byte) { return byte < 0 ? Other : Classes[std::size_t(byte)]; }

std::string_view SymbolText(int byte) { return std::string_view(&SymbolTexts[std::size_t(byte)], 1); }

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
    NoteLineEnd(s, piece);
    // A hold is for the bytes of one line: far more is none to keep.
    if (s.Hold != HoldNothing && WindowEnd(s) - s.Hold > 2 * TokenLimit) s.Hold = HoldNothing;
    keep = std::min(keep, s.Hold);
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

// White space, noting a line end in it; runs of NUL bytes (the holes of a
// sparse file) a word at a time.
struct IsSpace {
    bool& Line;

    std::size_t Run(std::string_view text) const {
        std::size_t n = 0;
        while (n < text.size()) {
            const auto c = static_cast<unsigned char>(text[n++]);
            if (c == 0) {
                n = ZeroWordsFrom(text, n);
            } else if (Classes[c] != Space) {
                return n - 1;
            } else if (IsLineEnd(c)) {
                Line = true;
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

// Bytes that are neither "*" nor "/", noting a line end among them.
struct InComment {
    bool& Line;

    std::size_t Run(std::string_view text) const {
        std::size_t n = 0;
        for (; n < text.size() && text[n] != '*' && text[n] != '/'; ++n) {
            Line = Line || IsLineEnd(text[n]);
        }
        return n;
    }
};

// After the "/*": to the end of the comment, past the "*/" of every "/*"
// inside it.
std::uint64_t SkipBlockComment(SceneScanner& s, std::uint64_t at, bool& line) {
    int depth = 1;
    for (;;) {
        at = SkipRun(s, at, InComment{line});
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

std::uint64_t SkipSpaceAndComments(SceneScanner& s, std::uint64_t at, bool& line) {
    for (;;) {
        at = SkipRun(s, at, IsSpace{line});
        if (ByteAt(s, at, at) != '/') return at;
        const int next = ByteAt(s, at + 1, at);
        if (next == '/') {
            at = SkipLineComment(s, at + 2);
        } else if (next == '*') {
            at = SkipBlockComment(s, at + 2, line);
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
// at the end of its line; where its text ends.
std::uint64_t StringEnd(SceneScanner& s, std::uint64_t start, bool& overlong) {
    for (std::uint64_t at = start + 1;;) {
        const std::uint64_t keep = overlong ? KeepNothing : start;
        at = SkipRun(s, at, keep, overlong, NoneOf<'"', '\\', '\r', '\n'>{});
        const int c = ByteAt(s, at, overlong ? at : start);
        if (c != '\\') return at;
        const int escaped = ByteAt(s, at + 1, overlong ? at : start);
        at += escaped < 0 || escaped == '\r' || escaped == '\n' ? 1 : 2;
    }
}

// The text of a token that stays in hand: kept aside when the bytes come
// from the channel, whose pieces are reused.
std::string_view TokenText(SceneScanner& s, std::uint64_t from, std::uint64_t end) {
    const std::string_view text = s.Bytes.substr(std::size_t(from - s.Base), std::size_t(end - from));
    return s.Channel != nullptr ? KeepText(s.Texts, text) : text;
}

Token Made(TokenKind kind, bool line, std::string_view text, std::uint64_t start, std::uint64_t end) {
    Token token;
    token.Kind = kind;
    token.LineBefore = line;
    token.Text = text;
    token.Start = start;
    token.End = end;
    return token;
}

Token StringToken(SceneScanner& s, std::uint64_t& at, bool line) {
    const std::uint64_t start = at;
    bool overlong = false;
    const std::uint64_t textEnd = StringEnd(s, start, overlong);
    at = textEnd + (ByteAt(s, textEnd, textEnd) == '"' ? 1 : 0);
    const std::string_view text = overlong ? std::string_view() : TokenText(s, start + 1, textEnd);
    return Made(overlong ? TokenKind::Overlong : TokenKind::String, line, text, start, at);
}

// The token that starts at the position, read with every care for the end
// of the bytes in hand; at ends after it.
Token ScanTokenSlowly(SceneScanner& s, std::uint64_t& at) {
    bool line = false;
    at = SkipSpaceAndComments(s, at, line);
    const int first = ByteAt(s, at, at);
    if (first < 0) return Made(TokenKind::End, line, {}, at, at);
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
        return StringToken(s, at, line);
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
    if (overlong) return Made(TokenKind::Overlong, line, {}, start, end);
    if (kind == TokenKind::Symbol) return Made(kind, line, SymbolText(first), start, end);
    return Made(kind, line, TokenText(s, from, end), start, end);
}

// The same within the bytes in hand, for the tokens that start and end
// there, as nearly all do: false where the slow way must go on.
bool ScanTokenInHand(SceneScanner& s, std::uint64_t& at, Token& token) {
    const char* const bytes = s.Bytes.data();
    const std::size_t size = s.Bytes.size();
    std::size_t i = std::size_t(at - s.Base);
    bool line = false;
    for (;;) {
        while (i < size && Classes[static_cast<unsigned char>(bytes[i])] == Space && bytes[i] != 0) {
            line = line || IsLineEnd(bytes[i]);
            ++i;
        }
        if (i + 1 >= size || bytes[i] != '/' || bytes[i + 1] != '/') break;
        i += 2;
        while (i < size && !IsLineEnd(bytes[i])) ++i;
    }
    if (i + 1 >= size) return false;
    const auto first = static_cast<unsigned char>(bytes[i]);
    const CharClass kind = Classes[first];
    std::size_t from = i;
    std::size_t end = i + 1;
    TokenKind made = TokenKind::Symbol;
    if (kind == Letter) {
        made = TokenKind::Name;
        while (end < size && Classes[static_cast<unsigned char>(bytes[end])] >= Letter) ++end;
    } else if (kind == Digit || (first == '.' && Classes[static_cast<unsigned char>(bytes[i + 1])] == Digit)) {
        made = TokenKind::Number;
        end = i;
        while (end < size && Classes[static_cast<unsigned char>(bytes[end])] == Digit) ++end;
        if (end < size && bytes[end] == '.') {
            ++end;
            while (end < size && Classes[static_cast<unsigned char>(bytes[end])] == Digit) ++end;
        }
        if (end < size && (bytes[end] == 'e' || bytes[end] == 'E')) return false;
    } else if (first == '#') {
        std::size_t word = i + 1;
        while (word < size && (bytes[word] == ' ' || bytes[word] == '\t')) ++word;
        if (word < size && Classes[static_cast<unsigned char>(bytes[word])] == Letter) {
            made = TokenKind::Directive;
            from = word;
            end = word + 1;
            while (end < size && Classes[static_cast<unsigned char>(bytes[end])] >= Letter) ++end;
        } else if (word == size) {
            return false;
        }
    } else if (first == '"' || first == 0 || (first == '/' && bytes[i + 1] == '*')) {
        return false;
    }
    // A token that reaches the end of the bytes in hand may go on after it.
    if (end >= size || end - i > TokenLimit) return false;
    const std::uint64_t start = s.Base + i;
    at = s.Base + end;
    const std::string_view text = made == TokenKind::Symbol ? SymbolText(first)
                                                             : TokenText(s, s.Base + from, s.Base + end);
    token = Made(made, line, text, start, at);
    return true;
}

Token ScanToken(SceneScanner& s, std::uint64_t& at) {
    Token token;
    if (ScanTokenInHand(s, at, token)) return token;
    return ScanTokenSlowly(s, at);
}

bool HasStoredText(const Token& token) {
    return token.Kind == TokenKind::Name || token.Kind == TokenKind::Number ||
           token.Kind == TokenKind::Directive || token.Kind == TokenKind::String;
}

}  // namespace

void StartScanner(SceneScanner& scanner, std::string_view bytes) {
    scanner.Bytes = bytes;
    NoteLineEnd(scanner, bytes);
    Advance(scanner);
}

void StartChannelScanner(SceneScanner& scanner, InputChannel& channel, std::uint64_t offset) {
    scanner.Channel = &channel;
    scanner.Base = offset;
    scanner.At = offset;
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

void HoldBytes(SceneScanner& scanner, std::uint64_t from) { scanner.Hold = from; }

void LetBytesGo(SceneScanner& scanner) { scanner.Hold = HoldNothing; }

std::string_view HeldText(const SceneScanner& scanner, std::uint64_t from, std::uint64_t to) {
    if (from < scanner.Base || to < from || to > WindowEnd(scanner)) return {};
    return scanner.Bytes.substr(std::size_t(from - scanner.Base), std::size_t(to - from));
}
