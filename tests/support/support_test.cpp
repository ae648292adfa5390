// The helpers other tests stand on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/editor_run.h"
#include "tests/support/scratch_directory.h"

namespace {

TEST(ScratchDirectoryTest, HoldsFilesByteForByteAndGoesAway) {
    std::string path;
    const std::filesystem::path before = std::filesystem::current_path();
    {
        ScratchDirectory scratch;
        ScratchDirectory other;
        path = scratch.Path();
        EXPECT_NE(path, other.Path());
        const std::string bytes = std::string("A\r\nB\x1a", 5) + std::string(1, '\0') + "\xff";
        scratch.Write("COLORS.DAT", bytes);
        EXPECT_TRUE(scratch.Exists("COLORS.DAT"));
        EXPECT_FALSE(scratch.Exists("OTHER.DAT"));
        EXPECT_EQ(scratch.Read("COLORS.DAT"), bytes);
        EXPECT_EQ(scratch.Read("OTHER.DAT"), "");

        scratch.Enter();
        std::ofstream("bare.txt") << "here";
        EXPECT_EQ(scratch.Read("bare.txt"), "here");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(EditorRunTest, RunsTheEditorUntilTheScriptRunsOut) {
    ScratchDirectory scratch;
    scratch.Enter();
    const EditorRun waiting = RunEditor(MachineSetup{});
    EXPECT_TRUE(waiting.Outcome.ScriptRanOut);
    ASSERT_NE(waiting.State, nullptr);
    EXPECT_EQ(waiting.State->OutputFileName, "COLORS.DAT");

    scratch.Write("COLORS.DAT", "#declare Teal = color red 0.0 green 0.5 blue 0.5\r\n");
    MachineSetup setup;
    setup.Script = {KeyStep(EscKey)};
    const EditorRun ended = RunEditor(setup);
    EXPECT_TRUE(ended.Outcome.Ended);
    EXPECT_EQ(ended.Outcome.ExitStatus, 0);
    EXPECT_EQ(ended.State->ColorCount, 1);
}

}  // namespace
