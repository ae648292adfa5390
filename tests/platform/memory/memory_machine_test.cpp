// The in-memory machine: when scripted input arrives, how runs end, and what
// it records.
#include <gtest/gtest.h>
#include <png.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "platform/video_memory.h"
#include "tests/support/keys.h"
#include "tests/support/palette_levels.h"
#include "tests/support/scratch_directory.h"

namespace {

MachineSetup WithScript(std::vector<ScriptStep> script) {
    MachineSetup setup;
    setup.Script = std::move(script);
    return setup;
}

// Each key read, "" for an empty one, until the run ends.
std::vector<std::string> KeyReadsUntilTheEnd(const MachineSetup& setup, MachineOutcome& outcome) {
    std::vector<std::string> reads;
    outcome = RunOnMachine(setup, [&reads] {
        // The loop has no exit of its own: the machine ends the run from within ReadKey. That last
        // call does not return, so it adds nothing to the list.
        for (;;) reads.push_back(ReadKey());
    });
    return reads;
}

TEST(MemoryMachineTest, AStepArrivesAtTheSecondEmptyPollInARow) {
    MachineOutcome outcome;
    const auto reads = KeyReadsUntilTheEnd(WithScript({KeyStep("a"), KeyStep("b")}), outcome);
    // The second empty read puts the step's key in the buffer but still returns nothing; the third
    // read gets it. After b comes one more empty read, and the next one finds no step left and
    // ends the run.
    const std::vector<std::string> expected = {"", "", "a", "", "", "b", ""};
    EXPECT_EQ(reads, expected);
    EXPECT_TRUE(outcome.ScriptRanOut);
    EXPECT_FALSE(outcome.Ended);
}

TEST(MemoryMachineTest, TheWaitHookSeesEachWaitBeforeItsStepArrives) {
    MachineSetup setup = WithScript({KeyStep("a"), KeyStep("b")});
    std::vector<std::string> reads;
    std::vector<std::size_t> readsAtEachWait;
    // ReadKey returns before its result is added, so the size seen here counts the reads finished
    // before the one that is waiting.
    setup.AtEveryWait = [&] { readsAtEachWait.push_back(reads.size()); };
    RunOnMachine(setup, [&reads] {
        for (;;) reads.push_back(ReadKey());
    });
    // The reads "", "", "a", "", "", "b", "": the hook runs within the second
    // and fifth reads, and within the eighth, which ends the run.
    EXPECT_EQ(readsAtEachWait, (std::vector<std::size_t>{1, 4, 7}));
}

TEST(MemoryMachineTest, KeysOfOneStepWaitTogetherInTheBuffer) {
    std::vector<std::string> many;
    // The twenty keys A to T, five more than the buffer takes.
    for (int i = 0; i < 20; ++i) many.push_back(std::string(1, char('A' + i)));
    MachineOutcome outcome;
    const auto reads =
        KeyReadsUntilTheEnd(WithScript({KeysStep({"x", UpArrow, "z"}), KeysStep(many)}), outcome);
    // The iterators below reach the fifth read, so a shorter list has to stop the test here.
    ASSERT_GE(reads.size(), 5u);
    // The first two reads are the empty ones that bring the step, so its keys start at index 2.
    EXPECT_EQ(std::vector<std::string>(reads.begin() + 2, reads.begin() + 5),
              (std::vector<std::string>{"x", UpArrow, "z"}));
    // The buffer holds 15 keys; the rest are lost.
    std::string typed;
    // Empty reads add nothing to the text, so just the keys that got through remain: A to O, the
    // first fifteen.
    for (std::size_t i = 5; i < reads.size(); ++i) typed += reads[i];
    EXPECT_EQ(typed, "ABCDEFGHIJKLMNO");
}

TEST(MemoryMachineTest, AKeyTypedWhileTheProgramIsBusyIsSeenOnlyWhenItWaits) {
    // One empty read (a buffer drain) does not fetch the next step; waiting does.
    std::vector<std::string> seen;
    const auto outcome = RunOnMachine(WithScript({KeyStep("k")}), [&seen] {
        seen.push_back(ReadKey());
        // Reading the mouse counts as a poll too. It is the second empty one in a row, so it
        // brings the key that the next ReadKey returns.
        ReadMouse();
        seen.push_back(ReadKey());
        seen.push_back(ReadKey());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"", "k", ""}));
    // The body returned by itself after one empty read, one short of the wait that would have
    // ended the run.
    EXPECT_FALSE(outcome.ScriptRanOut || outcome.Ended || outcome.Runaway);
}

