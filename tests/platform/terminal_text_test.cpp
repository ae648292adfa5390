/*
 * Pins the escaping of text bound for a terminal. TerminalSafe must show control characters and
 * malformed UTF-8 as \xNN, one escape per byte in uppercase hex, and pass printable ASCII and
 * well-formed multi-byte characters through. TerminalSafeLines must do the same except that it
 * keeps line feeds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_text.h"

namespace {

TEST(TerminalSafe, ControlCharactersAreEscapedAndTheRestStays) {
    const struct {
        const char* Label;
        // A std::string built with a length lets the NUL case keep all 4 bytes; a plain literal
        // would stop at the NUL.
        std::string Text;
        std::string Shown;
    } cases[] = {
        {"plain text", "x11 not available", "x11 not available"},
        {"a screen-clearing sequence", "\x1b[2J", "\\x1B[2J"},
        {"a title-setting sequence", "\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},
        {"tab, line feed, carriage return", "a\tb\nc\r", "a\\x09b\\x0Ac\\x0D"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
        {"a C1 control in UTF-8 (CSI)",
         "\xc2\x9b"
         "2J",
         "\\xC2\\x9B2J"},
        {"a lone C1 byte",
         "\x9b"
         "2J",
         "\\x9B2J"},
        {"UTF-8 letters", "Farben-gr\xc3\xbcn.dat", "Farben-gr\xc3\xbcn.dat"},
        {"a three-byte and a four-byte character", "\xe2\x82\xac \xf0\x9f\x8e\xa8",
         "\xe2\x82\xac \xf0\x9f\x8e\xa8"},
        {"an overlong form", "\xc0\xaf", "\\xC0\\xAF"},
        {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"a character cut short", "ab\xe2\x82", "ab\\xE2\\x82"},
        {"a backslash stays", "d:\\path", "d:\\path"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalSafe(c.Text), c.Shown) << c.Label;
    }
}

TEST(TerminalSafe, LineByLineKeepsTheLineFeeds) {
    EXPECT_EQ(TerminalSafeLines("box\n\x1b]0;x\x07\n\nend\n"), "box\n\\x1B]0;x\\x07\n\nend\n");
    EXPECT_EQ(TerminalSafeLines(""), "");
    // Only the line feed is spared: the carriage return of a CR LF pair is still escaped.
    EXPECT_EQ(TerminalSafeLines("a\r\n"), "a\\x0D\n");
}

}  // namespace
