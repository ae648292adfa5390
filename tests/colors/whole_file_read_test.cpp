// The bytes of a colour file as the reader takes them from the input channel:
// a piece at a time, every byte, byte 26 too.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "colors/color_file_reader.h"
#include "colors/scene_scanner.h"
#include "platform/text_files.h"
#include "tests/support/scratch_directory.h"

namespace {

// Reads the same bytes once from memory and once through an input channel cut into pieces of
// chosen sizes, and expects equal results. The lowest tests drain the channel itself by looking at
// the buffered piece and then skipping it; the others put the scanner and the colour reader on top
// of it. The whole-file result is first pinned with literal values and then serves as the
// reference for the piecewise runs. A channel stays open until its reader is done and is closed
// before the results are compared.
std::string ChannelBytes(InputChannel& channel) {
    std::string read;
    // An empty piece is the only sign of the end. The piece is a view, so it is copied before
    // SkipBytes moves the channel on.
    for (std::string_view piece = BufferedBytes(channel); !piece.empty(); piece = BufferedBytes(channel)) {
        read.append(piece);
        SkipBytes(channel, piece.size());
    }
    return read;
}

TEST(InputChannel, EveryByteComesThroughInPieces) {
    // The length is given because a string made from the literal alone would stop at its zero
    // byte. The literal is split after \x1a, as the c and d that follow would be taken for more
    // hex digits. The 70,000 x's make the text longer than a piece of 65,536 bytes.
    const std::string bytes = std::string(
                                  "ab\x1a"
                                  "cd\r\n\0ef\x1a",
                                  10) +
                              std::string(70000, 'x') + "\x1a";
    for (std::size_t piece : {std::size_t(1), std::size_t(3), std::size_t(1) << 16, std::string::npos}) {
        SCOPED_TRACE(piece);
        InputChannel channel;
        OpenReadBuffer(channel, bytes, piece);
        EXPECT_LE(BufferedBytes(channel).size(), piece);
        EXPECT_EQ(ChannelBytes(channel), bytes);
        // The bytes running out must not look like a failed read, since both leave nothing more to
        // take.
        EXPECT_FALSE(ReadFailed(channel));
        CloseRead(channel);
    }
    ScratchDirectory scratch;
    scratch.Write("marked.dat", bytes);
    InputChannel channel;
    ASSERT_TRUE(OpenRead(channel, scratch.PathOf("marked.dat")));
    EXPECT_EQ(ChannelBytes(channel), bytes);
    CloseRead(channel);
}

// A reader that must read a second file while it reads a first (one the
// first includes) reads it through a channel of its own.
TEST(InputChannel, TwoChannelsReadTwoFilesAtOnce) {
    ScratchDirectory scratch;
    // The long run of blanks keeps C far from A, where the outer scanner stands while the inner
    // file is opened, read and closed.
    const std::string outer =
        "#declare A = rgb 1;\r\n" + std::string(100000, ' ') + "#declare C = rgb 0;\r\n";
    const std::string inner = "#declare B = rgb 0.5;\r\n";
    scratch.Write("outer.dat", outer);
    scratch.Write("inner.dat", inner);
    InputChannel outerChannel;
    ASSERT_TRUE(OpenRead(outerChannel, scratch.PathOf("outer.dat")));
    SceneScanner outerScanner;
    StartChannelScanner(outerScanner, outerChannel);
    InputChannel own;
    ASSERT_TRUE(OpenRead(own, scratch.PathOf("inner.dat")));
    std::string read;
    for (std::string_view piece = BufferedBytes(own); !piece.empty(); piece = BufferedBytes(own)) {
        read.append(piece);
        SkipBytes(own, piece.size());
    }
    CloseRead(own);
    EXPECT_EQ(read, inner);
    std::vector<std::string> names;
    for (; outerScanner.Current->Kind != TokenKind::End; Advance(outerScanner)) {
        // Of the names in these files only A, B and C are one byte long, so rgb drops out, and a B
        // here would mean that inner.dat's bytes had reached the outer scanner.
        if (outerScanner.Current->Kind == TokenKind::Name && outerScanner.Current->Text.size() == 1) {
            names.emplace_back(outerScanner.Current->Text);
        }
    }
    CloseRead(outerChannel);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C"}));
}

// Holds what one reading found, both the rows and the state at the end of the file, so that two
// readings can be compared in one step. The defaulted comparison takes in any field added later.
struct Listed {
    std::vector<std::string> Rows;
    int Unreadable = 0;
    bool Semicolon = false;
    bool EndsInComment = false;
    bool EndsInMacro = false;
    std::vector<std::string> Macros;

