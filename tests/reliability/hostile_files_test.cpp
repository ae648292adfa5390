// Files no colour file should look like, through the whole editor on the
// in-memory machine: each one loads in a child process that must neither
// crash nor hang, whose memory may grow only in proportion to the file, and
// whose editor must still take a command afterwards.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include "tests/app/session.h"
#include "tests/reliability/child_run.h"
#include "tests/reliability/editor_checks.h"
#include "tests/support/editor_run.h"
#include "tests/support/keys.h"
#include "tests/support/scratch_directory.h"

namespace {

using Writer = std::function<void(std::FILE*)>;

void Put(std::FILE* file, const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), file); }

void Repeat(std::FILE* file, char byte, std::size_t count) {
    const std::string chunk(1 << 20, byte);
    for (; count >= chunk.size(); count -= chunk.size()) Put(file, chunk);
    Put(file, chunk.substr(0, count));
}

const std::string GoodLine = "#declare Good = color red 0.25 green 0.5 blue 0.75\r\n";

// Random bytes of every value, or all but the quote (which opens a string)
// and byte 26, with a colour line every 64 kB between them.
Writer RandomBytes(std::size_t size, bool withColours) {
    return [size, withColours](std::FILE* file) {
        std::mt19937 random(26);
        std::string chunk;
        for (std::size_t chunks = size >> 16; chunks > 0; --chunks) {
            chunk.clear();
            while (chunk.size() < (1 << 16)) {
                const char byte = static_cast<char>(random() & 0xFF);
                if (withColours && (byte == 26 || byte == '"')) continue;
                chunk += byte;
            }
            if (withColours) chunk += "\r\n" + GoodLine;
            Put(file, chunk);
        }
    };
}

Writer Lines(int count, const std::string& namePrefix) {
    return [count, namePrefix](std::FILE* file) {
        for (int n = 1; n <= count; ++n) {
            Put(file,
                "#declare " + namePrefix + std::to_string(n) + " = color red 0.25 green 0.5 blue 0.75\r\n");
        }
    };
}

struct HostileCase {
    const char* Label;
    Writer Write;
    int Colours;  // ColorCount after the load
    std::string MessageAfterLoad;
    std::vector<std::string> KeysBeforeRaise;
    float RedAfterRaise;  // after the last command, R
};

constexpr std::size_t MB = 1 << 20;

// AddressSanitizer puts red zones around every allocation and keeps shadow
// memory beside the heap: the same growth takes about 2.5 times the pages.
#if defined(__SANITIZE_ADDRESS__)
constexpr long MemoryAllowance = 3;
#else
constexpr long MemoryAllowance = 1;
#endif

std::vector<HostileCase> Cases() {
    return {
        {"random bytes", RandomBytes(4 * MB, false), 0, "", {}, 0.26f},
        // A "/*" among the random bytes hides the lines up to its "*/"; comments
        // nest, so a "/*" inside one needs a "*/" of its own.
        {"random bytes with colour lines between", RandomBytes(4 * MB, true), 6, "Good", {}, 0.26f},
        {"200 MB without a line end",
         [](std::FILE* file) {
             Put(file, "#declare Long = color red 0.25 green 0.5 blue 0.75 ");
             Repeat(file, 'x', 200 * MB);
         },
         1,
         "Long",
         {},
         0.26f},
        {"NULs", [](std::FILE* file) { Repeat(file, '\0', 8 * MB); }, 0, "", {}, 0.26f},
        {"byte 26s", [](std::FILE* file) { Repeat(file, 26, 8 * MB); }, 0, "", {}, 0.26f},
        {"blanks", [](std::FILE* file) { Repeat(file, ' ', 8 * MB); }, 0, "", {}, 0.26f},
        {"an unclosed quote before 20 MB of lines",
         [](std::FILE* file) {
             Put(file, "\"");
             Lines(400000, "Q")(file);
         },
         // The open string ends with its line: only Q1 is inside it.
         399999,
         "Q2",
         {},
         0.26f},
        {"100,000 colour lines", Lines(100000, "C"), 100000, "C1", {}, 0.26f},
        {"names of 100,000 characters", Lines(100, std::string(100000, 'N')), 100, "", {}, 0.26f},
        {"components out of every range",
         [](std::FILE* file) {
             Put(file,
                 "#declare Huge = color red 1E999 green -1E999 blue 1D99999999999\r\n"
                 "#declare NegZero = color red -0 green -0.0 blue -0E5\r\n"
                 "#declare Hex = color red &HFFFFFFFF green &O37777777777 blue &H\r\n"
                 "#declare Tiny = color red 1E-999 green 4.9E-324 blue .\r\n");
         },
         // Only NegZero has numbers that a colour can take.
         1,
         "3 colors could not be read.",
         {DownArrow},
         0.01f},
    };
}

