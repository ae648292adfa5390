// A colour's filter and transmit, which the screen does not show: kept by
// the working colour through every command, named in the window's title,
// saved, and read back.
#include <gtest/gtest.h>

#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// Drives the whole editor with scripted keys and checks filter and transmit in the state, the
// title, the saved bytes and the clipboard. The table test gives each case a session of its own,
// while the save test runs one session repeatedly, so that a later run reads what an earlier one
// wrote. The three rows cover filter alone, transmit alone and neither.
const std::string GlassFile =
    "#declare Glass = rgbf <0.5, 0.5, 1, 0.9>;\n#declare Mist = rgbt <0.2, 0.3, 0.4, 0.3>;\n"
    "#declare Plain = rgb 0.5;\n";

// One script run from the first row, Glass, with the values and title ending expected after its
// last key.
struct SeeThroughCase {
    const char* Name;
    Script Steps;
    float Filter;
    float Transmit;
    // Matched at the end of the title only. A bare "as rendered" therefore also proves that no
    // filter or transmit figure follows when both are 0.
    std::string TitleEnd;
};

TEST(FilterAndTransmit, RideAlongWithEveryCommandAndShowInTheTitle) {
    // Glass starts at filter 0.9 and transmit 0, so a case expecting other values must have
    // changed row or cleared the colour.
    const SeeThroughCase cases[] = {
        {"the row's", {}, 0.9f, 0.0f, "as rendered - filter 0.90"},
        {"a raise and a lower", Steps(KeyStep("R"), KeyStep("g"), KeyStep("b")), 0.9f, 0.0f,
         "as rendered - filter 0.90"},
        {"lighten, darken and the step", Steps(KeyStep("+"), KeyStep("L"), KeyStep("D")), 0.9f, 0.0f,
         "as rendered - filter 0.90"},
        {"the look", Steps(KeyStep("A")), 0.9f, 0.0f, "as written - filter 0.90"},
        {"the next row's", Steps(KeyStep(DownArrow)), 0.0f, 0.3f, "as rendered - transmit 0.30"},
        {"a row without", Steps(KeyStep(End)), 0.0f, 0.0f, "as rendered"},
        {"Clear sets them to 0", Steps(KeyStep("C"), KeyStep("W")), 0.0f, 0.0f, "as rendered"},
        {"a cancelled Clear keeps them", Steps(KeyStep("C"), KeyStep(Esc)), 0.9f, 0.0f,
         "as rendered - filter 0.90"},
        {"undo brings them back", Steps(KeyStep("C"), KeyStep("B"), KeyStep(CtrlZ)), 0.9f, 0.0f,
         "as rendered - filter 0.90"},
        {"redo takes them again", Steps(KeyStep("C"), KeyStep("B"), KeyStep(CtrlZ), KeyStep(CtrlY)), 0.0f, 0.0f,
         "as rendered"},
        {"an undone step", Steps(KeyStep(DownArrow), KeyStep(CtrlZ)), 0.9f, 0.0f, "as rendered - filter 0.90"},
    };
    for (const SeeThroughCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Session session(GlassFile);
        const EditorRun run = session.Run(c.Steps);
        EXPECT_EQ(run.State->Color.Filter, c.Filter);
        EXPECT_EQ(run.State->Color.Transmit, c.Transmit);
        const std::string title = ShownWindowTitle();
        EXPECT_TRUE(title.ends_with(c.TitleEnd)) << title;
    }
}

// The issue's glass: raise red, save, and the saved line keeps the filter;
// loaded again it is the same glass.
TEST(FilterAndTransmit, GoIntoTheSavedLineAndReadBack) {
    Session session(GlassFile);
    const EditorRun saved =
        session.Run(Steps(KeyStep("R"), KeyStep("S"), TypeSteps("Glass2\r"), TypeSteps("panes\r")));
    // Comparing the whole file also shows that the old lines stay untouched. Red goes from 0.50 to
    // 0.51, and transmit, being 0, is left out.
    EXPECT_EQ(session.FileBytes(),
              GlassFile +
                  "#declare Glass2 = color red 0.51 green 0.50 blue 1.00 filter 0.90; // panes QEN designed color\n");
    ASSERT_EQ(ColorCount(*saved.State), 4);
    EXPECT_EQ(TableRow(saved.State->Table, 4).FilterText, ".9");

    session.Directory.Write("mist.dat", "#declare Mist = rgbft <0.2, 0.3, 0.4, 0.25, 0.3>;\n");
    // The save goes into mist.dat, the file opened here, so the first file still ends with Glass2.
    const EditorRun both = session.Run(Steps(KeyStep("F"), KeyStep("B"),
                                             TypeSteps(session.Directory.PathOf("mist.dat") + "\r"),
                                             KeyStep(DownArrow), KeyStep("S"), TypeSteps("Haze\r"),
                                             TypeSteps("\r")));
    // The empty comment leaves two spaces before QEN, one from each side of it.
    EXPECT_TRUE(session.Directory.Read("mist.dat").ends_with(
        "#declare Haze = color red 0.20 green 0.30 blue 0.40 filter 0.25 transmit 0.30; // "
        " QEN designed color\n"))
        << session.Directory.Read("mist.dat");

    // A new run reads the first file again; End lands on Glass2, its fourth and last row.
    const EditorRun again = session.Run(Steps(KeyStep(End)));
    EXPECT_EQ(again.State->Color.Red, 0.51f);
    EXPECT_EQ(again.State->Color.Filter, 0.9f);
    EXPECT_EQ(again.State->Color.Transmit, 0.0f);
    EXPECT_TRUE(ShownWindowTitle().ends_with(" - filter 0.90")) << ShownWindowTitle();
}

TEST(FilterAndTransmit, CtrlCCopiesThemAndCtrlVTakesThemBack) {
    const Session session(GlassFile);
    session.Run(Steps(KeyStep(CtrlC)));
    EXPECT_EQ(ClipboardText(), "rgbf <0.50, 0.50, 1.00, 0.90>");
    // This run starts again at the first row, so one step down reaches Mist.
    session.Run(Steps(KeyStep(DownArrow), KeyStep(CtrlC)));
    EXPECT_EQ(ClipboardText(), "rgbt <0.20, 0.30, 0.40, 0.30>");
    Session pasting(GlassFile);
    pasting.Setup.Clipboard = "rgbft <0.1, 0.2, 0.3, 0.4, 0.5>";
    // End moves to Plain, which has neither value, so the 0.4 and 0.5 copied out can only come
    // from the paste.
    const EditorRun run = pasting.Run(Steps(KeyStep(End), KeyStep(CtrlV), KeyStep(CtrlC)));
    EXPECT_EQ(ClipboardText(), "rgbft <0.10, 0.20, 0.30, 0.40, 0.50>");
    EXPECT_EQ(run.State->Color.Transmit, 0.5f);
}

}  // namespace