    bool operator==(const Listed&) const = default;
};

Listed ListedOf(const ColorTable& table, const ColorsRead& read) {
    const OutputStyle style = StyleOf(read.Declarations);
    // The values follow the order of the fields in Listed, so the two must be changed together;
    // the rows start empty and are filled below.
    Listed listed{{},
                  read.Declarations.Unreadable,
                  style.Semicolon,
                  style.EndsInComment,
                  style.EndsInMacro,
                  style.MacroNames};
    for (int row = 1; row <= read.Colors; ++row) {
        const ColorRecord& r = TableRow(table, row);
        listed.Rows.push_back(r.Name + " " + r.RedText + " " + r.GreenText + " " + r.BlueText);
    }
    return listed;
}

// Pieces as small as one byte cut every token, comment and string somewhere:
// the colours are those of the whole file in memory.
TEST(InputChannel, ColoursReadThePieceByPieceAsFromMemory) {
    // Five colours are to be listed: Gold, Sky, Mix, the name of 100,000 L's and After. Ghost lies
    // in a nested comment, Q in a string and In inside a macro, so none of them counts as a
    // declaration. The name of 3 MB gives no row and does not add to the unreadable ones either.
    // The last line leaves both a macro and a comment open.
    const std::string file =
        "// colours\r\n#declare Gold = color red 0.8 green 0.5, blue 0.2 // warm\r\n"
        "/* a /* nested */ #declare Ghost = rgb 1; */\r\n"
        "#declare Sky = rgb <0.25, 0.5e0, 1.>;\x1a\x1a\r\n"
        "#  declare Mix = Gold * 0.5 + Sky.red;\r\n"
        "#declare S = \"#declare Q = rgb 1; \\\" */\";\r\n"
        "#macro Tint(A) #if (A) #declare In = rgb A; #end #end\r\n"
        "#declare Bad = rgb <Dim(1), 0, 0>;\r\n"
        "#declare " +
        std::string(3 << 20, 'N') + " = rgb 1;\r\n" + "#declare " + std::string(100000, 'L') +
        " = rgb .5;\r\n" + "#declare Big = rgb " + std::string(3 << 20, '7') + ";\r\n" +
        "#declare After = color red 1 green 1 blue 1\r\n#macro Open(B)\r\n /* still";
    const BytesColors memory = ReadColors(file, FileDialect::Declarations);
    const Listed fromMemory = ListedOf(memory.Table, memory.Read);
    // Stops here if the count is wrong, because the rows are indexed up to 4 below.
    ASSERT_EQ(fromMemory.Rows.size(), 5u);
    EXPECT_EQ(fromMemory.Rows[0], "Gold 0.8 0.5 0.2");
    // Gold * 0.5 is 0.4 0.25 0.1, and Sky.red adds 0.25 to each part.
    EXPECT_EQ(fromMemory.Rows[2], "Mix 0.65 0.5 0.35");
    EXPECT_EQ(fromMemory.Rows[3].substr(0, 6), "LLLLLL") << "a long name is still a name";
    EXPECT_EQ(fromMemory.Rows[4], "After 1 1 1");
    EXPECT_EQ(fromMemory.Unreadable, 2) << "Dim(1), and a number of 3 MB, which the reader does not take";
    EXPECT_TRUE(fromMemory.EndsInComment);
    EXPECT_TRUE(fromMemory.EndsInMacro);
    EXPECT_EQ(fromMemory.Macros, (std::vector<std::string>{"Open", "Tint"}));
    for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(4096)}) {
        SCOPED_TRACE(piece);
        InputChannel channel;
        OpenReadBuffer(channel, file, piece);
        ColorTable table;
        const ColorsRead read = ReadChannelColors(channel, table, FileDialect::Declarations);
        CloseRead(channel);
        EXPECT_EQ(ListedOf(table, read), fromMemory);
        // The byte count must reach the file's end: the two bytes 26 after Sky do not stop the
        // reading.
        EXPECT_EQ(read.Declarations.Bytes, file.size());
    }
}

