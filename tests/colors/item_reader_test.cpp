// Splitting a colour file into items, and the input channel under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colors/color_file_reader.h"
#include "platform/text_files.h"
#include "tests/support/scratch_directory.h"

namespace {

// Drains the channel the caller has opened, then closes it, so that the next case starts from a
// closed channel. ReadItem returns false once nothing but blanks is left.
std::vector<std::string> ItemsLeft()
{
    std::vector<std::string> items;
    std::string item;
    while (ReadItem(item)) {
        items.push_back(item);
    }
    CloseRead();
    return items;
}

std::vector<std::string> ItemsOf(const std::string& bytes)
{
    OpenReadBuffer(bytes);
    return ItemsLeft();
}

struct ItemCase {
    std::string Bytes;
    std::vector<std::string> Items;
};

// An item exists as soon as something other than blanks is left before the end. So "a," gives one
// item and not a second empty one, while ",," gives two. A carriage return and a line feed pair up
// in either order; two carriage returns are two line ends with an empty item between them.
TEST(ReadItem, SplitsAtCommasAndLineEnds)
{
    using namespace std::string_literals;
    // The s suffix keeps the NUL bytes in the strings. Two NULs alone still make one item, an
    // empty one: the bytes start it although none of them is kept.
    const ItemCase cases[] = {
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\nc\n", {"a", "b", "c"}},   // line feeds alone
        {"a\n\rb", {"a", "b"}},           // line feed, carriage return
        {"a\r\rb", {"a", "", "b"}},
        {",,", {"", ""}},
        {"a,", {"a"}},
        {"\r\n", {""}},
        {"", {}},
        {"   ", {}},
        {"a\r\n   ", {"a"}},              // blanks after the last line end
        {"  a  ,\t b \t", {"a", "b \t"}}, // leading tabs go, trailing only blanks
        {"a\0b\0"s, {"ab"}},              // NUL bytes are dropped
        {"\0\0"s, {""}},
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(ItemsOf(c.Bytes), c.Items) << "bytes: " << testing::PrintToString(c.Bytes);
    }
}

// After the closing quote, blanks and then one comma or line end are taken too; otherwise the item
// in quotes would be followed by an empty one. Without a separator the next item starts right
// there, as in "q" tail. Inside the quotes NUL bytes and trailing blanks stay, but leading blanks
// go.
TEST(ReadItem, QuotedItemsRunToTheNextQuote)
{
    using namespace std::string_literals;
    const ItemCase cases[] = {
        {"\"x, y\r\nz\"  ,next", {"x, y\r\nz", "next"}},
        {"\"q\" tail", {"q", "tail"}},
        {"\"q\"\r\nb", {"q", "b"}},
        {"\"q\"\nb", {"q", "b"}},
        {"\"  q  \"\r\nb", {"q  ", "b"}},
        {"\"\"", {""}},
        {"\"a\0b\""s, {"a\0b"s}},
        {"\"unterminated, to the end\r\n", {"unterminated, to the end\r\n"}},
        {"  \"x\",\"y\"", {"x", "y"}},
        {"a\"b\",c", {"a\"b\"", "c"}},     // a quote inside an item is text
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(ItemsOf(c.Bytes), c.Items) << "bytes: " << testing::PrintToString(c.Bytes);
    }
}

TEST(ReadItem, ByteTwentySixEndsTheFile)
{
    // The literals are broken after \x1a because a hexadecimal escape takes in all the hexadecimal
    // digits that follow it, and c, a and the like would become part of the number.
    const ItemCase cases[] = {
        {"ab\x1a" "cd\r\nef", {"ab"}},
        {"\x1a" "abc", {}},
        {"a\r\n\x1a", {"a"}},
        {"\"x\x1a" "y\"", {"x"}},
    };
    for (const ItemCase& c : cases) {
        EXPECT_EQ(ItemsOf(c.Bytes), c.Items) << "bytes: " << testing::PrintToString(c.Bytes);
    }
}

TEST(ReadItem, LongItemsAndLineEndsAcrossReadsOfTheFile)
{
    // Sizes chosen so that line ends and the byte 26 straddle the points
    // where the channel reads the next block of the file.
    ScratchDirectory scratch;
    // With 65535 bytes before it, the carriage return is byte 65536 and its line feed the first
    // byte beyond 64 KiB. A reader that forgot the pair at that point would report an extra empty
    // item.
    const std::string first(65535, 'x');
    const std::string second(200000, 'y');
    scratch.Write("long.dat", first + "\r\n" + second + "\n\r" + "z\x1a" "ignored");
    ASSERT_TRUE(OpenRead(scratch.PathOf("long.dat")));
    EXPECT_EQ(ItemsLeft(), (std::vector<std::string>{first, second, "z"}));
}

// The item grammar written out byte by byte, as plainly as it reads.
std::vector<std::string> PlainItems(std::string bytes)
{
    // Without a byte 26, find returns npos and substr keeps the whole string.
    bytes = bytes.substr(0, bytes.find('\x1a'));
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    // Takes the other half of a two-byte line end, if it is there. The same byte again is left
    // alone, as it is a line end of its own.
    auto takeLineEnd = [&](char first) {
        if (at < size && bytes[at] == (first == '\r' ? '\n' : '\r')) {
            ++at;
        }
    };
    std::vector<std::string> items;
    for (;;) {
        // Blanks go before the test for the end, so a tail of blanks gives no item.
        while (at < size && bytes[at] == ' ') {
            ++at;
        }
        if (at == size) {
            return items;
        }
        std::string item;
        if (bytes[at] == '"') {
            for (++at; at < size && bytes[at] != '"'; ++at) {
                item += bytes[at];
            }
            // An unterminated quote leaves the loop at the end of the bytes, where there is no
            // closing quote to step over.
            at += at < size ? 1 : 0;
            while (at < size && bytes[at] == ' ') {
                ++at;
            }
            // The separator is consumed here, or the next round would meet it first and add an
            // empty item.
            if (at < size && bytes[at] == ',') {
                ++at;
            } else if (at < size && (bytes[at] == '\r' || bytes[at] == '\n')) {
                takeLineEnd(bytes[at++]);
            }
        } else {
            while (at < size) {
                char c = bytes[at++];
                if (c == ',') {
                    break;
                }
                if (c == '\r' || c == '\n') {
                    takeLineEnd(c);
                    break;
                }
                if (c != '\0') {
                    item += c;
                }
            }
            // Blanks alone are cut from the end, so "b \t" keeps both its blank and its tab.
            // Quoted items do not come through here.
            while (!item.empty() && item.back() == ' ') {
                item.pop_back();
            }
        }
        // Applies to quoted items as well. When nothing else is left, substr starts at size(),
        // which yields an empty string; starting at npos would throw.
        std::size_t first = item.find_first_not_of(" \t\n");
        items.push_back(item.substr(first == std::string::npos ? item.size() : first));
    }
}

// Random bytes, mostly those the grammar gives a meaning.
std::string RandomBytes(unsigned& seed, std::size_t size)
{
    static const char alphabet[] = {'a', 'b', ' ', ' ', ',', '\r', '\n', '"', '\t', '\0', '\xff'};
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        // A linear congruential step with unsigned wrap-round. The seed is passed by reference, so
        // successive calls continue one fixed sequence and a failure can be repeated.
        seed = seed * 1103515245u + 12345u;
        // Uses the upper bits, because the low bits of such a generator repeat after short
        // periods. The blank stands twice in the alphabet and so comes up twice as often.
        bytes += alphabet[(seed >> 16) % sizeof alphabet];
    }
    return bytes;
}

