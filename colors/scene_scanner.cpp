#include "colors/scene_scanner.h"

#include <algorithm>
#include <array>
#include <bit>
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

constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                  1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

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
    if (s.WindowLent) {
        // Texts handed out from these bytes stay where they are until
        // ReleaseTexts: the bytes go on in another window.
        std::vector<char> next = std::move(s.Spare);
        next.resize(std::max(kept + piece.size(), s.Window.size()));
        if (kept > 0) std::memcpy(next.data(), s.Window.data() + drop, kept);
        s.Retired.push_back(std::move(s.Window));
        s.Window = std::move(next);
        s.WindowLent = false;
    } else if (drop > 0 && kept > 0) {
        std::memmove(s.Window.data(), s.Window.data() + drop, kept);
    }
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
    s.WindowLent = true;
    return s.Bytes.substr(std::size_t(from - s.Base), std::size_t(end - from));
}

// Each name and directive is looked up once, as it is read.
Token Made(TokenKind kind, bool line, std::string_view text, std::uint64_t start, std::uint64_t end) {
    Token token;
    if (kind == TokenKind::Number) token.HasValue = PlainNumberValue(text, token.Value);
    if (kind == TokenKind::Symbol) token.Sign = text[0];
    token.Kind = kind;
    token.LineBefore = line;
    token.Text = text;
    if (kind == TokenKind::Name || kind == TokenKind::Directive) token.Word = FindLanguageWord(text);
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
Token ScanTokenOf(SceneScanner& s, std::uint64_t& at) {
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

[[gnu::noinline]] void ScanTokenSlowly(SceneScanner& s, std::uint64_t& at, Token& token) {
    token = ScanTokenOf(s, at);
}

// The same within the bytes in hand, for the tokens that start and end
// there, as nearly all do: false where the slow way must go on.
// The classes the quick way tells apart: line ends from other blanks; the
// symbols that are a token of one byte whatever follows them; and NUL (runs
// of which the slow way skips a word at a time), "/", ".", "#" and the
// quote, which need a look at what follows.
enum QuickClass : unsigned char { Blank, LineEnd, Sign, Special, NameByte, DigitByte };

constexpr std::array<QuickClass, 256> QuickClasses = [] {
    std::array<QuickClass, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const CharClass kind = Classes[std::size_t(c)];
        const bool special = c == 0 || c == '/' || c == '.' || c == '#' || c == '"';
        table[std::size_t(c)] = special         ? Special
                                : kind == Letter ? NameByte
                                : kind == Digit  ? DigitByte
                                : kind == Space  ? (c == '\r' || c == '\n' ? LineEnd : Blank)
                                                 : Sign;
    }
    return table;
}();

// A name's bytes from p on: where they end.
const unsigned char* NameEnd(const unsigned char* p, const unsigned char* end) {
    while (p < end && QuickClasses[*p] >= NameByte) ++p;
    return p;
}

// Whether any byte of the word is the byte b.
constexpr std::uint64_t EachByte = 0x0101010101010101u;
constexpr bool HasByte(std::uint64_t word, unsigned char b) {
    const std::uint64_t x = word ^ (EachByte * b);
    return ((x - EachByte) & ~x & (EachByte << 7)) != 0;
}

// Where the line comment's text from p on ends: at a line end, or at the
// end of the bytes. Eight bytes at a time, the last few one by one.
const unsigned char* LineCommentEnd(const unsigned char* p, const unsigned char* end) {
    for (std::uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, sizeof word);
        if (HasByte(word, '\n') || HasByte(word, '\r')) break;
    }
    while (p < end && QuickClasses[*p] != LineEnd) ++p;
    return p;
}

// Blanks and line comments from p on: the first byte after them, which
// leaves a byte after it in hand too (else null), and its class. Notes
// whether a line ended among them.
[[gnu::always_inline]] inline const unsigned char* SkipBlanksInHand(const unsigned char* p, const unsigned char* end,
                                                                    QuickClass& kind, bool& line) {
    // Line ends, one or two a line, leave the loop over the other blanks:
    // it then holds nothing but the byte.
    for (;;) {
        while (p < end && (kind = QuickClasses[*p]) == Blank) ++p;
        if (end - p < 2) return nullptr;
        if (kind == LineEnd) {
            line = true;
            ++p;
        } else if (kind != Special || p[0] != '/' || p[1] != '/') {
            return p;
        } else {
            p = LineCommentEnd(p + 2, end);
        }
    }
}