// Every part of every row as the table keeps it: a text, or the computed
// number to the last bit.
std::vector<std::string> ExactRows(const ColorTable& table, int count) {
    std::vector<std::string> rows;
    for (int row = 1; row <= count; ++row) {
        const RowTexts texts = TableRowTexts(table, row);
        std::string line(texts.Name);
        for (const RowPart& part : texts.Parts) {
            // The longest result of %a for a double, such as -0x1.fffffffffffffp+1023, takes 24
            // characters and the closing zero.
            char number[32];
            std::snprintf(number, sizeof number, "%a", part.Value);
            // The = sets a computed number apart from a part kept as text, so a row that changes
            // from one to the other also shows as a difference.
            line += part.Computed ? std::string(" =") + number : " " + std::string(part.Text);
        }
        rows.push_back(line);
    }
    return rows;
}

// From memory a sum of plain numbers and vectors is taken from the tokens
// read ahead at once; one byte at a time each token comes alone and the sum
// is read an operator at a time. Both give the same colours.
TEST(InputChannel, SumsReadOneByteAtATimeAsFromMemory) {
    std::string overflow = "rgb <1, 1, 1>";
    // Twenty-one factors of nearly 1E15 come to about 1E315, beyond the largest double of about
    // 1.8E308; twenty would still fit.
    for (int n = 0; n < 21; ++n) overflow += " * 999999999999999";
    // 198 brackets are the deepest that can be read; one more makes the declaration unreadable.
    const std::string deep = std::string(198, '(') + "<1, 1, 1> * 0.5" + std::string(198, ')');
    const std::string deeper = std::string(199, '(') + "<1, 1, 1> * 0.5" + std::string(199, ')');
    const std::vector<std::string> sums = {
        "rgb <1, 0.7, 0> * 0.5 + <0.1, 0.1, 0.1>",
        "rgb <0.2, 0.4, 0.6> - <0.1, 0.1, 0.1> * 2 / 4",
        "rgb 0.5 * <1, 2, 3> + 0.25 - <0.5, 0.5, 0.5> / 2 * 3",
        "rgb <0.1, 0.2, 0.3> * 2 + 0.1 * 3 - 0.5 / 2 + 1",
        "rgb <1, 2, 3> / <2, 4, 8>",
        "rgb <1, 2, 3> / <2, 0, 8>",
        "rgbft <1, 2, 3, 4, 5> / <2, 2, 2, 0, 0>",
        "rgb <0.5, 0.25> + 0.25",
        "rgb <1, 1, 1, 1, 1, 1> * 0.5",
        "rgb <0.1, 0.2, 0.3>.y * 2",
        "rgb 2 * <0.1, 0.2, 0.3>.z + 0.1",
        "rgb <0.5, 0.5, 0.5> * -1 + 1",
        "rgb <0.5, 0.5, 0.5> * 1e-1 + 0.5",
        "rgb (0.25 + 0.25) * <1, 1, 0.5>",
        "rgb 0.5 * 2 < 1.5 ? 0.25 : 0.75",
        "color <0.1, 0.2, 0.3> * 2 red 1",
        "rgb <Dim, 0, 0> + 1",
        overflow,
        "rgb " + deep,
        "rgb " + deeper,
    };
    std::string file =
        "#declare V = <0.1, 0.2, 0.3> * 2 + 1;\n#declare C = rgb V / 4;\n#declare F = rgbft <0.1, 0.2, 0.3, 0.4, 0.5>;\n"
        "#declare G = rgb F * 2;\n#declare H = rgb 0.25 + 0.25;\n#declare T = rgbt 0.5 * 0.5;\n";
    for (std::size_t n = 0; n < sums.size(); ++n) {
        // Every second sum goes without its semicolon, so it has to end where the next directive
        // begins.
        file += "#declare S" + std::to_string(n) + " = " + sums[n] + (n % 2 == 0 ? ";\n" : "\n");
    }
    const BytesColors memory = ReadColors(file, FileDialect::Declarations);
    const std::vector<std::string> fromMemory = ExactRows(memory.Table, memory.Read.Colors);
    // Six declarations and twenty sums make 26. V is a bare vector and no colour, and six sums
    // cannot be read, which leaves 19.
    EXPECT_EQ(memory.Read.Colors, 19);
    EXPECT_EQ(memory.Read.Declarations.Unreadable, 6)
        << "a division by zero, six parts, a colour compared, a name never declared, the overflow, one "
           "bracket too deep";
    // The rgb in G keeps three of F's five parts, doubled to 0.2, 0.4 and 0.6. The two blanks at
    // the end are the remaining parts, which are empty.
    EXPECT_EQ(fromMemory[2], "G =0x1.999999999999ap-3 =0x1.999999999999ap-2 =0x1.3333333333333p-1  ");
    EXPECT_EQ(fromMemory[3], "H =0x1p-1 =0x1p-1 =0x1p-1  ");
    // The green part is 0.7 * 0.5 + 0.1 rounded at each step, and it ends in c where the literal
    // 0.45 would end in d. A sum worked out in another way could differ in just that digit.
    EXPECT_EQ(fromMemory[5], "S0 =0x1.3333333333333p-1 =0x1.cccccccccccccp-2 =0x1.999999999999ap-4  ");
    InputChannel channel;
    OpenReadBuffer(channel, file, 1);
    ColorTable table;
    const ColorsRead read = ReadChannelColors(channel, table, FileDialect::Declarations);
    CloseRead(channel);
    EXPECT_EQ(ExactRows(table, read.Colors), fromMemory);
    EXPECT_EQ(read.Declarations.Unreadable, memory.Read.Declarations.Unreadable);
    EXPECT_EQ(WantsSemicolon(read.Declarations), WantsSemicolon(memory.Read.Declarations));
}

