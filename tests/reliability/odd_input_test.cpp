// Input names that are not regular files (a device that never ends, pipes
// that block, a directory, a socket), through the whole editor on the
// in-memory machine: each is a file that cannot be opened, so the input-file
// prompt comes back at once, at start-up and after Files, Input. Each case
// runs in a child under an alarm, so a hang shows as a failure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/loaded_message.h"
#include "tests/reliability/child_run.h"
#include "tests/reliability/editor_checks.h"
#include "tests/support/editor_run.h"
#include "tests/support/listening_socket.h"
#include "tests/support/scratch_directory.h"

namespace {

const std::string GoodBytes = "#declare Good = color red 0.25 green 0.5 blue 0.75\r\n";

struct OddInput {
    const char* Label;
    std::string Name;  // relative to the scratch directory unless absolute
};

struct Opening {
    const char* Label;
    bool AtStart;  // on the command line, or typed after F I
};

std::vector<ScriptStep> Typed(const std::string& text) { return TypeSteps(text + "\r"); }

ChildValues TryInput(const ScratchDirectory& scratch, const std::string& odd, bool atStart) {
    MachineSetup setup;
    setup.CommandTail = atStart ? odd : scratch.PathOf("good.dat");
    if (!atStart) {
        setup.Script = {KeyStep("F"), KeyStep("I")};
        const std::vector<ScriptStep> name = Typed(odd);
        setup.Script.insert(setup.Script.end(), name.begin(), name.end());
    }
    ChildValues values = StateValues(RunEditor(setup), "asked.");
    values["asked.row12"] = MessageRowText();

    const std::vector<ScriptStep> good = Typed(scratch.PathOf("good.dat"));
    setup.Script.insert(setup.Script.end(), good.begin(), good.end());
    values.merge(StateValues(RunEditor(setup), "loaded."));
    return values;
}

TEST(OddInput, AnInputThatIsNotARegularFileCannotBeOpened) {
    const OddInput inputs[] = {
        {"a device that never ends", "/dev/zero"},
        {"a pipe without a writer", "lonely.pipe"},
        {"a pipe whose writer stays silent", "silent.pipe"},
        {"a directory", "folder"},
        {"a socket", "socket"},
    };
    const Opening openings[] = {{"on the command line", true}, {"after Files, Input", false}};
    for (const OddInput& input : inputs) {
        for (const Opening& opening : openings) {
            SCOPED_TRACE(std::string(input.Label) + ", " + opening.Label);
            ScratchDirectory scratch;
            scratch.Write("good.dat", GoodBytes);
            ASSERT_EQ(mkfifo(scratch.PathOf("lonely.pipe").c_str(), 0644), 0);
            ASSERT_EQ(mkfifo(scratch.PathOf("silent.pipe").c_str(), 0644), 0);
            ASSERT_EQ(mkdir(scratch.PathOf("folder").c_str(), 0755), 0);
            // Held across the child's run: a writer that never writes.
            const int writer = open(scratch.PathOf("silent.pipe").c_str(), O_RDWR | O_NONBLOCK);
            ASSERT_GE(writer, 0);
            const int listener = ListeningSocket(scratch.PathOf("socket"));
            ASSERT_GE(listener, 0);
            const std::string name = input.Name[0] == '/' ? input.Name : scratch.PathOf(input.Name);

            const ChildReport report =
                RunInChild([&] { return TryInput(scratch, name, opening.AtStart); }, 20);
            close(writer);
            close(listener);
            ASSERT_TRUE(report.Exited) << "the child ended by signal " << report.Signal;
            const ChildValues& v = report.Values;
            EXPECT_EQ(v.at("asked.outcome"), "waiting");
            EXPECT_EQ(v.at("asked.row12"), "Input file:_") << "the prompt with the entry's cursor";
            EXPECT_EQ(v.at("asked.ColorCount"), "0");
            EXPECT_EQ(v.at("loaded.outcome"), "waiting");
            EXPECT_EQ(v.at("loaded.ColorCount"), "1");
            EXPECT_EQ(v.at("loaded.MessageText"),
                      opening.AtStart ? "Good" : LoadedFileMessage(scratch.PathOf("good.dat")));
        }
    }
}

}  // namespace
