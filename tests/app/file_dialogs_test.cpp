#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/app/keys.h"
#include "tests/app/session.h"

namespace {

const std::string BaseFile = Declaration("Base", "0.8", "0.5", "0.2") + Declaration("Goldenrod", "0.85", "0.65", "0.13");

std::string SavedLine(const std::string& name, const std::string& numbers, const std::string& comment) {
    return "#declare " + name + " = color " + numbers + " // " + comment + " QEN designed color\r\n";
}

const std::string BaseNumbers = "RED 0.80 GREEN 0.50 BLUE 0.20";

Script Save(const std::string& name, const std::string& comment) {
    return Steps(KeyStep("S"), TypeSteps(name + "\r"), TypeSteps(comment + "\r"));
}

TEST(SaveDialog, SavesUnderANewNameAndShowsIt) {
    const Session session(BaseFile);
    const EditorRun run = session.Run(Save("Amber", "warm"));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(session.FileBytes(), BaseFile + SavedLine("Amber", BaseNumbers, "warm"));
    EXPECT_EQ(run.State->MessageText, "Amber");
    EXPECT_EQ(ScreenText(12, 18, 5), "Amber");
    EXPECT_EQ(run.State->ColorCount, 3);
    EXPECT_EQ(run.State->CurrentIndex, 3);
    EXPECT_EQ(TimesPlayed(Sound::Chirp), 1);
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 0);
    // The save button is raised again.
    EXPECT_EQ(Video().Pixels[123 * 320 + 246], 15);
}

TEST(SaveDialog, PromptsStandWhereTheTypingGoes) {
    const Session session(BaseFile);
    session.Run(Steps(KeyStep("S"), TypeSteps("Go")));
    EXPECT_EQ(ScreenText(12, 6, 11), "Color name:");
    EXPECT_EQ(ScreenText(12, 17, 2), "Go");
    EXPECT_EQ(Video().Pixels[123 * 320 + 246], 8) << "Save pressed while it asks";
    session.Run(Steps(KeyStep("S"), TypeSteps("Amber\r"), TypeSteps("wa")));
    EXPECT_EQ(ScreenText(12, 12, 8), "Comment:");
    EXPECT_EQ(ScreenText(12, 21, 2), "wa");
}

struct ClashCase {
    std::string Answer;
    bool Saves;
};

TEST(SaveDialog, APrefixOfAStoredNameAsksFirst) {
    const ClashCase cases[] = {{"y", true}, {"Y", true}, {"n", false}, {Enter, false}, {Esc, false}, {"x", false}};
    for (const ClashCase& c : cases) {
        const Session session(BaseFile);
        // Stop at the question to see it.
        session.Run(Steps(KeyStep("S"), TypeSteps("Gold\r")));
        EXPECT_EQ(ScreenText(12, 8, 23), "Name already exits. OK?");
        EXPECT_EQ(ScreenText(12, 32, 1), "N");
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);

        const EditorRun run = session.Run(Steps(KeyStep("S"), TypeSteps("Gold\r"), KeyStep(c.Answer),
                                                TypeSteps(c.Saves ? "warm\r" : ""), KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(session.FileBytes(), BaseFile + (c.Saves ? SavedLine("Gold", BaseNumbers, "warm") : ""));
        EXPECT_EQ(run.State->MessageText, c.Saves ? "Gold" : "") << int(c.Answer[0]);
        EXPECT_EQ(run.State->StepSize, 0.1f) << "the program goes on";
    }
}

TEST(SaveDialog, TheSameNameTwiceAsksTheSecondTime) {
    const Session session(BaseFile);
    const EditorRun run = session.Run(Steps(Save("Teal", "a"), KeyStep("S"), TypeSteps("Teal\r"), KeyStep("y"),
                                            TypeSteps("b\r")));
    EXPECT_EQ(session.FileBytes(),
              BaseFile + SavedLine("Teal", BaseNumbers, "a") + SavedLine("Teal", BaseNumbers, "b"));
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    EXPECT_EQ(run.State->ColorCount, 4);
}

TEST(SaveDialog, AnEmptyNameWritesNothingAndBringsBackTheMessage) {
    for (const std::string& name : {std::string(""), std::string("   ")}) {
        const Session session(BaseFile);
        const EditorRun run = session.Run(Steps(KeyStep("S"), TypeSteps(name + "\r"), KeyStep("y"), TypeSteps("c\r")));
        EXPECT_EQ(session.FileBytes(), BaseFile);
        EXPECT_EQ(run.State->MessageText, "Base");
        EXPECT_EQ(run.State->ColorCount, 2);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1) << "the empty key matches row 1";
    }
}