// A number's bytes from p on: where they end, with its value on the way
// when it is a plain one (see PlainNumberValue); null at an exponent.
[[gnu::always_inline]] inline const unsigned char* NumberInHand(const unsigned char* p, const unsigned char* end,
                                                                Token& token) {
    std::uint64_t digits = 0;
    int count = 0;
    for (; p < end && QuickClasses[*p] == DigitByte; ++p, ++count) digits = digits * 10 + (*p - '0');
    int after = 0;
    if (p < end && *p == '.') {
        for (++p; p < end && QuickClasses[*p] == DigitByte; ++p, ++after) digits = digits * 10 + (*p - '0');
    }
    if (p < end && (*p == 'e' || *p == 'E')) return nullptr;
    token.HasValue = count + after <= 15;
    // A whole number needs no division.
    if (token.HasValue) token.Value = after == 0 ? double(digits) : double(digits) / PowersOfTen[after];
    return p;
}

// The token that starts at the position, read the quick way: for the tokens
// that start and end within the bytes in hand, as nearly all do. False where
// the slow way must go on (a comment that runs on, a string, NUL bytes, a
// token that reaches the end of the bytes in hand, an exponent).
// The bytes in hand, held apart from the scanner while a batch is read: the
// tokens written meanwhile cannot change them.
// A byte's place in the bytes is its address plus Offset (modulo 2^64), so
// a token's places cost one addition each.
struct InHand {
    const unsigned char* End;
    std::uint64_t Offset;
    WordMemo* Memo;
    std::uint64_t PlaceOf(const unsigned char* byte) const { return std::uintptr_t(byte) + Offset; }
};

// The word of a name from `from` to `to`, seen in the memo when it is short
// and eight bytes from its start are in hand.
[[gnu::always_inline]] inline const LanguageWord* WordOf(const InHand& hand, const unsigned char* from,
                                                          const unsigned char* to) {
    const auto size = std::size_t(to - from);
    const std::string_view text(reinterpret_cast<const char*>(from), size);
    if (std::endian::native != std::endian::little || size > 8 || hand.End - from < 8) return FindLanguageWord(text);
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, from, sizeof bytes);
    if (size < 8) bytes &= (std::uint64_t(1) << (8 * size)) - 1;
    const std::size_t slot = (*from ^ size) & 7;
    WordMemo& memo = *hand.Memo;
    if (memo.Bytes[slot] == bytes) return memo.Words[slot];
    memo.Bytes[slot] = bytes;
    memo.Words[slot] = FindLanguageWord(text);
    return memo.Words[slot];
}

// A symbol of one byte at p, which is not the last byte in hand.
[[gnu::always_inline]] inline void SymbolInHand(const InHand& hand, const unsigned char* p, bool line, Token& token) {
    token.Kind = TokenKind::Symbol;
    token.LineBefore = line;
    token.Sign = char(*p);
    token.Text = SymbolText(*p);
    token.Word = nullptr;
    token.HasValue = false;
    token.Start = hand.PlaceOf(p);
    token.End = token.Start + 1;
}

// Where a name, a number or a directive lies in hand: from Start to End,
// its text from Text on (after a directive's '#' and blanks).
struct SpanBytes {
    const unsigned char* Start;
    const unsigned char* Text;
    const unsigned char* End;
};

// The token of such a span; false for one too long to take in hand.
[[gnu::always_inline]] inline bool SpanInHand(const InHand& hand, const SpanBytes& span, TokenKind made, bool line,
                                              Token& token) {
    token.Kind = made;
    token.LineBefore = line;
    token.Start = hand.PlaceOf(span.Start);
    token.End = hand.PlaceOf(span.End);
    token.Word = nullptr;
    token.Sign = 0;
    if (std::size_t(span.End - span.Start) > TokenLimit) return false;
    token.Text = std::string_view(reinterpret_cast<const char*>(span.Text), std::size_t(span.End - span.Text));
    if (made != TokenKind::Number) token.Word = WordOf(hand, span.Text, span.End);
    return true;
}

// After the '#' at p: a directive when a name follows (blanks between), its
// word from `word` on; else the '#' alone, a symbol. Where the token ends,
// or null when its word may go on past the bytes in hand.
[[gnu::always_inline]] inline const unsigned char* DirectiveInHand(const unsigned char* p, const unsigned char* end,
                                                                   TokenKind& made, const unsigned char*& word) {
    const unsigned char* name = p + 1;
    while (name < end && (*name == ' ' || *name == '\t')) ++name;
    if (name == end) return nullptr;
    if (QuickClasses[*name] != NameByte) return p + 1;
    made = TokenKind::Directive;
    word = name;
    return NameEnd(name + 1, end);
}

