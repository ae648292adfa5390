// The three file prompts (the input file at the start and from Files, the
// output file) as a user started from the desktop menu meets them: the
// prompt says why it asks, and Tab completes a file name as a shell does.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

constexpr int HintColour = 15;

// A folder to start in: the editor is given no file, so it looks for
// COLORS.DAT here.
struct Folder {
    Folder() { Directory.Enter(); }
    EditorRun Run(const Script& script, const std::string& commandTail = "") const {
        MachineSetup setup;
        setup.CommandTail = commandTail;
        setup.Script = script;
        return RunEditor(setup);
    }
    ScratchDirectory Directory;
};

std::string Gold() { return Declaration("Gold", "0.8", "0.5", "0.2"); }

TEST(StartPrompt, SaysWhyItAsksWhenTheDefaultDoesNotOpen) {
    struct Case {
        const char* Name;
        bool DefaultIsAFolder;
        std::string CommandTail;
        Script Keys;
        std::string Hint;  // at row 12 from column 17, in the hint's colour
        std::string Typed;
    };
    const Case cases[] = {
        {"nothing here", false, "", {}, "(no COLORS.DAT here)", ""},
        {"something that does not open", true, "", {}, "(can't read COLORS.DAT)", ""},
        {"a name given: no hint", false, "missing.dat", {}, "", ""},
        {"typing takes its place", false, "", TypeSteps("ab"), "", "ab"},
        {"back when the entry is empty again", false, "", Steps(TypeSteps("ab"), KeyStep(Esc)),
         "(no COLORS.DAT here)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Folder folder;
        if (c.DefaultIsAFolder) {
            ASSERT_EQ(mkdir(folder.Directory.PathOf("COLORS.DAT").c_str(), 0700), 0);
        }
        const EditorRun run = folder.Run(c.Keys, c.CommandTail);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(ScreenText(12, 6, 11), "Input file:");
        // The cursor stands on the first cell after what is typed.
        const auto typed = static_cast<int>(c.Typed.size());
        if (c.Hint.empty()) {
            EXPECT_EQ(ScreenText(12, 17, typed), c.Typed);
            EXPECT_EQ(ScreenText(12, 18 + typed, 19 - typed), std::string(19 - c.Typed.size(), ' '));
        } else {
            EXPECT_EQ(ScreenText(12, 18, static_cast<int>(c.Hint.size()) - 1, HintColour), c.Hint.substr(1));
        }
    }
}

TEST(StartPrompt, TabCompletesTheNameAndASecondTabListsTheMatches) {
    const Folder folder;
    folder.Directory.Write("leaves-gold.dat", Gold());
    folder.Directory.Write("leaves-red.dat", Declaration("Red", "0.8", "0.1", "0.1"));
    folder.Directory.Write("sky.dat", Declaration("Sky", "0.3", "0.6", "1.0"));

    EditorRun run = folder.Run(Steps(TypeSteps("le"), KeyStep(Tab)));
    EXPECT_EQ(ScreenText(12, 17, 8), "leaves-_") << "what both share, the cursor after it";
    EXPECT_TRUE(ToneLog().empty());

    run = folder.Run(Steps(TypeSteps("le"), KeyStep(Tab), KeyStep(Tab)));
    EXPECT_EQ(ScreenText(12, 5, 31), "leaves-gold.dat  leaves-red.dat") << "centred on the message line";
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 0);
    EXPECT_TRUE(ToneLog().empty()) << "a Tab that adds something does not beep: " << ToneText();

    // The next key takes the list away and goes into the entry.
    run = folder.Run(Steps(TypeSteps("le"), KeyStep(Tab), KeyStep(Tab), TypeSteps("r")));
    EXPECT_EQ(ScreenText(12, 6, 19), "Input file:leaves-r");
    run = folder.Run(Steps(TypeSteps("le"), KeyStep(Tab), KeyStep(Tab), TypeSteps("r"), KeyStep(Tab),
                           TypeSteps("\r")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->LastInputFile, "leaves-red.dat");
    EXPECT_EQ(TableRow(run.State->Table, 1).Name, "Red");
}

TEST(StartPrompt, ATabThatAddsNothingBeeps) {
    const Folder folder;
    folder.Directory.Write("leaves-gold.dat", Gold());
    folder.Directory.Write("leaves-red.dat", Gold());
    const EditorRun run = folder.Run(Steps(TypeSteps("leaves-"), KeyStep(Tab)));
    EXPECT_EQ(ToneLog().size(), 1u) << ToneText();
    EXPECT_EQ(ScreenText(12, 17, 8), "leaves-_");
    folder.Run(Steps(TypeSteps("x"), KeyStep(Tab), KeyStep(Tab)));
    EXPECT_EQ(ToneLog().size(), 2u) << "nothing matches: each Tab beeps, nothing is listed";
    EXPECT_EQ(ScreenText(12, 17, 2), "x_");
}

TEST(FilePrompts, TabCompletesInFilesInputAndOutputAndNowhereElse) {
    Session session(ThreeColors());
    session.Directory.Write("second-file.dat", Gold());
    const std::string folder = session.Directory.Path() + "/";

    EditorRun run = session.Run(Steps(KeyStep("F"), KeyStep("I"), TypeSteps(folder + "sec"), KeyStep(Tab),
                                      TypeSteps("\r")));
    EXPECT_EQ(run.State->InputFileName, folder + "second-file.dat");
    EXPECT_EQ(ColorCount(*run.State), 1);

    run = session.Run(Steps(KeyStep("F"), KeyStep("O"), TypeSteps(folder + "sec"), KeyStep(Tab), TypeSteps("\r")));
    EXPECT_EQ(run.State->OutputFileName, folder + "second-file.dat");

    // The colour name keeps Tab's blanks.
    run = session.Run(Steps(KeyStep("S"), TypeSteps("Sea"), KeyStep(Tab), TypeSteps("x\r"), TypeSteps("c\r")));
    EXPECT_EQ(TableRow(run.State->Table, 4).Name, "Sea_____x");
}

}  // namespace