TEST(SaveDialog, EscInTheEntryOnlyErases) {
    const Session session(BaseFile);
    const EditorRun run = session.Run(Steps(KeyStep("S"), TypeSteps("Bad"), KeyStep(Esc), TypeSteps("Teal\r"),
                                            TypeSteps("x"), KeyStep(Esc), TypeSteps("ok\r")));
    EXPECT_EQ(session.FileBytes(), BaseFile + SavedLine("Teal", BaseNumbers, "ok"));
    EXPECT_FALSE(run.Outcome.Ended);
}

Script ChooseOutput(const std::string& name) {
    return Steps(KeyStep("F"), KeyStep("O"), TypeSteps(name + "\r"));
}

TEST(SaveDialog, AMapOutputFileIsRefusedBeforeAnyQuestion) {
    const Session session(BaseFile);
    const std::string map = session.Directory.PathOf("fire.Map");
    const EditorRun run = session.Run(Steps(ChooseOutput(map), KeyStep("S")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->MessageText, "Can't save into a map file!");
    EXPECT_EQ(ScreenText(12, 8, 27), "Can't save into a map file!");
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    EXPECT_FALSE(session.Directory.Exists("fire.Map"));
}

TEST(SaveDialog, AnUnwritableOutputFileKeepsTheWorkAndSaysSo) {
    for (const std::string& output : {std::string("missing/out.dat"), std::string()}) {
        const Session session(BaseFile);
        const std::string name = output.empty() ? "" : session.Directory.PathOf(output);
        const EditorRun run = session.Run(Steps(KeyStep("R"), ChooseOutput(name), Save("Teal", "c"), KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut) << "the editor goes on";
        EXPECT_EQ(run.State->OutputFileName, name);
        EXPECT_EQ(run.State->MessageText, "Can't write to output file!");
        EXPECT_EQ(run.State->ColorCount, 2);
        EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
        EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
        EXPECT_EQ(session.FileBytes(), BaseFile);
    }
}

TEST(SaveDialog, AnEndMarkBeforeTheEndRefusesTheSaveBeforeWriting) {
    const std::string marked = BaseFile + "\x1a" + std::string(200, '-') + "\r\n";
    const Session session(marked);
    const EditorRun run = session.Run(Steps(KeyStep("R"), Save("Teal", "c")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut) << "the editor goes on";
    EXPECT_EQ(run.State->MessageText, "Can't save past the end mark!");
    EXPECT_EQ(ScreenText(12, 6, 29), "Can't save past the end mark!");
    EXPECT_EQ(run.State->ColorCount, 2);
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
    EXPECT_EQ(TimesPlayed(Sound::Buzz), 1);
    EXPECT_EQ(TimesPlayed(Sound::Chirp), 0);
    EXPECT_EQ(session.FileBytes(), marked);
}

TEST(SaveDialog, ALinkToAColourFileSavesIntoThatFile) {
    const Session session(BaseFile);
    ASSERT_EQ(symlink("colors.dat", session.Directory.PathOf("link.dat").c_str()), 0);
    const EditorRun run = session.Run(Steps(ChooseOutput(session.Directory.PathOf("link.dat")), Save("Teal", "c")));
    EXPECT_EQ(run.State->MessageText, "Teal");
    EXPECT_EQ(session.FileBytes(), BaseFile + SavedLine("Teal", BaseNumbers, "c"));
    struct stat status {};
    ASSERT_EQ(lstat(session.Directory.PathOf("link.dat").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link stays a link";
}

TEST(SaveDialog, AFullTableStillSavesTheLine) {
    std::string full;
    for (int i = 1; i <= 512; ++i) full += Declaration("C" + std::to_string(i), "0.8", "0.5", "0.2");
    const Session session(full);
    const EditorRun run = session.Run(Save("Teal", "last"));
    EXPECT_EQ(session.FileBytes(), full + SavedLine("Teal", BaseNumbers, "last"));
    EXPECT_EQ(run.State->MessageText, "Saved; color table is full.");
    EXPECT_EQ(run.State->ColorCount, 512);
    EXPECT_EQ(run.State->CurrentIndex, 1);
}

// ---- Files -------------------------------------------------------------------

const std::string OtherFile = Declaration("Moss", "0.2", "0.4", "0.1") + Declaration("Fern", "0.3", "0.5", "0.2");

TEST(FilesDialog, InputLoadsAnotherFileAndKeepsTheWorkingColour) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    const std::string other = session.Directory.PathOf("other.dat");
    const EditorRun run = session.Run(Steps(KeyStep("R"), KeyStep("F"), KeyStep("i"), TypeSteps(other + "\r")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->InputFileName, other);
    EXPECT_EQ(run.State->ColorCount, 2);
    EXPECT_EQ(run.State->CurrentIndex, 1);
    EXPECT_EQ(run.State->Table.Rows[0].Name, "Moss");
    EXPECT_FLOAT_EQ(run.State->Color.Red, 0.81f);
    EXPECT_EQ(run.State->MessageText, "");
    EXPECT_EQ(run.State->OutputFileName, session.Directory.PathOf("colors.dat"));
}

TEST(FilesDialog, InputOfAnOverfullFileSaysSoInsteadOfNothing) {
    Session session(BaseFile);
    std::string many;
    for (int i = 1; i <= 600; ++i) many += Declaration("C" + std::to_string(i), "0.1", "0.2", "0.3");
    session.Directory.Write("many.dat", many);
    const EditorRun run = session.Run(Steps(KeyStep("F"), KeyStep("I"), TypeSteps(session.Directory.PathOf("many.dat") + "\r")));
    EXPECT_EQ(run.State->ColorCount, 512);
    EXPECT_EQ(run.State->MessageText, "Only the first 512 colors were loaded.");
}

TEST(FilesDialog, InputAsksAgainUntilANameOpens) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    const Script tries = Steps(KeyStep("F"), KeyStep("I"), TypeSteps(session.Directory.PathOf("nope.dat") + "\r"),
                               TypeSteps("\r"));
    const EditorRun waiting = session.Run(tries);
    EXPECT_EQ(ScreenText(12, 6, 11), "Input file:");
    EXPECT_EQ(waiting.State->ColorCount, 0);
    const EditorRun run = session.Run(Steps(tries, TypeSteps(session.Directory.PathOf("other.dat") + "\r")));
    EXPECT_EQ(run.State->ColorCount, 2);
    EXPECT_EQ(run.State->Table.Rows[1].Name, "Fern");
}

TEST(FilesDialog, EscAtTheInputPromptEndsThroughTheExitBox) {
    const Session session(BaseFile);
    const EditorRun run = session.Run(Steps(KeyStep("F"), KeyStep("I"), TypeSteps("ab"), KeyStep(Esc), KeyStep(Esc)));
    ASSERT_TRUE(run.Outcome.Ended);
    EXPECT_EQ(run.Outcome.ExitStatus, 0);
    EXPECT_NE(TextScreenLine(9).find("Thank you for using"), std::string::npos);
}

TEST(FilesDialog, OutputTakesTheNameAsTyped) {
    const Session session(BaseFile);
    const std::string out = session.Directory.PathOf("saved here.dat");
    const EditorRun run = session.Run(Steps(ChooseOutput(out), Save("Teal", "x")));
    EXPECT_EQ(run.State->OutputFileName, out);
    EXPECT_EQ(session.Directory.Read("saved here.dat"), SavedLine("Teal", BaseNumbers, "x"));
    EXPECT_EQ(session.FileBytes(), BaseFile);
    EXPECT_EQ(run.State->ColorCount, 3);
}

TEST(FilesDialog, BothLoadsAndSavesGoToTheLoadedFile) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    const std::string other = session.Directory.PathOf("other.dat");
    const EditorRun run =
        session.Run(Steps(KeyStep("F"), KeyStep("B"), TypeSteps(other + "\r"), Save("Teal", "x")));
    EXPECT_EQ(run.State->OutputFileName, other);
    EXPECT_EQ(session.Directory.Read("other.dat"), OtherFile + SavedLine("Teal", BaseNumbers, "x"));
    EXPECT_EQ(session.FileBytes(), BaseFile);
}

TEST(FilesDialog, ByTheButtonAndItsQuestionSpots) {
    Session session(BaseFile);
    session.Directory.Write("other.dat", OtherFile);
    const std::string other = session.Directory.PathOf("other.dat");
    // [O]utput at driver 240..275, [B]oth at 435..470 on the question line.
    const EditorRun output = session.Run(Steps(ClickStep(99, 187), DriverClickStep(257, 90), TypeSteps("o.dat\r")));
    EXPECT_EQ(output.State->OutputFileName, "o.dat");
    const EditorRun both = session.Run(Steps(ClickStep(99, 187), DriverClickStep(450, 90), TypeSteps(other + "\r")));
    EXPECT_EQ(both.State->OutputFileName, other);
    EXPECT_EQ(both.State->ColorCount, 2);
}

TEST(FilesDialog, ACancelChangesNothingAndTheProgramGoesOn) {
    for (const ScriptStep& cancel : {KeyStep(Esc), HoldStep(2, 300, 90, 1), KeyStep("x")}) {
        const Session session(BaseFile);
        const EditorRun run = session.Run(Steps(KeyStep("F"), cancel, KeyStep("+")));
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        EXPECT_EQ(run.State->MessageText, "Base");
        EXPECT_EQ(run.State->StepSize, 0.1f);
        EXPECT_EQ(run.State->OutputFileName, session.Directory.PathOf("colors.dat"));
        EXPECT_EQ(run.State->ColorCount, 2);
    }
}

// ---- The input-file prompt at start-up -----------------------------------------

TEST(InputFilePrompt, AMissingStartFileAsksForAnotherInColourEight) {
    Session session(BaseFile);
    session.Setup.CommandTail = session.Directory.PathOf("missing.dat");
    session.Run({});
    EXPECT_EQ(ScreenText(12, 6, 11, 8), "Input file:");
}

TEST(InputFilePrompt, AnEmptyAnswerAtStartUpShowsTheUsage) {
    Session session(BaseFile);
    session.Setup.CommandTail = session.Directory.PathOf("missing.dat");
    const EditorRun run = session.Run(TypeSteps("\r"));
    ASSERT_TRUE(run.Outcome.Ended);
    EXPECT_EQ(run.Outcome.ExitStatus, 1);
    EXPECT_EQ(TextScreenLine(1), "QEN Error: Input filename not specified.");
}

TEST(InputFilePrompt, EscAtStartUpEndsThroughTheExitBox) {
    Session session(BaseFile);
    session.Setup.CommandTail = session.Directory.PathOf("missing.dat");
    const EditorRun run = session.Run({KeyStep(Esc)});
    ASSERT_TRUE(run.Outcome.Ended);
    EXPECT_EQ(run.Outcome.ExitStatus, 0);
    EXPECT_NE(TextScreenLine(9).find("Thank you for using"), std::string::npos);
}

TEST(InputFilePrompt, ANameThatOpensLoadsButSavesStillGoToTheStartName) {
    Session session(BaseFile);
    session.Setup.CommandTail = session.Directory.PathOf("start.dat");
    const EditorRun run = session.Run(Steps(TypeSteps(session.Directory.PathOf("nope.dat") + "\r"),
                                            TypeSteps(session.Directory.PathOf("colors.dat") + "\r"),
                                            Save("Teal", "x")));
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->ColorCount, 3);
    EXPECT_EQ(session.Directory.Read("start.dat"), SavedLine("Teal", BaseNumbers, "x"));
}

}  // namespace
