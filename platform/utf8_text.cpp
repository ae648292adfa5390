/*
 * Turns bytes into Unicode characters and back, reading a byte that starts no well-formed UTF-8
 * sequence as code page 437. DecodeSequence checks one sequence strictly; Utf8SequenceLength and
 * DecodeText both rely on its verdict. Encoding goes through AppendUtf8, and ValidUtf8 chains
 * decoding and encoding.
 */
#include "platform/utf8_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace {

struct LeadByte {
    unsigned char Mask;
    unsigned char Value;
    std::size_t Length;
    char32_t Lowest;  // anything below is an over-long form
};

// A lead byte matches at most one row; 0x80 to 0xBF and 0xF8 upwards match none and so are
// rejected.
constexpr LeadByte LeadBytes[] = {
    {0x80, 0x00, 1, 0x0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character of the sequence at the start of text; length 0 when it is
// not well formed.
char32_t DecodeSequence(std::string_view text, std::size_t& length) {
    // Length alone signals failure: a zero byte is a valid character 0 with length 1.
    length = 0;
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    for (const LeadByte& form : LeadBytes) {
        if ((lead & form.Mask) != form.Value) continue;
        if (text.size() < form.Length) return 0;
        // The bits outside the mask start the code: 0xC3 gives 3, then 0xA9 makes it (3 << 6) |
        // 0x29 = 0xE9.
        auto code = static_cast<char32_t>(lead & static_cast<unsigned char>(~form.Mask));
        for (std::size_t i = 1; i < form.Length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if (!IsContinuation(next)) return 0;
            code = (code << 6) | (next & 0x3Fu);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < form.Lowest || code > 0x10FFFF || surrogate) return 0;
        length = form.Length;
        return code;
    }
    return 0;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    std::size_t length = 0;
    DecodeSequence(text, length);
    return length;
}

std::u32string DecodeText(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        const char32_t code = DecodeSequence(text.substr(at), length);
        if (length == 0) {
            // Just one byte is used up, so decoding resumes at the very next byte and the loop
            // moves on even over malformed text.
            out += Cp437ToUnicode(static_cast<unsigned char>(text[at]));
            ++at;
        } else {
            out += code;
            at += length;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t character) {
    const auto u = static_cast<std::uint32_t>(character);
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string out;
    out.reserve(characters.size());
    for (const char32_t c : characters) AppendUtf8(out, c);
    return out;
}

// Well-formed text comes back byte for byte, because over-long forms are not accepted when
// decoding.
std::string ValidUtf8(std::string_view text) { return EncodeUtf8(DecodeText(text)); }

// Each byte is translated by itself, even where several would form valid UTF-8, unlike in
// DecodeText.
std::string Cp437ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
    return out;
}
