// Files of the editor's older versions and loads one after another, as a
// user meets them.
#include <gtest/gtest.h>

#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// Older saves wrote the name as typed: the colours are listed under it, a
// step shows it, and a save of it writes a name the ray tracer can take.
TEST(OlderSaves, NamesWithBlanksAreListedSteppedThroughAndSavedWithUnderscores) {
    Session session("#declare DEEP RED = color RED 0.60 GREEN 0.05 BLUE 0.10 // x QEN designed color\r\n"
                    "#declare Sea green = color RED 0.20 GREEN 0.70 BLUE 0.60 // y QEN designed color\r\n");
    const EditorRun start = session.Run({});
    ASSERT_EQ(ColorCount(*start.State), 2);
    EXPECT_EQ(start.State->MessageText, "DEEP RED");
    EXPECT_EQ(ScreenText(12, 1, 40).find("DEEP RED") != std::string::npos, true) << ScreenText(12, 1, 40);

    const EditorRun stepped = session.Run({KeyStep(DownArrow)});
    EXPECT_EQ(stepped.State->MessageText, "Sea green");
    EXPECT_EQ(stepped.State->Color.Green, 0.7f);

    const EditorRun saved = session.Run(Steps(KeyStep(DownArrow), KeyStep("S"), TypeSteps("Sea green\r"),
                                              TypeSteps("again\r")));
    EXPECT_TRUE(session.FileBytes().ends_with(
        "\r\n#declare Sea_green = color red 0.20 green 0.70 blue 0.60 // again QEN designed color\r\n"))
        << session.FileBytes();
    EXPECT_EQ(ColorCount(*saved.State), 3);
    EXPECT_EQ(TableRow(saved.State->Table, 3).Name, "Sea_green");
}

// A note of one load never stands for the next: "Sorry" on a file whose one
// colour cannot be read, then a file read cleanly.
TEST(Loads, EachLoadStartsClean) {
    Session session("#declare Odd = color Unknown;\r\n", "odd.dat");
    session.Directory.Write("good.dat", ThreeColors());
    const EditorRun run =
        session.Run(Steps(KeyStep("x"), TypeSteps(session.Directory.PathOf("good.dat") + "\r")));
    ASSERT_EQ(ColorCount(*run.State), 3);
    EXPECT_EQ(run.State->MessageText, "Gold");
    EXPECT_EQ(ScreenText(12, 1, 40).find("could not"), std::string::npos) << ScreenText(12, 1, 40);

    // And so through Files: the second load's note is its own.
    session.Directory.Write("partly.dat", ThreeColors() + "#declare Odd = color Unknown;\r\n");
    const EditorRun partly = session.Run(Steps(KeyStep("x"), TypeSteps(session.Directory.PathOf("partly.dat") + "\r")));
    EXPECT_EQ(partly.State->MessageText, "1 color could not be read.");
    const EditorRun files = session.Run(
        Steps(KeyStep("x"), TypeSteps(session.Directory.PathOf("partly.dat") + "\r"), KeyStep("F"), KeyStep("I"),
              TypeSteps(session.Directory.PathOf("good.dat") + "\r")));
    EXPECT_EQ(files.State->MessageText.rfind("Loaded ", 0), 0u) << files.State->MessageText;
}

}  // namespace