ChildValues LoadAndRaise(const std::string& path, const HostileCase& c, const std::string& goodPath) {
    MachineSetup setup;
    setup.CommandTail = path;
    // A file without colours brings "Sorry", then a prompt for another file.
    const EditorRun loaded = RunEditor(setup);
    ChildValues values = StateValues(loaded, "load.");
    values["load.row12"] = MessageRowText();
    for (const std::string& key : c.KeysBeforeRaise) setup.Script.push_back(KeyStep(key));
    if (c.Colours == 0) {
        setup.Script.push_back(KeyStep("x"));
        for (const ScriptStep& step : TypeSteps(goodPath + "\r")) setup.Script.push_back(step);
    }
    setup.Script.push_back(KeyStep("R"));
    const EditorRun raised = RunEditor(setup);
    values.merge(StateValues(raised, "after."));
    return values;
}

TEST(HostileFiles, LoadWithoutHarmAndLeaveAUsableEditor) {
    ScratchDirectory scratch;
    scratch.Write("good.dat", GoodLine);
    for (const HostileCase& c : Cases()) {
        SCOPED_TRACE(c.Label);
        const std::string path = scratch.PathOf("hostile.dat");
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        c.Write(file);
        const long fileKb = std::ftell(file) / 1024;
        ASSERT_EQ(std::fclose(file), 0);

        const ChildReport report =
            RunInChild([&] { return LoadAndRaise(path, c, scratch.PathOf("good.dat")); }, 300);
        std::remove(path.c_str());
        ASSERT_TRUE(report.Exited) << "the child ended by signal " << report.Signal
                                   << (report.Signal == 14 ? " (alarm: it hung)" : "");
        const ChildValues& v = report.Values;
        EXPECT_EQ(v.at("load.outcome"), "waiting");
        EXPECT_EQ(v.at("load.ColorCount"), std::to_string(c.Colours));
        if (c.Colours == 0) {
            EXPECT_EQ(v.at("load.row12"), "Sorry: No colors found in file.");
        } else if (!c.MessageAfterLoad.empty()) {
            EXPECT_EQ(v.at("load.MessageText"), c.MessageAfterLoad);
        }
        EXPECT_EQ(v.at("load.valid"), "yes") << v.at("load.problem");
        EXPECT_EQ(v.at("after.outcome"), "waiting");
        EXPECT_EQ(v.at("after.valid"), "yes") << v.at("after.problem");
        EXPECT_EQ(v.at("after.MessageText"), "Increasing Red");
        EXPECT_EQ(v.at("after.Red"), FloatText(c.RedAfterRaise));

        // Linear in the file: the bytes are held once, and each colour kept
        // costs a few times its line (its row and its value for later lines).
        EXPECT_GE(report.PeakGrowthKb, 0);
        EXPECT_LE(report.PeakGrowthKb, MemoryAllowance * (10 * fileKb + 64 * 1024))
            << "file " << fileKb << " kB";
        std::cout << "[ figures  ] " << c.Label << ": file " << fileKb << " kB, peak growth "
                  << report.PeakGrowthKb << " kB\n";
    }
}