TEST(ReadItem, AgreesWithThePlainGrammarOnRandomBytes)
{
    unsigned seed = 7;
    for (int round = 0; round < 3000; ++round) {
        // The length, 0 to 39, is taken from the seed as the round before left it, before the call
        // changes it.
        std::string bytes = RandomBytes(seed, seed % 40);
        if (round % 10 == 0) {
            // The modulus is one more than the size, so byte 26 can also land at the very end, or
            // in an empty string.
            bytes.insert(seed % (bytes.size() + 1), 1, '\x1a');
        }
        ASSERT_EQ(ItemsOf(bytes), PlainItems(bytes)) << testing::PrintToString(bytes);
    }
    // Long enough for many reads of the file, items across every boundary.
    ScratchDirectory scratch;
    std::string bytes = RandomBytes(seed, 700000) + "\x1a" + "after";
    scratch.Write("random.dat", bytes);
    ASSERT_TRUE(OpenRead(scratch.PathOf("random.dat")));
    EXPECT_EQ(ItemsLeft(), PlainItems(bytes));
}

TEST(TextFiles, OpenReadFailsForAnythingThatIsNotAReadableFile)
{
    ScratchDirectory scratch;
    scratch.Write("there.dat", "x");
    const std::string names[] = {
        "", "   ", scratch.PathOf("missing.dat"), scratch.PathOf("no/such/dir.dat"),
        scratch.Path(), scratch.PathOf("there.dat/below"),
    };
    // A failed open has to leave the channel reading as one at its end, so that a caller who goes
    // on reading gets -1 and not leftover bytes.
    for (const std::string& name : names) {
        EXPECT_FALSE(OpenRead(name)) << "name '" << name << "'";
        EXPECT_TRUE(AtEnd());
        EXPECT_EQ(ReadByte(), -1);
    }
    ASSERT_TRUE(OpenRead(scratch.PathOf("there.dat")));
    // PeekByte leaves the byte in place: the read after it returns the same 'x', and only then is
    // the end reached.
    EXPECT_EQ(PeekByte(), 'x');
    EXPECT_EQ(ReadByte(), 'x');
    EXPECT_TRUE(AtEnd());
    CloseRead();
    CloseRead();
    EXPECT_EQ(PeekByte(), -1);
}

TEST(TextFiles, AFailedOpenClosesTheChannelFirst)
{
    OpenReadBuffer("abc");
    EXPECT_EQ(ReadByte(), 'a');
    EXPECT_FALSE(OpenRead(""));
    // Gives -1 and not 'b': the buffer opened before does not survive an open that fails.
    EXPECT_EQ(ReadByte(), -1);
}

}  // namespace
