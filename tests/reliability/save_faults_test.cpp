// Saves that cannot be written, through the whole editor on the in-memory
// machine: the message says so, the working colour stays, the editor goes
// on, and no file is touched. Each case runs in a child process, which may
// mount a full file system of its own or give up root rights.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/memory/memory_machine.h"
#include "tests/reliability/child_run.h"
#include "tests/reliability/editor_checks.h"
#include "tests/support/editor_run.h"
#include "tests/support/listening_socket.h"
#include "tests/support/scratch_directory.h"

namespace {

const std::string InputBytes = "#declare Base = color red 0.8 green 0.5 blue 0.2\r\n";

// A whole page of lines, so that one more byte needs a new block.
std::string PageOfLines() {
    std::string bytes = InputBytes;
    const std::string tail = "\r\n";
    bytes += "// " + std::string(4096 - bytes.size() - 3 - tail.size(), '-') + tail;
    return bytes;
}

// Regular files only: a device such as /dev/full would read without end.
std::string FileBytes(const std::string& path) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(path, failure)) return "";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every name below the directory with its size, one per line.
std::string Listing(const std::string& directory) {
    std::string listing;
    std::error_code failure;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory, failure)) {
        std::error_code ignored;
        listing += entry.path().string() + " " +
                   (entry.is_regular_file(ignored) ? std::to_string(entry.file_size(ignored)) : "-") + "\n";
    }
    return listing;
}

// Fills the file system of the directory: the filler takes every block left.
bool FillUp(const std::string& filler) {
    const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0) return false;
    const std::string block(4096, 'f');
    while (write(descriptor, block.data(), block.size()) > 0) {}
    for (char byte = 'f'; write(descriptor, &byte, 1) > 0;) {}
    close(descriptor);
    return true;
}

// A small file system of its own in a mount namespace of its own (gone with
// the child), filled up; where mounting is refused, a file size limit that
// makes every write past the present end fail instead.
std::string MakeDiskFull(const std::string& directory, const std::string& output) {
    std::string method = "tmpfs";
    const bool mounted = unshare(CLONE_NEWNS) == 0 &&
                         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=16k,mode=0755") == 0;
    std::ofstream(output, std::ios::binary) << PageOfLines();
    if (mounted && FillUp(directory + "/filler")) return method;
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = PageOfLines().size();
    const rlimit size{limit, limit};
    return setrlimit(RLIMIT_FSIZE, &size) == 0 ? "RLIMIT_FSIZE" : "none";
}

// As root the permission bits would not count: the child becomes nobody.
std::string LoseRootRights() {
    if (geteuid() != 0) return "own user";
    return setgid(65534) == 0 && setuid(65534) == 0 ? "nobody" : "none";
}

struct SaveFault {
    const char* Label;
    std::string Output;   // typed; relative to the scratch directory
    std::string Prepare;  // "full", "readonly" or ""
};

std::vector<ScriptStep> SaveInto(const std::string& output) {
    std::vector<ScriptStep> script{KeyStep("R"), KeyStep("F"), KeyStep("O")};
    for (const auto& pieces : {TypeSteps(output + "\r"), std::vector<ScriptStep>{KeyStep("S")},
                               TypeSteps("Teal\r"), TypeSteps("cool\r")}) {
        script.insert(script.end(), pieces.begin(), pieces.end());
    }
    return script;
}

std::string ToneText() {
    std::string text;
    for (const ToneRecord& tone : ToneLog())
        text += std::to_string(tone.Hertz) + "/" + FloatText(float(tone.Ticks)) + " ";
    return text;
}

ChildValues SaveAndGoOn(const ScratchDirectory& scratch, const SaveFault& fault, const std::string& output) {
    ChildValues values;
    // Typed names short enough for the entry field: relative to the scratch.
    if (chdir(scratch.Path().c_str()) != 0) return {{"method", "none"}};
    values["method"] = fault.Prepare == "full" ? MakeDiskFull(scratch.PathOf("full"), output) : "";
    values["before.output"] = FileBytes(output);
    values["before.listing"] = Listing(scratch.Path());
    if (fault.Prepare == "readonly") values["method"] = LoseRootRights();
    if (values["method"] == "none") return values;

    MachineSetup setup;
    setup.CommandTail = scratch.PathOf("colors.dat");
    setup.Script = SaveInto(fault.Output);
    const EditorRun saved = RunEditor(setup);
    values.merge(StateValues(saved, "saved.", true));
    values["saved.row12"] = MessageRowText();
    values["saved.tones"] = ToneText();

    setup.Script.push_back(KeyStep("G"));
    const EditorRun goneOn = RunEditor(setup);
    values.merge(StateValues(goneOn, "on.", true));

    values["after.input"] = FileBytes(scratch.PathOf("colors.dat"));
    values["after.output"] = FileBytes(output);
    values["after.listing"] = Listing(scratch.Path());
    return values;
}

