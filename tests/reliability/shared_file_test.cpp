// Several editors saving into one colour file at the same moment, each a
// process of its own on the in-memory machine, and a shell loop appending
// with >> beside them: every line must land whole, none lost, none torn.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/editor_run.h"
#include "tests/support/scratch_directory.h"

extern char** environ;

namespace {

constexpr int Editors = 6;
constexpr int SavesEach = 40;
constexpr int ShellLines = 300;
constexpr int Rounds = 3;

// Long enough that many of the shell's lines cross a page of the file, where
// its write lands in two steps that another process can see between.
const std::string ShellPadding(1000, '-');

const std::string BaseBytes = "#declare Base = color red 0.8 green 0.5 blue 0.2\r\n";

std::string SavedLine(const std::string& name) {
    return "#declare " + name + " = color red 0.80 green 0.50 blue 0.20 // x QEN designed color\r";
}

std::string SaveName(int editor, int save) {
    return "E" + std::to_string(editor) + "s" + std::to_string(save);
}

// Waits on the start pipe, so that every writer begins at once.
void AwaitStart(int start) {
    char go = 0;
    while (read(start, &go, 1) < 0) {}
}

[[noreturn]] void RunSavingEditor(const std::string& file, int editor, int start) {
    MachineSetup setup;
    setup.CommandTail = file;
    for (int save = 1; save <= SavesEach; ++save) {
        setup.Script.push_back(KeyStep("S"));
        for (const auto& steps : {TypeSteps(SaveName(editor, save) + "\r"), TypeSteps("x\r")}) {
            setup.Script.insert(setup.Script.end(), steps.begin(), steps.end());
        }
    }
    AwaitStart(start);
    const EditorRun run = RunEditor(setup);
    _exit(run.Outcome.ScriptRanOut && ColorCount(*run.State) >= SavesEach ? 0 : 1);
}

pid_t StartShellLoop(const std::string& file, int start) {
    const std::string loop = "read go <&" + std::to_string(start) + "; i=1; while [ $i -le " +
                             std::to_string(ShellLines) + " ]; do echo \"shell line $i " + ShellPadding +
                             "\" >>'" + file + "'; i=$((i + 1)); done";
    const char* arguments[] = {"sh", "-c", loop.c_str(), nullptr};
    pid_t shell = -1;
    posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ);
    return shell;
}

struct Tally {
    std::map<std::string, int> Seen;  // each expected line, how often it stands
    int Torn = 0;                     // lines that are none of them
    std::string FirstTorn;
};

Tally CountLines(const std::string& bytes) {
    std::map<std::string, std::string> expected;
    for (int editor = 1; editor <= Editors; ++editor) {
        for (int save = 1; save <= SavesEach; ++save) expected[SavedLine(SaveName(editor, save))] = "";
    }
    for (int line = 1; line <= ShellLines; ++line)
        expected["shell line " + std::to_string(line) + " " + ShellPadding] = "";
    Tally tally;
    for (const auto& [line, unused] : expected) tally.Seen[line] = 0;
    std::istringstream lines(bytes.substr(BaseBytes.size()));
    for (std::string line; std::getline(lines, line);) {
        auto found = tally.Seen.find(line);
        if (found == tally.Seen.end()) {
            if (tally.Torn++ == 0) tally.FirstTorn = line;
        } else {
            ++found->second;
        }
    }
    return tally;
}

struct RoundCount {
    int Lines = 0;
    int Lost = 0;
    int Torn = 0;
    int Doubled = 0;
    std::string FirstTorn;
};

// One round on a fresh file: every writer at once, then every line counted.
RoundCount SaveAllAtOnce() {
    RoundCount count;
    ScratchDirectory scratch;
    scratch.Write("colors.dat", BaseBytes);
    const std::string file = scratch.PathOf("colors.dat");
    int start[2];
    EXPECT_EQ(pipe(start), 0);
    // Only this process may hold the write end, or the editors never see it close.
    EXPECT_EQ(fcntl(start[1], F_SETFD, FD_CLOEXEC), 0);

    std::vector<pid_t> writers;
    for (int editor = 1; editor <= Editors; ++editor) {
        const pid_t child = fork();
        if (child == 0) {
            close(start[1]);
            alarm(120);
            RunSavingEditor(file, editor, start[0]);
        }
        EXPECT_GT(child, 0);
        writers.push_back(child);
    }
    writers.push_back(StartShellLoop(file, start[0]));
    EXPECT_GT(writers.back(), 0);
    close(start[0]);
    // One byte for the shell's read; the editors wake when the pipe closes.
    EXPECT_EQ(write(start[1], "\n", 1), 1);
    close(start[1]);
    for (const pid_t writer : writers) {
        int status = 0;
        EXPECT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "writer " << writer << " status " << status;
    }

    const std::string bytes = scratch.Read("colors.dat");
    EXPECT_EQ(bytes.substr(0, BaseBytes.size()), BaseBytes);
    EXPECT_TRUE(!bytes.empty() && bytes.back() == '\n') << "the file ends with a line end";
    const Tally tally = CountLines(bytes);
    count.Lines = int(tally.Seen.size());
    count.Torn = tally.Torn;
    count.FirstTorn = tally.FirstTorn;
    for (const auto& [line, times] : tally.Seen) {
        if (times == 0) ++count.Lost;
        if (times > 1) ++count.Doubled;
    }
    return count;
}

TEST(SharedFile, EditorsAndAShellAppendingAtOnceLoseAndTearNothing) {
    RoundCount total;
    for (int round = 1; round <= Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const RoundCount count = SaveAllAtOnce();
        EXPECT_EQ(count.Lost, 0);
        EXPECT_EQ(count.Torn, 0) << "the first: '" << count.FirstTorn << "'";
        EXPECT_EQ(count.Doubled, 0);
        total.Lines += count.Lines;
        total.Lost += count.Lost;
        total.Torn += count.Torn;
        total.Doubled += count.Doubled;
    }
    std::cout << "[ figures  ] " << Editors << " editors x " << SavesEach << " saves and a shell loop of "
              << ShellLines << " lines, " << Rounds << " rounds: " << total.Lines << " lines, " << total.Lost
              << " lost, " << total.Torn << " torn, " << total.Doubled << " doubled\n";
}

}  // namespace
