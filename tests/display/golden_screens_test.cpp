// Every screen of the scripted states in tests/golden/states, pixel for pixel
// against its picture kept beside the list. A screen that differs is written
// to the build tree as NAME-ACTUAL.png, and the failure says where.
// QEN_UPDATE_GOLDEN=1 writes the screens as the new pictures instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/memory/memory_machine.h"
#include "tests/support/editor_run.h"
#include "tests/support/png_picture.h"
#include "tests/support/scratch_directory.h"
#include "tools/qen_shot/shot_script.h"

namespace {

const std::string GoldenDirectory = QEN_SOURCE_DIR "/tests/golden";
const std::string ActualDirectory = QEN_GOLDEN_ACTUAL_DIR;

struct GoldenState {
    std::string Name;                // the test's name too
    std::string ListedAs;            // the name as the list has it
    std::vector<std::string> Steps;  // its qen-shot options first
};

void PrintTo(const GoldenState& state, std::ostream* out) { *out << state.ListedAs; }

bool IsStateName(const std::string& word) {
    if (word.empty()) return false;
    for (const char c : word) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
    }
    return true;
}

// The list's states in its order; a line that starts with blanks adds to the
// state above. A name that cannot name a test, or steps before the first
// name, become a state with a stand-in name whose test fails.
std::vector<GoldenState> ReadStates() {
    std::vector<GoldenState> states;
    std::ifstream list(GoldenDirectory + "/states");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;
        const bool continues = std::isblank(static_cast<unsigned char>(line[0])) != 0;
        const std::string standIn = "state_" + std::to_string(states.size() + 1);
        if (continues && states.empty()) states.push_back({standIn, "", {}});
        if (!continues) states.push_back({IsStateName(word) ? word : standIn, word, {}});
        if (continues) states.back().Steps.push_back(word);
        while (words >> word) states.back().Steps.push_back(word);
    }
    return states;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool Updating() {
    const char* value = std::getenv("QEN_UPDATE_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

// The state's options and steps for the editor on COLORS.DAT; an error names
// a bad one.
MachineSetup SetupOf(const GoldenState& state, std::string& error) {
    const auto steps = std::find_if(state.Steps.begin(), state.Steps.end(),
                                    [](const std::string& word) { return word.rfind("--", 0) != 0; });
    std::vector<std::string> arguments = {"--file", "COLORS.DAT"};
    arguments.insert(arguments.end(), state.Steps.begin(), steps);
    arguments.push_back(state.Name + ".png");
    arguments.insert(arguments.end(), steps, state.Steps.end());
    ShotRequest request;
    error = ParseShotArguments(arguments, request);
    return request.Setup;
}

// Empty when the written screen shows the golden picture's pixels.
std::string DifferenceFromGolden(const std::string& golden, const std::string& actual) {
    const auto expected = ReadPngPicture(golden);
    if (!expected) return "no picture " + golden;
    const auto shown = ReadPngPicture(actual);
    if (!shown) return "cannot read back " + actual;
    return PictureDifference(*expected, *shown);
}

class GoldenScreens : public testing::TestWithParam<GoldenState> {};

TEST_P(GoldenScreens, TheScreenIsItsPicture) {
    const GoldenState& state = GetParam();
    ASSERT_EQ(state.Name, state.ListedAs) << "a state's name is of letters, digits and _";
    std::string error;
    const MachineSetup setup = SetupOf(state, error);
    ASSERT_EQ(error, "");

    ScratchDirectory scratch;
    scratch.Write("COLORS.DAT", ReadFile(QEN_SOURCE_DIR "/examples/COLORS.DAT"));
    scratch.Enter();
    const EditorRun run = RunEditor(setup);
    ASSERT_TRUE(run.Outcome.ScriptRanOut || (run.Outcome.Ended && run.Outcome.ExitStatus == 0))
        << "the steps did not end in a wait or the farewell box";

    const std::string golden = GoldenDirectory + "/" + state.Name + ".png";
    const std::string actual = ActualDirectory + "/" + state.Name + "-ACTUAL.png";
    std::filesystem::create_directories(ActualDirectory);
    std::filesystem::remove(actual);
    if (Updating()) {
        ASSERT_TRUE(WriteScreenPng(golden)) << "cannot write " << golden;
        std::cout << "[ updated  ] " << golden << "\n";
        return;
    }
    ASSERT_TRUE(WriteScreenPng(actual)) << "cannot write " << actual;
    const std::string difference = DifferenceFromGolden(golden, actual);
    if (difference.empty()) std::filesystem::remove(actual);
    EXPECT_TRUE(difference.empty()) << difference << "\nThe screen is in " << actual << ", its picture is "
                                    << golden
                                    << " (QEN_UPDATE_GOLDEN=1 remakes it when the change is meant).";
}

// The example file without its declarations of the newer style (the ones
// ended by ";") is of the older style: it opens as written, on the very
// screen of the golden start picture, with no option given.
TEST(GoldenScreensOlderStyle, AnOlderStyleFileOpensAsWrittenOnTheStartPicture) {
    const std::string example = ReadFile(QEN_SOURCE_DIR "/examples/COLORS.DAT");
    const std::size_t newer = example.find("// Newer scenes");
    ASSERT_NE(newer, std::string::npos);
    ScratchDirectory scratch;
    scratch.Write("COLORS.DAT", example.substr(0, newer));
    scratch.Enter();
    MachineSetup setup;
    setup.CommandTail = "COLORS.DAT";
    const EditorRun run = RunEditor(setup);
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_EQ(run.State->Look, ColorLook::Written);
    const std::string actual = scratch.PathOf("start.png");
    ASSERT_TRUE(WriteScreenPng(actual));
    EXPECT_EQ(DifferenceFromGolden(GoldenDirectory + "/start.png", actual), "");
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenScreens, testing::ValuesIn(ReadStates()),
                         [](const testing::TestParamInfo<GoldenState>& state) { return state.param.Name; });

}  // namespace
