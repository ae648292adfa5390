/*
 * Checks the main screen in two stages: what SetUpScreen draws once, and what each RedrawPanel
 * changes from a PanelView and an optional set of pressed buttons. The fixture resets the machine
 * and sets the screen up before every test, so a test needs only to alter the view, redraw and
 * probe pixels, text and palette. Several tests first put marks on the screen or in the palette to
 * show which parts a redraw must leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/main_screen.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "tests/display/screen_probe.h"
#include "tests/support/palette_levels.h"

namespace {

constexpr std::int32_t PanelGray = Packed(42, 42, 42);

// Box is in pixels, while Row and Column are text cells counted from 1. Row 14, column 3 starts at
// pixel (16, 104), inside the RedUp box.
struct Button {
    const char* Name;
    Rect Box;
    int State;  // -1: drawn raised whatever (no command presses it)
    // Empty where other tests check the text: Files keeps its label from the set-up, and Speed's
    // word depends on the step size.
    std::string Label;
    int Row;
    int Column;
    int Colour;
};

const std::vector<Button>& Buttons() {
    // One static list serves every call, so the address of an element identifies its button. Codes
    // 0x18 and 0x19 are the up and down arrows of the PC character set.
    static const std::vector<Button> buttons{
        {"RedUp", {13, 101, 40, 113}, RedUpButton, "R\x18", 14, 3, 4},
        {"GreenUp", {13, 117, 40, 129}, GreenUpButton, "G\x18", 16, 3, 2},
        {"BlueUp", {13, 133, 40, 145}, BlueUpButton, "B\x18", 18, 3, 3},
        {"Lighten", {13, 149, 40, 161}, LightenButton, "Ltn", 20, 3, 8},
        {"RedDown", {46, 101, 73, 113}, RedDownButton, "r\x19", 14, 7, 4},
        {"GreenDown", {46, 117, 73, 129}, GreenDownButton, "g\x19", 16, 7, 2},
        {"BlueDown", {46, 133, 73, 145}, BlueDownButton, "b\x19", 18, 7, 3},
        {"Darken", {46, 149, 73, 161}, DarkenButton, "Dkn", 20, 7, 8},
        {"Preview", {246, 101, 306, 113}, PreviewButton, "Preview", 14, 32, 8},
        {"Save", {246, 117, 306, 129}, SaveButton, "Save", 16, 32, 8},
        {"Clear", {246, 133, 306, 145}, ClearButton, "Clear", 18, 32, 8},
        {"Previous", {246, 149, 273, 161}, PreviousButton, "<<", 20, 32, 8},
        {"Next", {278, 149, 306, 161}, NextButton, ">>", 20, 37, 8},
        {"Files", {60, 182, 138, 192}, FilesButton, "", 24, 9, 8},
        {"Quit", {148, 182, 234, 192}, -1, "[ESC] Quit", 24, 20, 8},
        {"Speed", {278, 182, 314, 192}, SpeedButton, "", 24, 36, 8},
    };
    return buttons;
}

class MainScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMachine(MachineSetup{});
        SetUpScreen();
        view.StepSize = 0.01f;
        view.Look = ColorLook::Written;
    }
    PanelView view;
};

TEST_F(MainScreenTest, StartScreenIsPanelGrayWithOnlyTheFixedOutlines) {
    EXPECT_EQ(EntryLevel(0), PanelGray);
    // Indexes 0 and 7 look alike on screen, so an area cleared with 7 blends into a background of
    // 0. Pixel checks still tell them apart.
    EXPECT_EQ(EntryLevel(7), EntryLevel(0));
    ScreenPixels expected{};
    PaintOutline(expected, {1, 1, 319, 198}, Look::Raised);
    PaintOutline(expected, {6, 5, 314, 18}, Look::Sunken);
    PaintOutline(expected, {6, 25, 314, 71}, Look::Sunken);
    PaintOutline(expected, {6, 78, 314, 176}, Look::Raised);
    PaintOutline(expected, {60, 182, 138, 192}, Look::Raised);
    PaintText(expected, 24, 9, "[F]=Files", 8);
    // The Speed box has its outline here but no word yet; that comes with a redraw.
    PaintOutline(expected, {278, 182, 314, 192}, Look::Sunken);
    EXPECT_TRUE(ScreenEquals(expected));
    EXPECT_EQ(TextColor(), 7);
    EXPECT_EQ(MouseResets(), 1);
}

TEST_F(MainScreenTest, SpeedBoxFollowsTheStepSize) {
    struct Case {
        float Step;
        const char* Word;
        Look Outline;
    };
    // Slow comes round again to show that the word and outline also change back after Fast.
    for (const Case& c : {Case{0.01f, "Slow", Look::Sunken}, Case{0.1f, "Fast", Look::Raised},
                          Case{0.01f, "Slow", Look::Sunken}}) {
        view.StepSize = c.Step;
        RedrawPanel(view);
        EXPECT_TRUE(OutlineIs({278, 182, 314, 192}, c.Outline)) << c.Word;
        EXPECT_TRUE(TextShown(24, 36, c.Word, 8));
    }
}

TEST_F(MainScreenTest, OtherStepSizePrintsNoSpeedWordAndShowsTheBoxAsPressed) {
    view.StepSize = 0.05f;
    PressedButtons pressed;
    pressed.set(SpeedButton);
    RedrawPanel(view, pressed);
    EXPECT_TRUE(OutlineIs({278, 182, 314, 192}, Look::Sunken));
    // These are exactly the four character cells of the speed word: column 36 starts at x 280 and
    // the fourth cell ends at 311.
    EXPECT_TRUE(FilledWith({280, 184, 311, 191}, 0));
    RedrawPanel(view);
    EXPECT_TRUE(OutlineIs({278, 182, 314, 192}, Look::Raised));
}

TEST_F(MainScreenTest, APressedButtonIsSunkenForOneRedrawOnly) {
    view.StepSize = 0.1f;  // Speed raised, like every other box
    for (const Button& pressed : Buttons()) {
        if (pressed.State < 0 || pressed.State == SpeedButton) continue;
        PressedButtons buttons;
        buttons.set(static_cast<std::size_t>(pressed.State));
        RedrawPanel(view, buttons);
        for (const Button& b : Buttons()) {
            // Comparing addresses picks out the one pressed entry. It works because both loops
            // walk the same static list.
            const Look look = &b == &pressed ? Look::Sunken : Look::Raised;
            EXPECT_TRUE(OutlineIs(b.Box, look)) << b.Name << " with " << pressed.Name << " pressed";
        }
        // With no set passed nothing counts as pressed, so the box must rise again without any
        // other call.
        RedrawPanel(view);
        EXPECT_TRUE(OutlineIs(pressed.Box, Look::Raised)) << pressed.Name << " at the next redraw";
    }
}

TEST_F(MainScreenTest, LabelsTitleAndTitleLines) {
    RedrawPanel(view);
    for (const Button& b : Buttons()) {
        if (!b.Label.empty()) {
            EXPECT_TRUE(TextShown(b.Row, b.Column, b.Label, b.Colour)) << b.Name;
        }
    }
    EXPECT_TRUE(TextShown(22, 11, "QEN:Mirovandeliquary", 8));
    const int colours[] = {4, 2, 3};
    for (int k = 1; k <= 3; ++k) {
        // The lines taper towards the panel's middle: for k = 1 they lie on y 170 over x 50 to 73
        // and 246 to 269, for k = 3 on y 174 over 58 to 73 and 246 to 261. The pixels just past
        // both ends must be 0.
        const int y = 168 + 2 * k;
        const int colour = colours[k - 1];
        EXPECT_TRUE(FilledWith({46 + 4 * k, y, 73, y}, colour)) << k;
        EXPECT_TRUE(FilledWith({246, y, 273 - 4 * k, y}, colour)) << k;
        EXPECT_EQ(ReadPixel(45 + 4 * k, y), 0);
        EXPECT_EQ(ReadPixel(74, y), 0);
        EXPECT_EQ(ReadPixel(245, y), 0);
        EXPECT_EQ(ReadPixel(274 - 4 * k, y), 0);
    }
    EXPECT_EQ(TextColor(), 8);
}

TEST_F(MainScreenTest, FilesBoxFollowsItsEntryButItsTextIsNotReprinted) {
    // Nine blanks wipe out the label from the set-up. They must survive the redraw, though the
    // outline around them changes.
    MoveCursor(24, 9);
    PrintText(std::string(9, ' '), false);
    PressedButtons pressed;
    pressed.set(FilesButton);
    RedrawPanel(view, pressed);
    EXPECT_TRUE(OutlineIs({60, 182, 138, 192}, Look::Sunken));
    EXPECT_TRUE(FilledWith({64, 184, 135, 191}, 0));
}

TEST_F(MainScreenTest, RedrawLeavesPreviewCapsAreaAndRampAlone) {
    DrawPreviewFrame();
    FillBox(81, 102, 239, 160, 123);
    FillBox(6, 182, 40, 192, 77);
    // Marks the ramp entries with values of the test's own, so that a redraw rebuilding the ramp
    // would show. Of the whole palette only entry 1, the swatch, may change.
    for (int i = 18; i < 256; ++i) SetPaletteEntry(i, Packed(i % 64, 1, 2));
    const auto paletteBefore = Video().Palette;
    view.Color = {0.5f, 0.25f, 1.0f};
    RedrawPanel(view);
    EXPECT_TRUE(OutlineIs({80, 101, 240, 161}, Look::Sunken));
    EXPECT_TRUE(FilledWith({81, 102, 239, 160}, 123));
    EXPECT_TRUE(FilledWith({6, 182, 40, 192}, 77));
    EXPECT_TRUE(OutlineIs({6, 25, 314, 71}, Look::Sunken));
    for (int i = 0; i < 256; ++i) {
        if (i != 1) {
            EXPECT_EQ(Video().Palette[i], paletteBefore[i]) << i;
        }
    }
    EXPECT_EQ(EntryLevel(1), Packed(32, 16, 63));
}

TEST_F(MainScreenTest, MessageTextIsShownAndAnEmptyOneClears) {
    view.Message = "Invalid keypress";
    RedrawPanel(view);
    EXPECT_TRUE(OutlineIs({92, 84, 230, 98}, Look::Sunken));
    EXPECT_TRUE(TextShown(12, 13, "Invalid keypress", 8));
    view.Message = {};
    RedrawPanel(view);
    // Clearing fills the strip above the text with 7 and prints 34 blanks from column 4, which
    // reach x 295, the strip's right end.
    EXPECT_TRUE(FilledWith({21, 83, 295, 87}, 7));
    EXPECT_TRUE(TextShown(12, 4, std::string(34, ' '), 8));
}

}  // namespace
