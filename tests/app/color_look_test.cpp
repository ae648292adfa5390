// The two looks through the editor, driven as a user does: the swatch's
// 8-bit value in each, which look a file opens in, the key and the option
// that switch it, and the title and the mark that follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/loaded_message.h"
#include "colors/color_table.h"
#include "display/color_entry.h"
#include "display/color_readout.h"
#include "platform/video_memory.h"
#include "tests/app/session.h"
#include "tests/support/keys.h"
#include "tests/support/palette_levels.h"
#include "tests/support/png_picture.h"

namespace {

// Runs whole editor sessions from scripted input and checks how colours are shown in the two
// looks. A Session supplies the file and options, Run plays a script from the start, and the
// assertions then read the returned state and the global screen behind Video(). The swatch is
// palette entry 1 and the sphere's checks use entries such as 255. EightBitEntries tells the looks
// apart: the rendered look sets 8-bit components, the written look sets 6-bit levels.
constexpr ColorLook Rendered = ColorLook::Rendered;
constexpr ColorLook Written = ColorLook::Written;

// A declaration of the newer style, ended by ";".
std::string NewDeclaration(const std::string& name, const std::string& rgb) {
    return "#declare " + name + " = rgb <" + rgb + ">;\r\n";
}

std::uint32_t Packed8(const PaletteColor& c) { return (c.Red << 16) | (c.Green << 8) | c.Blue; }

// What the user sees at the wait after each step: the swatch as the machine
// holds it and as its PNG shows it, and the numbers the read-out shows.
struct Seen {
    PaletteColor Swatch;
    bool EightBit = false;
    std::int32_t Levels = -1;
    std::uint32_t PngSwatch = 0;
};

// Installs a hook that records the screen at every wait, so seen gets one element for the opening
// wait and one after each key. The hook refers to the locals seen and png, so each caller gives
// its session just this one run.
std::vector<Seen> SwatchAtEveryWait(Session& session, const Script& script) {
    std::vector<Seen> seen;
    const std::string png = session.Directory.PathOf("screen.png");
    session.Setup.AtEveryWait = [&seen, &png] {
        Seen now{Video().Palette[1], Video().EightBitEntries[1], EntryLevel(1), 0};
        // When the picture cannot be written or read back, PngSwatch keeps its 0.
        const auto picture = WriteScreenPng(png) ? ReadPngPicture(png) : std::nullopt;
        if (picture) now.PngSwatch = picture->At(160, 48);
        seen.push_back(now);
    };
    session.Run(script);
    return seen;
}

// The sRGB transfer of each read colour, rounded to 8 bits (worked out apart
// from the editor, from the single-precision numbers the file gives).
struct SwatchCase {
    const char* Name;
    const char* Colour;  // as the file gives it
    float Red, Green, Blue;
    PaletteColor Rendered;
};

// Row order matters: the test of the written look compares rows 2 and 3. The knee row straddles
// the point where the sRGB curve turns from a straight line into a power: 0.0031308 * 12.92 * 255
// is about 10.3 and gives 10, while 0.0032 gives about 10.5 and rounds to 11.
const SwatchCase SwatchTable[] = {
    {"black", "rgb 0", 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {"white", "rgb 1", 1.0f, 1.0f, 1.0f, {255, 255, 255}},
    {"0.5 (187.516)", "rgb 0.5", 0.5f, 0.5f, 0.5f, {188, 188, 188}},
    {"0.51, one step above 0.5", "rgb 0.51", 0.51f, 0.51f, 0.51f, {189, 189, 189}},
    {"below, at and above the knee",
     "rgb <0.0031, 0.0031308, 0.0032>",
     0.0031f,
     0.0031308f,
     0.0032f,
     {10, 10, 11}},
    {"a light orange", "color red 0.92 green 0.47 blue 0.17", 0.92f, 0.47f, 0.17f, {246, 182, 115}},
    {"a dark slate", "rgb <0.04, 0.05, 0.06>", 0.04f, 0.05f, 0.06f, {56, 63, 69}},
    {"random 1", "rgb <0.123456, 0.7071, 0.333>", 0.123456f, 0.7071f, 0.333f, {99, 219, 156}},
    {"random 2", "rgb <0.01, 0.99, 0.25>", 0.01f, 0.99f, 0.25f, {25, 254, 137}},
    {"random 3", "rgb <0.001, 0.2, 0.8>", 0.001f, 0.2f, 0.8f, {3, 124, 231}},
    {"outside 0 to 1, clamped", "rgb <1.5, -0.2, 0.5>", 1.5f, -0.2f, 0.5f, {255, 0, 188}},
    {"srgb shows its own numbers", "srgb <0.2, 0.6, 1>", 0.0331047662f, 0.318546772f, 1.0f, {51, 153, 255}},
};

std::string SwatchTableFile() {
    std::string bytes;
    // Every row has the same name, so a colour is found by its position in the file. The ";" makes
    // the file open as rendered.
    for (const SwatchCase& c : SwatchTable) bytes += "#declare Row = " + std::string(c.Colour) + ";\r\n";
    return bytes;
}

Script DownThroughTheTable() {
    Script script;
    // Starts at 1 because the file opens on the first row: 12 rows take 11 keys and give 12 waits.
    for (std::size_t i = 1; i < std::size(SwatchTable); ++i) script.push_back(KeyStep(DownArrow));
    return script;
}

TEST(Looks, AsRenderedTheSwatchIsTheTransferOfTheReadColourAtEightBits) {
    Session session(SwatchTableFile());
    const std::vector<Seen> seen = SwatchAtEveryWait(session, DownThroughTheTable());
    // Stops the test on a mismatch, since the loop pairs waits and table rows by index.
    ASSERT_EQ(seen.size(), std::size(SwatchTable));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const SwatchCase& c = SwatchTable[i];
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(seen[i].EightBit);
        EXPECT_EQ(seen[i].Swatch, c.Rendered);
        EXPECT_EQ(seen[i].PngSwatch, Packed8(c.Rendered)) << "qen-shot's PNG shows the same 8 bits";
    }
}

// As written the swatch is the numbers as 6-bit levels, shown as 8 bits the
// way the panel's grays always were: 0.5 and 0.51 give the same pixel.
TEST(Looks, AsWrittenTheSwatchIsTheSixBitLevelsOfTheNumbers) {
    Session session(SwatchTableFile());
    // Without this option the file would open as rendered, as its declarations end with ";".
    session.Setup.Options.Look = Written;
    const std::vector<Seen> seen = SwatchAtEveryWait(session, DownThroughTheTable());
    ASSERT_EQ(seen.size(), std::size(SwatchTable));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const SwatchCase& c = SwatchTable[i];
        SCOPED_TRACE(c.Name);
        const std::int32_t levels = PaletteValue(c.Red, c.Green, c.Blue);
        EXPECT_FALSE(seen[i].EightBit);
        EXPECT_EQ(seen[i].Levels, levels);
        EXPECT_EQ(seen[i].Swatch, ColorOfLevels(levels));
        EXPECT_EQ(seen[i].PngSwatch, Packed8(ColorOfLevels(levels)));
    }
    EXPECT_EQ(seen[2].Swatch, seen[3].Swatch);
    // 0.5 * 63 is 31.5 and 0.51 * 63 is about 32.1; both become level 32, which is shown as (32 *
    // 255 + 31) / 63 = 130.
    EXPECT_EQ(seen[2].Swatch, (PaletteColor{130, 130, 130}));
}