TEST(MemoryMachineTest, AMouseStepIsReportedForItsReads) {
    std::vector<MouseReading> readings;
    RunOnMachine(WithScript({HoldStep(3, 101, 57, 3), ClickStep(13, 101)}), [&readings] {
        for (int i = 0; i < 9; ++i) readings.push_back(ReadMouse());
    });
    std::vector<int> buttons;
    for (const MouseReading& r : readings) buttons.push_back(r.Buttons);
    // Two empty reads bring the hold, which lasts three reads. Two more empty ones bring the
    // click, which lasts one. The ninth read is empty again.
    EXPECT_EQ(buttons, (std::vector<int>{0, 0, 3, 3, 3, 0, 0, 1, 0}));
    EXPECT_EQ(readings[2].Horizontal, 101);
    EXPECT_EQ(readings[2].Vertical, 57);
    // A click's x of 13 is reported doubled, as 26, while its y stays the same. The x of a
    // HoldStep is reported as given, as the 101 above shows.
    EXPECT_EQ(readings[7].Horizontal, 26);
    EXPECT_EQ(readings[7].Vertical, 101);
}

TEST(MemoryMachineTest, WithoutAMouseNoButtonIsEverHeld) {
    MachineSetup setup = WithScript({ClickStep(20, 20), HoldStep(2, 0, 0, 5)});
    setup.HasMouse = false;
    int held = 0;
    const auto outcome = RunOnMachine(setup, [&held] {
        // Adding up the buttons makes a single press anywhere in the run show up in the sum.
        for (;;) held += ReadMouse().Buttons;
    });
    EXPECT_EQ(held, 0);
    // The steps are still used up without a mouse; otherwise the run would not come to its end.
    EXPECT_TRUE(outcome.ScriptRanOut);
}

TEST(MemoryMachineTest, KeysAreNotHeldUpByAButtonTheProgramIgnores) {
    MachineOutcome outcome;
    const auto reads = KeyReadsUntilTheEnd(WithScript({HoldStep(1, 0, 0, 1000), KeyStep("q")}), outcome);
    // The program reads no mouse, so the 1000 reads of the hold are not used up. Two empty key
    // reads bring the hold, and two more move on to the q all the same.
    EXPECT_EQ(reads, (std::vector<std::string>{"", "", "", "", "q", ""}));
}

TEST(MemoryMachineTest, AButtonHeldForeverEndsTheRunAsRunaway) {
    // While the button is held no poll is empty, so the script cannot move on or run out. The
    // machine has to stop such a loop itself and reports it as a runaway.
    const auto outcome = RunOnMachine(WithScript({HoldStep(1, 0, 0, INT_MAX)}), [] {
        for (;;) ReadMouse();
    });
    EXPECT_TRUE(outcome.Runaway);
    EXPECT_FALSE(outcome.ScriptRanOut || outcome.Ended);
}

TEST(MemoryMachineTest, EndProgramEndsTheRunWithItsStatus) {
    bool after = false;
    const auto outcome = RunOnMachine(MachineSetup{}, [&after] {
        EndProgram(3);
        // Not reached: EndProgram leaves the body at once, as it would end a real process.
        after = true;
    });
    EXPECT_TRUE(outcome.Ended);
    EXPECT_EQ(outcome.ExitStatus, 3);
    EXPECT_FALSE(after);

    // A body that simply returns sets none of the three flags.
    const auto returned = RunOnMachine(MachineSetup{}, [] {});
    EXPECT_FALSE(returned.Ended || returned.ScriptRanOut || returned.Runaway);
}

TEST(MemoryMachineTest, TheCloseButtonEndsThroughTheExitBox) {
    MachineOutcome outcome;
    // The reads do not matter here, just how the run ends: with status 0, in text mode and with
    // something written on the text screen.
    KeyReadsUntilTheEnd(WithScript({CloseStep(), KeyStep("never")}), outcome);
    EXPECT_TRUE(outcome.Ended);
    EXPECT_EQ(outcome.ExitStatus, 0);
    EXPECT_TRUE(Video().TextMode);
    EXPECT_GT(Video().LastTextRowWritten, 0);
}

TEST(MemoryMachineTest, CapsLockFollowsTheScript) {
    MachineSetup setup = WithScript({CapsStep(false), CapsStep(true)});
    setup.CapsOn = true;
    std::vector<bool> states;
    RunOnMachine(setup, [&states] {
        for (;;) {
            states.push_back(CapsLockOn());
            ReadKey();
        }
    });
    // The state is noted before each read, and a step takes effect within the second empty read in
    // a row. So the starting state is seen twice, then off twice, then on twice; the sixth read
    // ends the run.
    EXPECT_EQ(states, (std::vector<bool>{true, true, false, false, true, true}));
}