TEST(InputChannel, MapLinesReadPieceByPieceAsFromMemory) {
    const std::string file = "255 128 0\r\n1 2 3,4 5 6\n" + std::string(2 << 20, '9') + " 1 1\r\n7 8 9";
    ColorTable memoryTable;
    const int colours = ReadMapLines(file, memoryTable);
    // The second line gives two colours, split at its comma, and the last counts although no line
    // end follows: 1 + 2 + 1 = 4.
    EXPECT_EQ(colours, 4) << "a line of 2 MB is no map line";
    // Even the largest piece is far shorter than the line of 2 MB, so that line is cut in every
    // run.
    for (std::size_t piece : {std::size_t(1), std::size_t(5), std::size_t(1) << 16}) {
        SCOPED_TRACE(piece);
        InputChannel channel;
        OpenReadBuffer(channel, file, piece);
        ColorTable table;
        const ColorsRead read = ReadChannelColors(channel, table, FileDialect::PaletteMap);
        CloseRead(channel);
        ASSERT_EQ(read.Colors, colours);
        // Row 4 comes from the last line, after the long one, so its blue part is right only if
        // the reader found its place again.
        EXPECT_EQ(TableRow(table, 4).BlueText, TableRow(memoryTable, 4).BlueText);
    }
}

}  // namespace