std::string MarkShown() { return ScreenText(24, 31, 4); }

std::string TitleEnd() {
    const std::string title = ShownWindowTitle();
    // Searches from the end because the file's path comes earlier in the title and may hold a dash
    // too. The 3 skips the separator itself.
    const std::size_t dash = title.rfind(" - ");
    return dash == std::string::npos ? title : title.substr(dash + 3);
}

// Reads the global screen as well as the run's state, so it must be called before another session
// runs. In the written look the mark's four cells must be blank, not just different.
void ExpectLook(const EditorRun& run, ColorLook look) {
    EXPECT_EQ(run.State->Look, look);
    EXPECT_EQ(TitleEnd(), look == Rendered ? "as rendered" : "as written");
    EXPECT_EQ(MarkShown(), look == Rendered ? "sRGB" : "    ");
    EXPECT_EQ(Video().EightBitEntries[1], look == Rendered) << "the swatch";
    EXPECT_EQ(Video().EightBitEntries[255], look == Rendered) << "the sphere";
}

TEST(Looks, AFileOpensAsWrittenWhenItIsOfTheOlderStyleElseAsRendered) {
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string FileName;
        ColorLook Look;
    };
    const Case cases[] = {
        {"declarations without ';'", ThreeColors(), "colors.dat", Written},
        {"declarations with ';'", NewDeclaration("Aero", "0.49, 0.73, 0.91"), "colors.dat", Rendered},
        {"the last colour declaration decides: ';'",
         ThreeColors() + NewDeclaration("Aero", "0.49, 0.73, 0.91"), "colors.dat", Rendered},
        {"the last colour declaration decides: none",
         NewDeclaration("Aero", "0.49, 0.73, 0.91") + ThreeColors(), "colors.dat", Written},
        {"a palette map holds screen levels", "255 128 0\r\n0 0 0\r\n", "fire.map", Written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new session for each case, so the file alone decides the look.
        const Session session(c.Bytes, c.FileName);
        const EditorRun run = session.Run({});
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        ExpectLook(run, c.Look);
    }
}