TEST(MemoryMachineTest, RecordsPointerTonesAndTheProcess) {
    MachineSetup setup;
    setup.CommandTail = "  my.dat";
    setup.Environment = {{"HLV", "/tmp/colors.dat"}};
    RunOnMachine(setup, [] {
        EXPECT_EQ(PointerCounter(), -1);
        ResetMouse();
        ShowPointer();
        ShowPointer();
        // The counter stops at 0, so a second ShowPointer adds nothing.
        EXPECT_EQ(PointerCounter(), 0);
        HidePointer();
        HidePointer();
        // Downwards it does count on: two hides give -2, and one show brings it back to -1, not to
        // 0.
        EXPECT_EQ(PointerCounter(), -2);
        ShowPointer();
        EXPECT_EQ(PointerCounter(), -1);
        ResetMouse();
        EXPECT_EQ(MouseResets(), 2);
        PlayTone(440, 1.5);
        PlayTone(100, 0.5);
        EXPECT_EQ(CommandTail(), "  my.dat");
        EXPECT_EQ(EnvironmentValue("HLV"), "/tmp/colors.dat");
        // Names of variables are compared with their case, and an unset one reads as an empty
        // text.
        EXPECT_EQ(EnvironmentValue("hlv"), "");
        EXPECT_EQ(EnvironmentValue("HOME"), "");
    });
    // The entries are read by index below, so their number has to be right first.
    ASSERT_EQ(ToneLog().size(), 2u);
    EXPECT_EQ(ToneLog()[0].Hertz, 440);
    EXPECT_EQ(ToneLog()[0].Ticks, 1.5);

    // A fresh machine forgets the last run.
    ResetMachine(MachineSetup{});
    EXPECT_TRUE(ToneLog().empty());
    EXPECT_EQ(MouseResets(), 0);
    EXPECT_EQ(PaletteLevels(), DefaultVgaPalette);
    EXPECT_EQ(TextScreenPlain(Video()), "");
}

struct PngImage {
    int Width = 0;
    int Height = 0;
    std::vector<png_byte> Rgb;
    // Pixels lie row by row, three bytes each and without padding. The result is 0xRRGGBB, the
    // form VideoToRgb gives. The position is not checked, so it must lie within the picture.
    std::uint32_t At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3;
        return std::uint32_t{Rgb[i]} << 16 | std::uint32_t{Rgb[i + 1]} << 8 | Rgb[i + 2];
    }
};

bool ReadPng(const std::string& path, PngImage& image) {
    png_image reader{};
    // libpng refuses a reader whose version is not set before the first call.
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) return false;
    // Set after the header is read and before the pixels are, so libpng converts whatever the file
    // holds to three bytes a pixel. The buffer size below depends on it.
    reader.format = PNG_FORMAT_RGB;
    image.Width = static_cast<int>(reader.width);
    image.Height = static_cast<int>(reader.height);
    image.Rgb.resize(PNG_IMAGE_SIZE(reader));
    // A row stride of 0 means rows without padding, which is what At counts on.
    const bool done = png_image_finish_read(&reader, nullptr, image.Rgb.data(), 0, nullptr) != 0;
    png_image_free(&reader);
    return done;
}

TEST(MemoryMachineTest, WritesTheScreenAsAPng) {
    ScratchDirectory scratch;
    ResetMachine(MachineSetup{});
    FillBox(0, 0, 0, 0, 4);
    SetPaletteEntry(200, 63 + 256 * 63);
    FillBox(319, 199, 319, 199, 200);
    // At scale 2 a screen pixel becomes a square of 2 by 2. So (1,1) still shows screen pixel
    // (0,0), (2,0) is its black neighbour, and (639,399) belongs to (319,199).
    ASSERT_TRUE(WriteScreenPng(scratch.PathOf("graphics.png"), 2));
    PngImage graphics;
    ASSERT_TRUE(ReadPng(scratch.PathOf("graphics.png"), graphics));
    EXPECT_EQ(graphics.Width, 640);
    EXPECT_EQ(graphics.Height, 400);
    EXPECT_EQ(graphics.At(1, 1), 0xAA0000u);
    EXPECT_EQ(graphics.At(2, 0), 0x000000u);
    EXPECT_EQ(graphics.At(639, 399), 0xFFFF00u);

    SetTextMode();
    // The full block of code page 437 fills its cell of 8 by 8 pixels, so (7,7) is still ink and
    // (8,0) is the next cell's background.
    PrintText("\xDB", false);
    ASSERT_TRUE(WriteScreenPng(scratch.PathOf("text.png")));
    PngImage text;
    ASSERT_TRUE(ReadPng(scratch.PathOf("text.png"), text));
    EXPECT_EQ(text.Width, 640);
    // The text screen is 80 by 25 cells of 8 pixels, which gives 640 by 200.
    EXPECT_EQ(text.Height, 200);
    EXPECT_EQ(text.At(0, 0), 0xAAAAAAu);
    EXPECT_EQ(text.At(7, 7), 0xAAAAAAu);
    EXPECT_EQ(text.At(8, 0), 0x000000u);

    // A folder that does not exist and a scale of 0 are both reported by the result.
    EXPECT_FALSE(WriteScreenPng(scratch.PathOf("missing/dir/screen.png")));
    EXPECT_FALSE(WriteScreenPng(scratch.PathOf("zero.png"), 0));
}

}  // namespace
