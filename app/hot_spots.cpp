#include "app/command_input.h"

namespace {

// Key texts spelled out here: these tables are built during static
// initialisation and must not depend on other translation units.
const std::string HotDown{'\0', char(80)};
const std::string HotUp{'\0', char(72)};
const std::string HotEsc(1, '\x1b');

// The question band is text row 12 (y 88 to 95) with its frame.
constexpr double QuestionTop = 84;
constexpr double QuestionBottom = 96;

}  // namespace

bool InsideHotSpot(const HotSpot& spot, double x, double y) {
    return spot.Left < x && x < spot.Right && spot.Top < y && y < spot.Bottom;
}

// Screen pixels; tested in this order against half the driver's position.
const std::array<HotSpot, CommandLoopSpotCount> CommandLoopSpots{{
    {278, 149, 306, 161, HotDown},  // Next ">>"
    {246, 149, 273, 161, HotUp},    // Previous "<<"
    {278, 182, 314, 192, "+"},      // Speed
    {13, 101, 40, 113, "R"},
    {46, 101, 73, 113, "r"},
    {13, 117, 40, 129, "G"},
    {46, 117, 73, 129, "g"},
    {13, 133, 40, 145, "B"},
    {46, 133, 73, 145, "b"},
    {13, 149, 40, 161, "L"},        // Ltn
    {46, 149, 73, 161, "D"},        // Dkn
    {246, 133, 306, 145, "C"},      // Clear
    {246, 117, 306, 129, "S"},      // Save
    {246, 101, 306, 113, "P"},      // Preview
    {80, 101, 240, 161, "P"},       // the preview picture
    {60, 182, 138, 192, "F"},       // [F]=Files
    {148, 182, 234, 192, HotEsc},   // [ESC] Quit
}};

// Horizontal bounds in the driver's half pixels, tested undivided.
const std::array<HotSpot, 3> ClearQuestionSpots{{
    {115, QuestionTop, 150, QuestionBottom, "W"},
    {240, QuestionTop, 275, QuestionBottom, "G"},
    {400, QuestionTop, 440, QuestionBottom, "B"},
}};

const std::array<HotSpot, 3> FilesQuestionSpots{{
    {115, QuestionTop, 150, QuestionBottom, "I"},
    {240, QuestionTop, 275, QuestionBottom, "O"},
    {435, QuestionTop, 470, QuestionBottom, "B"},
}};