// From `cursor` on, which moves past the token when there is one.
[[gnu::always_inline]] inline bool ScanTokenInHand(const InHand& hand, const unsigned char*& cursor, Token& token) {
    const unsigned char* const end = hand.End;
    bool line = false;
    QuickClass kind = Blank;
    const unsigned char* p = SkipBlanksInHand(cursor, end, kind, line);
    if (p == nullptr) return false;
    if (kind == Sign) {
        SymbolInHand(hand, p, line, token);
        cursor = p + 1;
        return true;
    }
    const unsigned char* const start = p;
    const unsigned char* from = p;
    TokenKind made = TokenKind::Symbol;
    token.HasValue = false;
    if (kind == NameByte) {
        made = TokenKind::Name;
        p = NameEnd(p + 1, end);
    } else if (kind == DigitByte || (*p == '.' && QuickClasses[p[1]] == DigitByte)) {
        made = TokenKind::Number;
        p = NumberInHand(p, end, token);
        if (p == nullptr) return false;
    } else if (*p == '#') {
        p = DirectiveInHand(p, end, made, from);
        if (p == nullptr) return false;
    } else if (*p == '"' || *p == 0 || (*p == '/' && p[1] == '*')) {
        return false;
    } else {
        ++p;
    }
    // A token that reaches the end of the bytes in hand may go on after it.
    if (p >= end) return false;
    if (made == TokenKind::Symbol) {
        SymbolInHand(hand, start, line, token);
        cursor = p;
        return true;
    }
    cursor = p;
    return SpanInHand(hand, {start, from, p}, made, line, token);
}

}  // namespace

// A batch with room for fewer tokens than this ends after a ";": the next
// declaration then starts a batch, and the tokens of its value lie in one,
// as the evaluator's quick ways take them.
constexpr std::size_t BatchEndRoom = 32;

void ReadBatch(SceneScanner& s) {
    // Into the half that does not hold Current, whose tokens are all taken.
    const std::size_t first = s.Current < s.Batch.data() + TokenBatch ? TokenBatch : 0;
    std::size_t count = first;
    const auto* const bytes = reinterpret_cast<const unsigned char*>(s.Bytes.data());
    const InHand hand{bytes + s.Bytes.size(), s.Base - std::uint64_t(std::uintptr_t(bytes)), &s.Memo};
    const unsigned char* cursor = bytes + (s.At - s.Base);
    Token* token = s.Batch.data() + first;
    Token* const full = token + TokenBatch;
    while (token < full - BatchEndRoom && ScanTokenInHand(hand, cursor, *token)) ++token;
    while (token >= full - BatchEndRoom && token < full && ScanTokenInHand(hand, cursor, *token)) {
        if ((token++)->Sign == ';') break;
    }
    count = std::size_t(token - s.Batch.data());
    s.At = hand.PlaceOf(cursor);
    // Nearly every batch holds a name or a number, whose text is in the
    // bytes in hand: any batch read the quick way counts as one that does.
    s.WindowLent = s.WindowLent || count > first;
    // The slow way only for a batch's first token: the bytes after the
    // hold stay in hand while the quick way reads on.
    if (count == first) ScanTokenSlowly(s, s.At, s.Batch[count++]);
    s.Next = first;
    s.Ahead = count;
}

namespace {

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

const Token& PeekToken(SceneScanner& scanner) {
    if (scanner.Next == scanner.Ahead) ReadBatch(scanner);
    return scanner.Batch[scanner.Next];
}

void ReleaseRetiredWindows(SceneScanner& scanner) {
    // The texts of the tokens in hand may be in windows that go now.
    Token& current = *scanner.Current;
    const std::string currentText(current.Text);
    const bool hasAhead = scanner.Next < scanner.Ahead;
    Token& next = hasAhead ? scanner.Batch[scanner.Next] : current;
    const std::string ahead(hasAhead ? next.Text : std::string_view());
    ClearTexts(scanner.Texts);
    if (HasStoredText(current)) current.Text = KeepText(scanner.Texts, currentText);
    if (hasAhead && HasStoredText(next)) next.Text = KeepText(scanner.Texts, ahead);
    scanner.Spare = std::move(scanner.Retired.back());
    scanner.Retired.clear();
}

std::uint64_t BytesScanned(const SceneScanner& scanner) { return scanner.Base + scanner.Bytes.size(); }

void HoldBytes(SceneScanner& scanner, std::uint64_t from) { scanner.Hold = from; }

void LetBytesGo(SceneScanner& scanner) { scanner.Hold = HoldNothing; }

std::string_view HeldText(const SceneScanner& scanner, std::uint64_t from, std::uint64_t to) {
    if (from < scanner.Base || to < from || to > WindowEnd(scanner)) return {};
    return scanner.Bytes.substr(std::size_t(from - scanner.Base), std::size_t(to - from));
}

bool PlainNumberValue(std::string_view text, double& value) {
    std::uint64_t digits = 0;
    int count = 0;
    int after = -1;
    for (const char c : text) {
        if (c == '.' && after < 0) {
            after = 0;
            continue;
        }
        if (c < '0' || c > '9') return false;
        digits = digits * 10 + std::uint64_t(c - '0');
        ++count;
        after += after >= 0 ? 1 : 0;
    }
    if (count == 0 || count > 15 || after >= int(std::size(PowersOfTen))) return false;
    value = double(digits) / PowersOfTen[after < 0 ? 0 : after];
    return true;
}
