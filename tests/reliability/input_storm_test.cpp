// Random keys, clicks, holds and Caps Lock changes on the in-memory machine:
// a fixed number of seeded sequences, each one run of the editor with its
// rules checked at every wait, so after every step.
//
// QEN_STORM_SEQUENCES sets how many (400 by default), QEN_STORM_SEED the
// first sequence's seed; a failure names the seed that shows it alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/command_input.h"
#include "app/qen.h"
#include "platform/memory/memory_machine.h"
#include "tests/reliability/editor_checks.h"
#include "tests/support/editor_run.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_directory.h"

namespace {

using Script = std::vector<ScriptStep>;

// A floor, not an exact length: RandomScript stops once it holds 40 steps or more, and a roll that
// adds several steps can carry it past that.
constexpr int StepsPerSequence = 40;

// Unset and empty both give the fallback. Other text goes through strtol in base 10, which reads
// "12abc" as 12 and "abc" as 0.
long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

std::string Colours(int count, const std::string& prefix) {
    std::string bytes;
    for (int n = 1; n <= count; ++n) {
        // The remainder plus 10 stays within 10 to 99, so the level has two decimals and lies
        // inside 0 to 1: n = 1 gives 0.47, n = 5 gives 0.15.
        const std::string level = "0." + std::to_string(10 + (n * 37) % 90);
        bytes += "#declare " + prefix + std::to_string(n) + " = color red " + level + " green 0.5 blue " +
                 level + "\r\n";
    }
    return bytes;
}

// The storm's files, short names the random typing can hit: colors.dat is
// the one it starts on, E holds no colour.
void PutFilesBack(const ScratchDirectory& scratch) {
    // Runs before every sequence, so files saved by an earlier seed cannot change what a later one
    // does. The error code keeps the file system calls from throwing.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.Path(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    scratch.Write("colors.dat", Colours(20, "Storm"));
    scratch.Write("A", Colours(3, "A"));
    scratch.Write("E", "// nothing here\r\n");
}

const std::vector<std::string> CommandKeys = {
    "R",  "r", "G",    "g",      "B",     "b",       "L",     "l",       "D",        "d",
    "+",  "=", "P",    "p",      "V",     "v",       UpArrow, DownArrow, LeftArrow,  RightArrow,
    Home, End, PageUp, PageDown, WheelUp, WheelDown, CtrlZ,   CtrlY,     CtrlShiftZ, F3};
// No slash among them: typed into a file name it would leave the scratch.
const std::vector<std::string> DialogKeys = {"S", "s", "W", "w", "C", "c", "F", "f", "I", "i", CtrlF, CtrlG};
const std::vector<std::string> AnswerKeys = {"Y", "y", "N", "n", "W", "G", "B", "I", "O", "o"};
// Enter stands twice to double its odds. The two-character keys begin with a NUL, hence the brace
// form: a string built from a literal would stop at that NUL.
const std::vector<std::string> EntryKeys = {"\r",
                                            "\r",
                                            "\b",
                                            "\t",
                                            std::string{'\0', char(71)},
                                            std::string{'\0', char(79)},
                                            std::string{'\0', char(82)},
                                            std::string{'\0', char(83)},
                                            std::string{'\0', char(115)},
                                            std::string{'\0', char(116)},
                                            std::string{'\0', char(117)},
                                            std::string{'\0', char(59)}};
// PutFilesBack writes neither "out" nor "missing", so at the start of a run these two name no
// file.
const std::vector<std::string> FileNames = {"A", "E", "colors.dat", "out", "missing"};

// The list must not be empty, since size() - 1 would wrap around. The result refers into the list
// and lives only as long as it does.
template <typename T>
const T& Pick(std::mt19937& random, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

int Between(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Any printable character but the slash, so typed names stay in the scratch.
std::string PrintableKey(std::mt19937& random) {
    char c = static_cast<char>(Between(random, 32, 126));
    return std::string(1, c == '/' ? '_' : c);
}

// The group is drawn first, with equal odds, so entries of short lists come up more often: one of
// the 10 AnswerKeys in 1 draw of 50, one of the 30 CommandKeys in 1 of 150.
std::string RandomKey(std::mt19937& random) {
    switch (Between(random, 0, 4)) {
        case 0: return Pick(random, DialogKeys);
        case 1: return Pick(random, AnswerKeys);
        case 2: return Pick(random, EntryKeys);
        case 3: return PrintableKey(random);
        default: return Pick(random, CommandKeys);
    }
}

ScriptStep SpotClick(std::mt19937& random) {
    // A click on Quit ends the run, so it comes rarely.
    const bool mayQuit = Between(random, 0, 20) == 0;
    // The pointer is set by the first pass of the loop, which draws again while it holds the Esc
    // area. Permission to quit is settled once beforehand, in 1 call of 21, so drawing again
    // cannot raise those odds.
    const ClickArea* area = nullptr;
    do {
        area = &CommandAreas[static_cast<std::size_t>(Between(random, 0, CommandAreaCount - 1))];
    } while (area->Key == Esc && !mayQuit);
    return ClickStep(int((area->Left + area->Right) / 2), int((area->Top + area->Bottom) / 2));
}

// Nothing here looks at the editor's state, so the click may come while the other question, or
// none, is open. Left + Right is the middle already doubled to half pixels: 100 and 140 have their
// middle at 120, passed as 240.
ScriptStep QuestionClick(std::mt19937& random) {
    const auto& areas = Between(random, 0, 1) == 0 ? FilesQuestionAreas : ClearQuestionAreas;
    const ClickArea& area = areas[static_cast<std::size_t>(Between(random, 0, 2))];
    // The driver's columns are half pixels.
    return DriverClickStep(int(area.Left + area.Right), int((area.Top + area.Bottom) / 2));
}

ScriptStep AnyClick(std::mt19937& random) {
    // Button value 2 comes in 1 call of 31, 4 in a sixth of the rest, and 1 otherwise.
    const int buttons = Between(random, 0, 30) == 0 ? 2 : Between(random, 0, 5) == 0 ? 4 : 1;
    return DriverClickStep(Between(random, 0, 639), Between(random, 0, 199), buttons);
}

ScriptStep Hold(std::mt19937& random) {
    ScriptStep click = SpotClick(random);
    click.Reads = Between(random, 2, 200);
    return click;
}

void AddRandomSteps(std::mt19937& random, Script& script) {
    // Each branch's share in percent is the gap between its bound and the one before: rolls 62 to
    // 64 make a burst of keys, so 3 in 100.
    const int roll = Between(random, 0, 99);
    if (roll < 40) {
        script.push_back(KeyStep(Pick(random, CommandKeys)));
    } else if (roll < 62) {
        script.push_back(KeyStep(RandomKey(random)));
    } else if (roll < 65) {
        std::vector<std::string> keys(static_cast<std::size_t>(Between(random, 2, 6)));
        for (std::string& key : keys) key = RandomKey(random);
        // The whole burst is a single step, so it counts once towards the sequence's length.
        script.push_back(KeysStep(keys));
    } else if (roll < 78) {
        script.push_back(SpotClick(random));
    } else if (roll < 82) {
        script.push_back(QuestionClick(random));
    } else if (roll < 86) {
        script.push_back(AnyClick(random));
    } else if (roll < 88) {
        script.push_back(Hold(random));
    } else if (roll < 90) {
        script.push_back(CapsStep(Between(random, 0, 1) == 1));
    } else if (roll < 99) {
        // Often through the Files question, so other files do get loaded.
        if (roll >= 94) {
            // Rolls 94 to 98 open the question first. Rolls 90 to 93 type the name into whatever
            // the editor is doing, where its letters may act as commands.
            script.push_back(KeyStep("F"));
            script.push_back(KeyStep(Pick(random, std::vector<std::string>{"I", "O", "B"})));
        }
        for (const ScriptStep& step : TypeSteps(Pick(random, FileNames) + "\r")) script.push_back(step);
    } else if (Between(random, 0, 4) == 0) {
        script.push_back(CloseStep());
    } else {
        script.push_back(KeyStep(Esc));
    }
}

// The same seed gives the same script, because every draw comes from this one generator in a fixed
// order. Adding, removing or reordering a draw changes what each seed stands for, and so may
// another standard library, whose distributions can differ.
Script RandomScript(unsigned seed) {
    std::mt19937 random(seed);
    Script script;
    while (script.size() < StepsPerSequence) AddRandomSteps(random, script);
    return script;
}

struct StormCount {
    long Waits = 0;
    long Endings = 0;
};

// What one run of the sequence of this seed breaks first, empty when nothing.
std::string FirstBrokenRule(unsigned seed, const ScratchDirectory& scratch, StormCount& count) {
    PutFilesBack(scratch);
    MachineSetup setup;
    setup.CommandTail = "colors.dat";
    setup.Script = RandomScript(seed);
    // Held out here rather than inside the run, so that the hook can read the state while the
    // editor works on it and the last check can read it afterwards.
    const std::unique_ptr<EditorState> state = NewEditorState();
    long waits = 0;
    std::string problem;
    setup.AtEveryWait = [&] {
        ++waits;
        // Only the first broken rule is kept, as later ones may just follow from it. The first
        // wait comes before any step, hence waits - 1: a rule found broken at the third wait is
        // reported after step 2.
        if (problem.empty()) {
            const std::string broken = StateProblem(*state, true);
            if (!broken.empty()) problem = broken + " after step " + std::to_string(waits - 1);
        }
    };
    const MachineOutcome outcome = RunOnMachine(setup, [&state] { RunQen(*state); });
    // Added before the early returns, so a failing run is counted too.
    count.Waits += waits;
    if (outcome.Ended) ++count.Endings;
    // A broken rule outranks a bad ending, since it was seen earlier in the run.
    if (!problem.empty()) return problem;
    const std::string ending = OutcomeText(outcome);
    if (ending != "waiting" && ending != "ended 0")
        return ending + " after step " + std::to_string(waits - 1);
    // Catches what changed after the last wait, such as on the way out of an ended run.
    return StateProblem(*state, true);
}

TEST(InputStorm, RandomKeysAndClicksKeepTheStateValid) {
    const long sequences = EnvironmentNumber("QEN_STORM_SEQUENCES", 400);
    const long firstSeed = EnvironmentNumber("QEN_STORM_SEED", 1);
    ScratchDirectory scratch;
    // The command tail and the typed names are relative, so the scratch must be the working
    // directory before the first run.
    scratch.Enter();

    StormCount count;
    for (long n = 0; n < sequences; ++n) {
        const unsigned seed = static_cast<unsigned>(firstSeed + n);
        const std::string problem = FirstBrokenRule(seed, scratch, count);
        // Stops at the first seed that fails. With a first seed of 1, n = 16 names seed 17, and
        // starting from 17 rebuilds the same files and script.
        ASSERT_EQ(problem, "") << "seed " << seed << " (QEN_STORM_SEED=" << seed
                               << " QEN_STORM_SEQUENCES=1 runs it alone)";
    }
    std::cout << "[ figures  ] " << sequences << " sequences, " << count.Waits << " waits checked, "
              << count.Endings << " ended through the exit box\n";
}

}  // namespace
