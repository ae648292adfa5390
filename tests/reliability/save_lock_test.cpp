// A save into a file that another program holds locked, through the whole
// editor on the in-memory machine: the save waits for the lock a short
// while, still answers the window's close button, and then gives up with a
// message, the buzz, the file untouched and the working colour kept. Each
// case runs in a child under an alarm, so a save that waits for ever shows
// as a failure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "tests/app/session.h"
#include "tests/reliability/child_run.h"
#include "tests/reliability/editor_checks.h"
#include "tests/support/editor_run.h"
#include "tests/support/scratch_directory.h"

namespace {

const std::string ColourFile = "#declare Base = color red 0.8 green 0.5 blue 0.2\r\n";

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Another program holding the file's lock for a while: a process of its
// own, as `flock FILE sleep N` would be. Returns its id once it holds it.
pid_t HoldLock(const std::string& path, int milliseconds) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        // It goes with the child that started it, which may end by its alarm.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ready[0]);
        const int descriptor = open(path.c_str(), O_RDONLY);
        if (descriptor < 0 || flock(descriptor, LOCK_EX) != 0) _exit(1);
        if (write(ready[1], "x", 1) != 1) _exit(1);
        usleep(useconds_t(milliseconds) * 1000);
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    const bool held = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return held ? holder : -1;
}

std::vector<ScriptStep> RaiseAndSave() {
    std::vector<ScriptStep> script = {KeyStep("R"), KeyStep("S")};
    for (const std::string& typed : {std::string("Teal\r"), std::string("x\r")}) {
        const std::vector<ScriptStep> keys = TypeSteps(typed);
        script.insert(script.end(), keys.begin(), keys.end());
    }
    return script;
}

struct LockCase {
    const char* Label;
    int HeldMs;         // how long the other program keeps the lock
    bool CloseWaiting;  // the close button pressed while the save waits
};

ChildValues SaveWhileLocked(const std::string& path, const LockCase& c) {
    ChildValues values;
    const pid_t holder = c.HeldMs > 0 ? HoldLock(path, c.HeldMs) : 0;
    values["holder"] = holder >= 0 ? "yes" : "no";
    MachineSetup setup;
    setup.CommandTail = path;
    setup.Script = RaiseAndSave();
    if (c.CloseWaiting) setup.Script.push_back(CloseStep());
    const Clock::time_point start = Clock::now();
    const EditorRun run = RunEditor(setup);
    values["seconds"] = std::to_string(SecondsSince(start));
    values.merge(StateValues(run, "run."));
    values["row12"] = MessageRowText();
    values["buzzes"] = std::to_string(TimesPlayed(Sound::Buzz));
    if (holder > 0) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
    return values;
}

TEST(SaveLock, ASaveWaitsForAnotherProgramsLockTwoSecondsAtMost) {
    const LockCase cases[] = {
        {"no other program", 0, false},
        {"held for an hour", 3'600'000, false},
        {"given back after half a second", 500, false},
        {"the close button while the save waits", 3'600'000, true},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.Label);
        ScratchDirectory scratch;
        scratch.Write("colors.dat", ColourFile);
        const std::string path = scratch.PathOf("colors.dat");
        const ChildReport report = RunInChild([&] { return SaveWhileLocked(path, c); }, 20);
        ASSERT_TRUE(report.Exited) << "the child ended by signal " << report.Signal
                                   << (report.Signal == 14 ? " (alarm: the save waited for ever)" : "");
        const ChildValues& v = report.Values;
        ASSERT_EQ(v.at("holder"), "yes");
        const double seconds = std::stod(v.at("seconds"));
        if (c.CloseWaiting) {
            EXPECT_EQ(v.at("run.outcome"), "ended 0") << "the farewell box";
            EXPECT_LT(seconds, 1.5) << "the close is answered during the wait";
            EXPECT_EQ(scratch.Read("colors.dat"), ColourFile);
        } else if (c.HeldMs > 2000) {
            EXPECT_EQ(v.at("run.outcome"), "waiting");
            EXPECT_EQ(v.at("run.MessageText"), "Output file is busy!");
            EXPECT_EQ(v.at("row12"), "Output file is busy!");
            EXPECT_EQ(v.at("buzzes"), "1");
            EXPECT_EQ(v.at("run.ColorCount"), "1");
            EXPECT_EQ(v.at("run.Red"), FloatText(0.81f)) << "the working colour is kept";
            EXPECT_EQ(scratch.Read("colors.dat"), ColourFile);
            EXPECT_GE(seconds, 1.9);
            EXPECT_LT(seconds, 8.0);
            std::cout << "[ figures  ] lock held: the save gave up after " << seconds << " s\n";
        } else {
            EXPECT_EQ(v.at("run.MessageText"), "Teal");
            EXPECT_EQ(v.at("run.ColorCount"), "2");
            EXPECT_NE(scratch.Read("colors.dat").find("#declare Teal"), std::string::npos);
            EXPECT_GE(seconds, c.HeldMs / 1000.0 - 0.05);
            std::cout << "[ figures  ] " << c.Label << ": the save was done after " << seconds << " s\n";
        }
    }
}

}  // namespace
