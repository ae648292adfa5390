// The helpers other tests stand on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/editor_run.h"
#include "tests/support/keys.h"
#include "tests/support/png_picture.h"
#include "tests/support/scratch_directory.h"

namespace {

// Covers the round trip of bytes that text handling tends to change, then both things the
// destructor undoes: the directory and the working directory.
TEST(ScratchDirectoryTest, HoldsFilesByteForByteAndGoesAway) {
    std::string path;
    const std::filesystem::path before = std::filesystem::current_path();
    {
        ScratchDirectory scratch;
        // Lives at the same time in the same process, so the process id in the two names is equal
        // and just the mkdtemp suffix tells them apart.
        ScratchDirectory other;
        path = scratch.Path();
        EXPECT_NE(path, other.Path());
        // The length 5 counts A, CR, LF, B and 0x1a. The zero byte is added as a string of its
        // own, because a plain literal would end there when converted.
        const std::string bytes = std::string("A\r\nB\x1a", 5) + std::string(1, '\0') + "\xff";
        scratch.Write("COLORS.DAT", bytes);
        EXPECT_TRUE(scratch.Exists("COLORS.DAT"));
        EXPECT_FALSE(scratch.Exists("OTHER.DAT"));
        EXPECT_EQ(scratch.Read("COLORS.DAT"), bytes);
        EXPECT_EQ(scratch.Read("OTHER.DAT"), "");

        scratch.Enter();
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before Read opens it.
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
    setup.Script = {KeyStep(Esc)};
    const EditorRun ended = RunEditor(setup);
    EXPECT_TRUE(ended.Outcome.Ended);
    EXPECT_EQ(ended.Outcome.ExitStatus, 0);
    EXPECT_EQ(ColorCount(*ended.State), 1);
}

TEST(EditorRunTest, StepsAreNamedAsTracesShowThem) {
    struct Case {
        ScriptStep Step;
        std::string Name;
    };
    // The first keys step holds two texts, hence "keys", with its zero byte written as \x00 and
    // the H left as it is. ClickStep's 276 shows as 552 because it doubles the horizontal
    // position; HoldStep's 400 is passed on unchanged.
    const Case cases[] = {
        {KeyStep("S"), "key S"},
        {KeysStep({std::string{'\0', 'H'}, "\r"}), "keys \\x00H \\x0d"},
        {ClickStep(276, 123), "mouse 1 at 552,123 for 1 read"},
        {HoldStep(2, 400, 40, 3), "mouse 2 at 400,40 for 3 reads"},
        {CapsStep(true), "caps on"},
        {CloseStep(), "close"},
        {DropStep("a.dat"), "drop a.dat"},
    };
    for (const Case& c : cases) EXPECT_EQ(StepName(c.Step), c.Name);
    EXPECT_EQ(ScriptName({KeyStep("a"), CapsStep(false)}), "key a, caps off");
}

TEST(PngPictureTest, NamesTheSizesOrTheFirstDifferingPixels) {
    const RgbPicture gray{3, 2, std::vector<std::uint32_t>(6, 0xAAAAAA)};
    RgbPicture onePixel = gray;
    // In a picture 3 wide, index 4 is 1 * 3 + 1, the pixel (1, 1).
    onePixel.Pixels[4] = 0x0000AA;
    RgbPicture allPixels = gray;
    // All six pixels differ, one more than the five shown, so (2, 1), the last in reading order,
    // is counted but must not be listed. The 2 x 3 case has as many pixels as the 3 x 2 one, so
    // the shape has to be compared, not the count.
    for (std::uint32_t& pixel : allPixels.Pixels) pixel = 0x555555;
    const struct {
        const char* Name;
        RgbPicture Actual;
        std::vector<std::string> Said;
        std::vector<std::string> NotSaid;
    } cases[] = {
        {"same", gray, {}, {}},
        {"one pixel", onePixel, {"1 of 6 pixels differ", "(1, 1): 0000AA, not AAAAAA"}, {"(0, 0)"}},
        {"only the first shown", allPixels, {"6 of 6 pixels differ", "(0, 0)", "(1, 1)"}, {"(2, 1)"}},
        {"other size", RgbPicture{2, 3, std::vector<std::uint32_t>(6, 0xAAAAAA)}, {"2 x 3, not 3 x 2"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string difference = PictureDifference(gray, c.Actual, 5);
        // A case with nothing to be said expects an empty difference, and the others a text.
        EXPECT_EQ(difference.empty(), c.Said.empty()) << difference;
        for (const std::string& part : c.Said)
            EXPECT_NE(difference.find(part), std::string::npos) << difference;
        for (const std::string& part : c.NotSaid)
            EXPECT_EQ(difference.find(part), std::string::npos) << difference;
    }
}

TEST(PngPictureTest, ReadsBackTheScreenAsItWasWritten) {
    ScratchDirectory scratch;
    scratch.Enter();
    ASSERT_TRUE(RunEditor(MachineSetup{}).Outcome.ScriptRanOut);
    ASSERT_TRUE(WriteScreenPng(scratch.PathOf("screen.png"), 2));
    const auto picture = ReadPngPicture(scratch.PathOf("screen.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 640);
    EXPECT_EQ(picture->Height, 400);
    // The corner stays background; the outer frame's light edge starts at (1, 1).
    EXPECT_EQ(picture->At(0, 0), 0xAAAAAAu);
    // At scale 2 the screen pixel (1, 1) covers columns and rows 2 and 3 of the picture.
    EXPECT_EQ(picture->At(2, 2), 0xFFFFFFu);
    EXPECT_FALSE(ReadPngPicture(scratch.PathOf("missing.png")));
}

}  // namespace