TEST(Looks, EachLoadSetsTheLookAgainUntilTheUserChoosesOne) {
    Session session(ThreeColors());
    session.Directory.Write("new.dat", NewDeclaration("Aero", "0.49, 0.73, 0.91"));
    session.Directory.Write("empty.dat", "");
    const std::string newer = session.Directory.PathOf("new.dat");
    const std::string older = session.Directory.PathOf("colors.dat");
    const auto input = [](const std::string& name) {
        return Steps(KeyStep("F"), KeyStep("I"), TypeSteps(name + "\r"));
    };
    struct Case {
        const char* Name;
        std::optional<ColorLook> Option;
        Script Steps;
        ColorLook Look;
    };
    // Without a choice, the last file loaded decides the look. Once the key or the option has
    // chosen, later loads leave it alone. Pressing the key twice returns to the file's own look
    // but still counts as a choice, so the newer file that follows stays as written.
    const Case cases[] = {
        {"Files, Input of a newer file", {}, input(newer), Rendered},
        {"a newer file dropped", {}, Steps(DropStep(newer)), Rendered},
        {"then an older one dropped", {}, Steps(input(newer), DropStep(older)), Written},
        {"an empty file", {}, input(session.Directory.PathOf("empty.dat")), Rendered},
        {"the key chose one", {}, Steps(KeyStep("A"), input(older), DropStep(older)), Rendered},
        {"the key chose the file's own", {}, Steps(KeyStep("A"), KeyStep("a"), input(newer)), Written},
        {"the option chose one", Written, input(newer), Written},
        {"the option over the start file", Rendered, {}, Rendered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one session, so the option is set each time, also to nothing, to keep an
        // earlier case's choice from carrying over.
        session.Setup.Options.Look = c.Option;
        const EditorRun run = session.Run(c.Steps);
        ASSERT_TRUE(run.Outcome.ScriptRanOut);
        ExpectLook(run, c.Look);
    }
}

TEST(Looks, TheKeySwitchesTheSwatchTheSphereTheTitleAndTheMark) {
    Session session(NewDeclaration("Gold", "0.8, 0.5, 0.2"));
    const std::string file = session.Directory.PathOf("colors.dat");
    // Red raised without a preview: the sphere keeps its middle gray.
    EditorRun run = session.Run(Steps(KeyStep("R"), KeyStep("A")));
    ExpectLook(run, Written);
    EXPECT_EQ(ShownWindowTitle(), "QEN - " + file + " 1/1 - as written");
    EXPECT_EQ(run.State->MessageText, "Showing colors as written");
    EXPECT_EQ(ScreenText(12, 8, 25), "Showing colors as written");
    EXPECT_EQ(EntryLevel(1), PaletteValue(0.81f, 0.5f, 0.2f));
    EXPECT_EQ(EntryLevel(255), 55 + 256 * 55 + 65536 * 55) << "the written ramp of middle gray";
    EXPECT_EQ(EntryLevel(17), 5 + 256 * 5 + 65536 * 5);

    // The script begins again from the file, so R has to be repeated before the two switches.
    run = session.Run(Steps(KeyStep("R"), KeyStep("A"), KeyStep("a")));
    ExpectLook(run, Rendered);
    EXPECT_EQ(run.State->MessageText, "Showing colors as rendered");
    // 232 is the sRGB value of red 0.81, which shows that the raised colour itself survived both
    // switches; only its display changed.
    EXPECT_EQ(Video().Palette[1], (PaletteColor{232, 188, 124}));
    EXPECT_EQ(Video().Palette[175], (PaletteColor{188, 188, 188})) << "the lit face shows middle gray itself";
    EXPECT_TRUE(run.State->LookChosen);
}

// Back in the written look the screen is the one that look always showed,
// pixel for pixel, the sphere's darkest entry and the mark's cells included.
TEST(Looks, SwitchingThereAndBackGivesTheWrittenScreenAgain) {
    Session session(ThreeColors());
    session.Run({});
    std::vector<std::uint32_t> before(ScreenWidth * ScreenHeight);
    VideoToRgb(Video(), before.data());
    // A copy, not a reference, because the next run changes the palette that Video() gives access
    // to.
    const auto palette = Video().Palette;

    // Down and Up leave the first colour and come back to it, so the swatch is also set anew after
    // the switches.
    session.Run(Steps(KeyStep("A"), KeyStep("a"), KeyStep(DownArrow), KeyStep(UpArrow)));
    std::vector<std::uint32_t> after(ScreenWidth * ScreenHeight);
    VideoToRgb(Video(), after.data());
    EXPECT_EQ(Video().Palette, palette);
    // Equal colours alone would not prove the return, since an entry set with 8-bit components can
    // hold the same bytes as one set from levels.
    EXPECT_TRUE(Video().EightBitEntries.none());
    EXPECT_EQ(after, before);
}

}  // namespace