TEST(SaveFaults, ASaveThatCannotBeWrittenSaysSoAndTouchesNothing) {
    const SaveFault faults[] = {
        {"a full disk", "full/out.dat", "full"},
        {"a read-only file", "locked.dat", "readonly"},
        {"a missing directory", "missing/out.dat", ""},
        {"a path that is a directory", "folder", ""},
        {"a device that is always full", "/dev/full", ""},
        {"a device that takes everything", "/dev/null", ""},
        {"a link to nowhere", "dangling.dat", ""},
        {"a pipe without a reader", "lonely.pipe", ""},
        {"a pipe with a silent reader", "listened.pipe", ""},
        {"a socket", "socket", ""},
    };
    for (const SaveFault& fault : faults) {
        SCOPED_TRACE(fault.Label);
        ScratchDirectory scratch;
        ASSERT_EQ(chmod(scratch.Path().c_str(), 0755), 0);
        scratch.Write("colors.dat", InputBytes);
        scratch.Write("locked.dat", PageOfLines());
        ASSERT_EQ(chmod(scratch.PathOf("locked.dat").c_str(), 0444), 0);
        ASSERT_EQ(mkdir(scratch.PathOf("folder").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(scratch.PathOf("full").c_str(), 0755), 0);
        ASSERT_EQ(symlink("nowhere.dat", scratch.PathOf("dangling.dat").c_str()), 0);
        ASSERT_EQ(mkfifo(scratch.PathOf("lonely.pipe").c_str(), 0644), 0);
        ASSERT_EQ(mkfifo(scratch.PathOf("listened.pipe").c_str(), 0644), 0);
        // Held open across the child's run: the pipe has a reader that never reads.
        const int reader = open(scratch.PathOf("listened.pipe").c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        const int listener = ListeningSocket(scratch.PathOf("socket"));
        ASSERT_GE(listener, 0);
        const std::string output = fault.Output[0] == '/' ? fault.Output : scratch.PathOf(fault.Output);

        const ChildReport report = RunInChild([&] { return SaveAndGoOn(scratch, fault, output); }, 30);
        char unread = 0;
        const bool pipeEmpty = read(reader, &unread, 1) <= 0;
        close(reader);
        close(listener);
        ASSERT_TRUE(report.Exited) << "the child ended by signal " << report.Signal;
        EXPECT_TRUE(pipeEmpty) << "nothing may go into the pipe";
        const ChildValues& v = report.Values;
        if (v.at("method") == "none") {
            std::cout << "[ skipped  ] " << fault.Label << ": cannot be set up here\n";
            continue;
        }
        if (!v.at("method").empty())
            std::cout << "[ figures  ] " << fault.Label << ": " << v.at("method") << "\n";

        EXPECT_EQ(v.at("saved.outcome"), "waiting");
        EXPECT_EQ(v.at("saved.row12"), "Can't write to output file!");
        EXPECT_EQ(v.at("saved.MessageText"), "Can't write to output file!");
        EXPECT_EQ(v.at("saved.Red"), FloatText(0.81f)) << "the working colour stays";
        EXPECT_EQ(v.at("saved.ColorCount"), "1");
        EXPECT_EQ(v.at("saved.valid"), "yes") << v.at("saved.problem");
        EXPECT_NE(v.at("saved.tones").find("255/1 540/1 255/1 540/1"), std::string::npos)
            << v.at("saved.tones");

        EXPECT_EQ(v.at("on.outcome"), "waiting");
        EXPECT_EQ(v.at("on.MessageText"), "Increasing Green");
        EXPECT_EQ(v.at("on.Green"), FloatText(0.51f));

        EXPECT_EQ(v.at("after.input"), InputBytes);
        EXPECT_EQ(v.at("after.output"), v.at("before.output"));
        EXPECT_EQ(v.at("after.listing"), v.at("before.listing"));
    }
}

}  // namespace