// The reader holds a bounded piece of the file at a time: a file of any
// size costs the memory of the colours it declares. A 30 GB sparse file
// (4 kB on disk) with one declaration in front, given on the command line
// and dropped on the window, beside the same declaration alone.
TEST(HostileFiles, ASparseFileCostsOnlyTheColoursItHolds) {
    ScratchDirectory scratch;
    scratch.Write("good.dat", GoodLine);
    scratch.Write("small.dat", GoodLine);
    scratch.Write("sparse.dat", GoodLine);
    const long long sparseSize = 30LL << 30;
    ASSERT_EQ(truncate(scratch.PathOf("sparse.dat").c_str(), sparseSize), 0);
    const struct {
        const char* Label;
        std::string File;
        bool Dropped;
    } cases[] = {
        {"the declaration alone, on the command line", "small.dat", false},
        {"30 GB sparse, on the command line", "sparse.dat", false},
        {"the declaration alone, dropped", "small.dat", true},
        {"30 GB sparse, dropped", "sparse.dat", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::string path = scratch.PathOf(c.File);
        const ChildReport report = RunInChild(
            [&] {
                MachineSetup setup;
                setup.CommandTail = c.Dropped ? scratch.PathOf("good.dat") : path;
                if (c.Dropped) setup.Script.push_back(DropStep(path));
                setup.Script.push_back(KeyStep("R"));
                return StateValues(RunEditor(setup), "");
            },
            300);
        ASSERT_TRUE(report.Exited) << "the child ended by signal " << report.Signal;
        const ChildValues& v = report.Values;
        EXPECT_EQ(v.at("outcome"), "waiting");
        EXPECT_EQ(v.at("ColorCount"), "1");
        EXPECT_EQ(v.at("MessageText"), "Increasing Red");
        EXPECT_EQ(v.at("valid"), "yes") << v.at("problem");
        EXPECT_GE(report.PeakGrowthKb, 0);
        EXPECT_LE(report.PeakGrowthKb, MemoryAllowance * 64 * 1024);
        std::cout << "[ figures  ] " << c.Label << ": peak growth " << report.PeakGrowthKb << " kB\n";
    }
}

// 3,000,000 colours (175 MB, more than 100 MB in the table) with room for
// 24 MB more (3 times that under AddressSanitizer): the load runs out of memory, says
// so, and the editor goes on with what it had (at start-up: it asks for
// another file).
TEST(HostileFiles, WhenMemoryRunsOutTheLoadFailsAndTheLoadedFileStays) {
    ScratchDirectory scratch;
    scratch.Write("good.dat", GoodLine);
    const std::string many = scratch.PathOf("many.dat");
    std::FILE* file = std::fopen(many.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    Lines(3000000, "Many")(file);
    ASSERT_EQ(std::fclose(file), 0);
    const std::string good = scratch.PathOf("good.dat");
    const struct {
        const char* Label;
        std::string CommandTail;
        std::vector<ScriptStep> Script;
        std::vector<ScriptStep> Then;  // the editor goes on
        std::string Shown;             // ... and shows this
    } cases[] = {
        {"dropped", good, {DropStep(many)}, {KeyStep("R")}, "Increasing Red"},
        {"Files, Input",
         good,
         Steps(KeyStep("F"), KeyStep("I"), TypeSteps(many + "\r")),
         {KeyStep("R")},
         "Increasing Red"},
        // A key, as after "Sorry", then the name of another file.
        {"at start-up", many, {}, {KeyStep("x")}, "Input file:_"},
    };
    // Each run in a child of its own with that room, as a session would be.
    auto inRoom = [](const std::function<ChildValues()>& body) {
        return RunInChild(
            [&] {
                // `ulimit -m`: the memory this process may take.
                const rlim_t limit = rlim_t(StatusKb("VmRSS") + MemoryAllowance * 24 * 1024) * 1024;
                const rlimit room{limit, limit};
                setrlimit(RLIMIT_RSS, &room);
                return body();
            },
            300);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        MachineSetup setup;
        setup.CommandTail = c.CommandTail;
        setup.Script = c.Script;
        ChildReport report = inRoom([&] {
            const EditorRun loaded = RunEditor(setup);
            ChildValues values = StateValues(loaded, "load.");
            values["load.row12"] = MessageRowText();
            values["load.InputFileName"] = loaded.State->InputFileName;
            values["load.First"] =
                RowCount(loaded.State->Table) > 0 ? TableRow(loaded.State->Table, 1).Name : "";
            return values;
        });
        ASSERT_TRUE(report.Exited) << "the child ended by signal " << report.Signal;
        setup.Script.insert(setup.Script.end(), c.Then.begin(), c.Then.end());
        const ChildReport after = inRoom([&] {
            ChildValues values = StateValues(RunEditor(setup), "after.");
            values["after.row12"] = MessageRowText();
            return values;
        });
        ASSERT_TRUE(after.Exited) << "the child ended by signal " << after.Signal;
        report.Values.merge(ChildValues(after.Values));
        const ChildValues& v = report.Values;
        EXPECT_EQ(v.at("load.row12"), "Not enough memory for that file.");
        if (c.CommandTail != many) {
            EXPECT_EQ(v.at("load.MessageText"), "Not enough memory for that file.");
            EXPECT_EQ(v.at("load.InputFileName"), good);
            EXPECT_EQ(v.at("load.ColorCount"), "1");
            EXPECT_EQ(v.at("load.First"), "Good");
        }
        EXPECT_EQ(v.at("load.valid"), "yes") << v.at("load.problem");
        EXPECT_EQ(v.at("after.outcome"), "waiting");
        EXPECT_EQ(v.at("after.row12"), c.Shown);
        EXPECT_EQ(v.at("after.ColorCount"), c.CommandTail == many ? "0" : "1");
    }
}

}  // namespace
