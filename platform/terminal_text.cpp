/*
 * Copies text byte by byte or character by character, turning whatever a terminal might act on
 * into visible hex. The line version splits at line feeds and sends each piece through the same
 * escaping, so a carriage return still comes out as \x0D.
 */
#include "platform/terminal_text.h"

#include <algorithm>
#include <cstddef>

#include "platform/utf8_text.h"

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char byte) {
    out += "\\x";
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0xF];
}

// The well-formed UTF-8 character that starts at the byte, 0 if none does.
// The C1 controls (C2 80 to C2 9F) count as none: terminals act on them.
std::size_t PrintableLength(std::string_view text, std::size_t at) {
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    // Length 2 is checked first, so the byte at at + 1 is known to exist.
    const bool control = length == 2 && static_cast<unsigned char>(text[at]) == 0xC2 &&
                         static_cast<unsigned char>(text[at + 1]) < 0xA0;
    return control ? 0 : length;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
            ++at;
            continue;
        }
        const std::size_t length = byte >= 0x80 ? PrintableLength(text, at) : 0;
        // Only one byte is escaped before looking again, so a bad byte does not swallow the good
        // text behind it; C2 9B comes out as \xC2\x9B.
        if (length == 0) {
            AppendEscaped(out, byte);
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

std::string TerminalSafeLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        out += TerminalSafe(text.substr(at, end - at));
        // The last piece gets no line feed: "a\n" gives "a" with one, then an empty piece without,
        // so the text ends as it came.
        if (end < text.size()) out += '\n';
        at = end + 1;
    }
    return out;
}
