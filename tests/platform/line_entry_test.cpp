/*
 * Runs ReadLine on a scripted machine and checks both the text it returns and the pixels it
 * leaves. RunEntry is the common path: it turns the keys into script steps, prepares row 12, runs
 * the entry and records text and cursor position. The pixels stay behind in Video(), where
 * RowsNow, CursorDrawn and ScreenText look at them after the run. A key list without Enter lets
 * the script run out in the middle of the entry, which shows the screen as it is while editing.
 * RowsPrinted makes the reference picture by running the machine again in the same video memory.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <optional>

#include "platform/line_entry.h"
#include "platform/screen_services.h"
#include "platform/video_memory.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

constexpr int EntryRow = 12;
constexpr int EntryColumn = 17;
// Ink has to differ from Paper and from 0, the index a printed cell has around its glyph.
// Otherwise a cursor pixel could not be told from its surroundings.
constexpr int Ink = 8;
constexpr int Paper = 7;

// What one run hands to the checks. Text and the two positions are filled in after ReadLine
// returns, so they keep their defaults when the script runs out first.
struct EntryRun {
    MachineOutcome Outcome;
    std::optional<std::string> Text;  // nothing: Esc left the entry
    int RowAfter = 0;
    int ColumnAfter = 0;
};

// Panel colour around row 12 of printed blanks, as a cleared MessageLine
// leaves it; the entry starts at the column given.
void PrepareRow(int column) {
    FillBox(0, 80, 319, 111, Paper);
    SetTextColor(Ink);
    MoveCursor(EntryRow, 1);
    // Forty blanks from column 1 cover the row exactly and turn its cells from Paper to index 0.
    // Printing moves the cursor, so it has to be placed again afterwards.
    PrintText(std::string(40, ' '), false);
    MoveCursor(EntryRow, column);
}

// The defaults are the plain case: an empty entry at column 17 in which Esc erases. Tests that
// need a long text or a wrap pass another column.
EntryRun RunEntry(const std::vector<std::string>& keys, EscInEntry esc = EscInEntry::Erases,
                  int column = EntryColumn, const std::string& start = "") {
    MachineSetup setup;
    for (const std::string& key : keys) setup.Script.push_back(KeyStep(key));
    EntryRun run;
    run.Outcome = RunOnMachine(setup, [&] {
        PrepareRow(column);
        run.Text = ReadLine(esc, start);
        // The position is read inside the run, directly after the entry returns, because where the
        // cursor ends up is part of what the callers check.
        run.RowAfter = CursorRow();
        run.ColumnAfter = CursorColumn();
    });
    return run;
}

// Pieces of one key each (a character or an extended key) or texts typed
// character by character (a UTF-8 sequence is one character).
template <class... Pieces>
std::vector<std::string> Keys(const Pieces&... pieces) {
    std::vector<std::string> keys;
    // At least one piece is needed, since an empty braced list has no type to loop over; tests
    // without keys pass {} to RunEntry instead.
    for (const std::string& piece : {std::string(pieces)...}) {
        // An extended key is a zero byte followed by a code byte. A two-byte UTF-8 character such
        // as C3 A9 does not begin with zero, so it goes to TypeSteps, while a single byte such as
        // 82 is passed on unchanged.
        const bool oneKey = piece.size() == 1 || (piece.size() == 2 && piece[0] == '\0');
        if (oneKey) {
            keys.push_back(piece);
        } else {
            for (const ScriptStep& step : TypeSteps(piece)) keys.push_back(step.Keys[0]);
        }
    }
    return keys;
}

// Returns a copy, because the next run draws in the same video memory.
std::array<std::uint8_t, 320 * 32> RowsNow() {
    std::array<std::uint8_t, 320 * 32> rows{};
    std::copy(Video().Pixels.begin() + 80 * 320, Video().Pixels.begin() + 112 * 320, rows.begin());
    return rows;
}

// The pixels of the entry rows as printing the text alone leaves them.
std::array<std::uint8_t, 320 * 32> RowsPrinted(const std::string& text, int column = EntryColumn) {
    // Starts from the same PrepareRow as RunEntry, so panel colour and blanks agree and only the
    // work of the entry can make a difference.
    RunOnMachine({}, [&] {
        PrepareRow(column);
        PrintText(text, false);
    });
    return RowsNow();
}

// Result serves twice: as the text returned after Enter and as the text on the screen just before
// it. The last key of a case must therefore be Enter.
struct EditCase {
    std::string Name;
    std::vector<std::string> Keys;
    std::string Result;
};

// Cases print by name in test listings.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.Name; }

// Typing starts in overwrite mode with the cursor behind the text: after "abc" and two LeftArrow
// it stands on b, and X gives "aXc". Tab adds blanks up to the next multiple of eight, so "ab"
// gets six and "abcdefgh" gets eight.
const EditCase EditCases[] = {
    {"EscErasesAndGoesOn", Keys("abc", Esc, "de", Enter), "de"},
    {"EnterAlone", Keys(Enter), ""},
    {"BlanksKept", Keys("  a  ", Enter), "  a  "},
    {"OverwriteIsTheStart", Keys("abc", LeftArrow, LeftArrow, "X", Enter), "aXc"},
    {"InsertAtHome", Keys("abc", Home, Insert, "XY", Enter), "XYabc"},
    {"InsertInside", Keys("abc", LeftArrow, Insert, "XY", Enter), "abXYc"},
    {"MovingEndsInserting", Keys("abcd", Home, Insert, RightArrow, "X", Enter), "aXcd"},
    {"InsTogglesBack", Keys("abc", Home, Insert, Insert, "X", Enter), "Xbc"},
    {"Backspace", Keys("abc", Backspace, Enter), "ab"},
    {"BackspaceInside", Keys("abc", LeftArrow, Backspace, Enter), "ac"},
    {"BackspaceAtStart", Keys("ab", Home, Backspace, Enter), "ab"},
    {"DeleteHere", Keys("abc", Home, Delete, Enter), "bc"},
    {"DeleteAtEnd", Keys("abc", Delete, Enter), "abc"},
    {"CtrlEndCutsTheRest", Keys("hello world", Home, RightArrow, RightArrow, CtrlEnd, Enter), "he"},
    {"EndThenType", Keys("abc", Home, End, "d", Enter), "abcd"},
    {"LeftAtStartRightAtEnd", Keys("ab", Home, LeftArrow, "X", End, RightArrow, "Y", Enter), "XbY"},
    {"CtrlLeftToTheWordStart", Keys("one two three", CtrlLeft, "X", Enter), "one two Xhree"},
    {"CtrlLeftTwice", Keys("one two three", CtrlLeft, CtrlLeft, "X", Enter), "one Xwo three"},
    {"CtrlRightToTheNextWord", Keys("one two three", Home, CtrlRight, "X", Enter), "one Xwo three"},
    {"CtrlRightAtTheEnd", Keys("one", Home, CtrlRight, "s", Enter), "ones"},
    {"TabToEight", Keys("ab", Tab, "c", Enter), "ab      c"},
    {"TabFromZero", Keys(Tab, "x", Enter), "        x"},
    {"TabOnAMultiple", Keys("abcdefgh", Tab, "x", Enter), "abcdefgh        x"},
    {"CtrlCIgnored", Keys("a", CtrlC, "b", Enter), "ab"},
    {"UpDownIgnored", Keys("a", UpArrow, DownArrow, "b", Enter), "ab"},
    {"TheWheelIgnored", Keys("a", WheelUp, WheelDown, "b", Enter), "ab"},
    {"OtherKeysIgnored", Keys("a", F1, "\x01", "b", Enter), "ab"},
    // A lone code page 437 byte as a key is its character, given back as UTF-8.
    {"HighCharacters", Keys("\x82t\xe9", Enter), "\xC3\xA9t\xCE\x98"},
    {"Utf8AsTyped", Keys("zy\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC", Enter),
     "zy\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xE2\x82\xAC"},
    {"BackspaceTakesAWholeCharacter", Keys("a\xE2\x82\xAC", Backspace, "b", Enter), "ab"},
    {"LeftAndDelByCharacters",
     Keys("a\xC3\xA9\xE2\x82\xAC"
          "b",
          LeftArrow, LeftArrow, Delete, Enter),
     "a\xC3\xA9"
     "b"},
    {"OverwriteByCharacters", Keys("\xC3\xA4\xC3\xB6\xC3\xBC", Home, "x", Enter), "x\xC3\xB6\xC3\xBC"},
    {"InsertBeforeCharactersTheFontLacks", Keys("a\xE8\x89\xB2", LeftArrow, Insert, "\xC3\x9F", Enter),
     "a\xC3\x9F\xE8\x89\xB2"},
    {"WordsOverOtherCharacters", Keys("gr\xC3\xBCn bl\xC3\xA4u", CtrlLeft, CtrlLeft, CtrlRight, "X", Enter),
     "gr\xC3\xBCn Xl\xC3\xA4u"},
};

// Holds no state of its own; what a case needs is built anew in RunEntry.
class LineEntry : public ::testing::TestWithParam<EditCase> {};

// True when the rows differ from the printed text only by the steady cursor:
// ink on the bottom rows of one cell.
bool ShowsTextAndCursor(const std::array<std::uint8_t, 320 * 32>& shown,
                        const std::array<std::uint8_t, 320 * 32>& printed) {
    // The first differing pixel fixes the cell, and later ones must lie in the same one.
    int cursorCell = -1;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == printed[i]) continue;
        const int x = static_cast<int>(i % 320);
        const int y = static_cast<int>(i / 320);
        const int cell = (y / 8) * 40 + x / 8;
        if (shown[i] != Ink || y % 8 < 4) return false;
        if (cursorCell != -1 && cursorCell != cell) return false;
        cursorCell = cell;
    }
    return true;
}

// Runs each case twice, once complete for the returned text and the restored screen, and once
// without its Enter for the picture while editing.
TEST_P(LineEntry, HoldsAndShowsTheText) {
    const EditCase& c = GetParam();
    const EntryRun run = RunEntry(c.Keys);
    // Without a finished entry there is no text to compare, so the test stops here.
    ASSERT_FALSE(run.Outcome.ScriptRanOut);
    // An empty optional is unequal to every string, so an entry that was left fails even where
    // Result is "".
    EXPECT_EQ(run.Text, c.Result);
    // The entry gives the screen back as it found it: no text, no cursor.
    EXPECT_EQ(RowsNow(), RowsPrinted("")) << "trace left after \"" << c.Result << "\"";

    // Before Enter the screen shows what is held.
    std::vector<std::string> beforeEnter = c.Keys;
    beforeEnter.pop_back();
    RunEntry(beforeEnter);
    EXPECT_TRUE(ShowsTextAndCursor(RowsNow(), RowsPrinted(c.Result)))
        << "screen differs from \"" << c.Result << "\"";
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, LineEntry, ::testing::ValuesIn(EditCases),
                         [](const auto& testCase) { return testCase.param.Name; });

// The 255 characters take 510 bytes. From column 1 they fill six rows of 40 cells and 15 cells of
// a seventh.
TEST(LineEntryLimits, TheLimitCountsCharactersNotBytes) {
    std::string full;
    for (int i = 0; i < 255; ++i) full += "\xC3\xA9";
    const EntryRun run = RunEntry(Keys(full, "\xE2\x82\xAC", Enter), EscInEntry::Erases, 1);
    EXPECT_EQ(run.Text, full) << "255 characters of two bytes each fit";
    EXPECT_EQ(ToneLog().size(), 1u) << "the 256th beeps";
}

TEST(LineEntryLimits, A256thCharacterBeepsAndIsNotTaken) {
    const std::string full(255, 'k');
    const EntryRun run = RunEntry(Keys(full, "z", Enter), EscInEntry::Erases, 1);
    EXPECT_EQ(run.Text, full);
    ASSERT_EQ(ToneLog().size(), 1u);
    // Overwriting inside a full entry is still allowed; inserting is not.
    const EntryRun over = RunEntry(Keys(full, Home, "a", Insert, "b", Enter), EscInEntry::Erases, 1);
    // The a replaces the first k and the length stays 255. The b would make 256, so it alone may
    // beep, and the log must count this run only.
    EXPECT_EQ(over.Text, "a" + full.substr(1));
    EXPECT_EQ(ToneLog().size(), 1u);
}

TEST(LineEntryLimits, TextPastColumnFortyWrapsToTheNextRowUntilEnter) {
    // Column 30 leaves 11 cells on row 12. The 16 typed characters reach to "a" there, and the
    // inserted "<" pushes that "a" over to row 13, so both rows have to be redrawn. End takes the
    // cursor off the text before it is read.
    RunEntry(Keys("0123456789abcdef", Home, Insert, "<", End), EscInEntry::Erases, 30);
    EXPECT_EQ(ScreenText(12, 30, 11), "<0123456789");
    EXPECT_EQ(ScreenText(13, 1, 6), "abcdef");

    const EntryRun run = RunEntry(Keys("0123456789abcdef", Home, Insert, "<", Enter), EscInEntry::Erases, 30);
    EXPECT_EQ(run.Text, "<0123456789abcdef");
    // Row 13 is the panel's, and nothing else would repaint it.
    EXPECT_EQ(RowsNow(), RowsPrinted("", 30));
    // Enter is pressed with the cursor still on row 12, behind the "<". The next row is counted
    // from the end of the text on row 13, not from the cursor.
    EXPECT_EQ(run.RowAfter, 14);
    EXPECT_EQ(run.ColumnAfter, 1);
}

TEST(LineEntryLimits, EnterLeavesTheCursorAtTheNextRow) {
    const EntryRun run = RunEntry(Keys("abc", Enter));
    EXPECT_EQ(run.RowAfter, EntryRow + 1);
    EXPECT_EQ(run.ColumnAfter, 1);
}

// Whether the entry is empty is judged at the moment of each Esc: after "ab" the first one erases,
// and the second finds nothing and leaves.
TEST(LineEntryEsc, LeavesAsTheEntryAsks) {
    const struct {
        const char* Name;
        EscInEntry Esc;
        std::vector<std::string> Keys;
        std::optional<std::string> Result;
    } cases[] = {
        {"when empty, on an empty entry", EscInEntry::LeavesWhenEmpty, Keys(Esc), std::nullopt},
        {"when empty, over typed text it erases", EscInEntry::LeavesWhenEmpty, Keys("ab", Esc, "c", Enter),
         "c"},
        {"when empty, a second Esc leaves", EscInEntry::LeavesWhenEmpty, Keys("ab", Esc, Esc), std::nullopt},
        {"at once, over typed text", EscInEntry::Leaves, Keys("ab", Esc), std::nullopt},
        {"never: it only erases", EscInEntry::Erases, Keys(Esc, "c", Enter), "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const EntryRun run = RunEntry(c.Keys, c.Esc);
        EXPECT_EQ(run.Text, c.Result);
        EXPECT_EQ(RowsNow(), RowsPrinted("")) << "the screen given back";
    }
}

TEST(LineEntryStart, TheTextGivenIsShownWithTheCursorAfterItReadyToCorrect) {
    const std::string start = "Deep-Blue";
    // With no keys at all the script runs out at the first wait, so this is the picture before
    // anything is typed.
    RunEntry({}, EscInEntry::Erases, EntryColumn, start);
    EXPECT_TRUE(ShowsTextAndCursor(RowsNow(), RowsPrinted(start)));
    EXPECT_EQ(RunEntry(Keys(Enter), EscInEntry::Erases, EntryColumn, start).Text, start);
    EXPECT_EQ(RunEntry(Keys(Backspace, "e", Enter), EscInEntry::Erases, EntryColumn, start).Text, "Deep-Blue")
        << "the cursor after the text";
    // Four steps right from Home stand on the hyphen, index 4 of "Deep-Blue", and Delete takes it
    // out.
    const EntryRun fixed = RunEntry(Keys(Home, RightArrow, RightArrow, RightArrow, RightArrow, Delete, Enter),
                                    EscInEntry::Erases, EntryColumn, start);
    EXPECT_EQ(fixed.Text, "DeepBlue");
    EXPECT_EQ(RunEntry(Keys(Esc, "x", Enter), EscInEntry::Erases, EntryColumn, start).Text, "x");
}

// The cursor's pixels in the cell at (12, column), rows y0 to 95.
bool CursorDrawn(int column, int fromY) {
    const int left = (column - 1) * 8;
    for (int y = 88; y <= 95; ++y) {
        for (int x = left; x < left + 8; ++x) {
            const bool ink = Video().Pixels[static_cast<std::size_t>(y * 320 + x)] == Ink;
            // Every pixel counts: ink from fromY down and none above it. With 95 that is one line,
            // with 92 four, and a glyph with ink higher up in the cell would fail.
            if (ink != (y >= fromY)) return false;
        }
    }
    return true;
}

TEST(LineEntryCursor, ASteadyLineWhileOverwritingABlockWhileInserting) {
    // The script runs out while the entry waits for the next key.
    RunEntry(Keys("ab"));
    EXPECT_TRUE(CursorDrawn(EntryColumn + 2, 95));
    RunEntry(Keys("ab", Insert));
    EXPECT_TRUE(CursorDrawn(EntryColumn + 2, 92));
    // Over a character the glyph stays and the bottom row is inked.
    RunEntry(Keys("ab", LeftArrow));
    // The b stands in column 18, so its cell begins at x = 136.
    const int left = (EntryColumn + 1 - 1) * 8;
    for (int x = left; x < left + 8; ++x)
        EXPECT_EQ(Video().Pixels[static_cast<std::size_t>(95 * 320 + x)], Ink);
    EXPECT_EQ(ScreenText(12, EntryColumn, 1), "a");
}

TEST(LineEntryCursor, MovingTheCursorLeavesNoTrace) {
    // The reference is made before the entry runs, since both draw in the same memory and the
    // entry's picture must be the one left at the end.
    auto expected = RowsPrinted("abc");
    // Only the cursor cell (column 17, overwriting) differs.
    for (int x = (EntryColumn - 1) * 8; x < EntryColumn * 8; ++x)
        expected[static_cast<std::size_t>(15 * 320 + x)] = Ink;
    // The cursor visits the first cell, the second, the one behind the text and the first again.
    // RightArrow ends inserting, so the last cursor is the single line at the bottom.
    RunEntry(Keys("abc", Home, Insert, RightArrow, End, CtrlLeft));
    EXPECT_EQ(RowsNow(), expected);
}

}  // namespace
