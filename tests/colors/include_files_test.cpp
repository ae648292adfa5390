// Files a colour file includes, found and read as the ray tracer finds them:
// beside the file that includes them, then in the library folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/load_color_file.h"
#include "colors/color_file_reader.h"
#include "colors/include_files.h"
#include "platform/memory/memory_machine.h"
#include "tests/app/session.h"
#include "tests/support/editor_run.h"
#include "tests/support/scratch_directory.h"

namespace {

// Writes small sets of colour files into a scratch folder, loads main.dat and compares the listed
// rows and the message with what is expected. A table of cases drives the loader directly through
// an editor state and covers search order, nesting, cycles, the depth limit, macros and guards.
// The list of library folders has a test of its own, and the last test runs the whole editor
// twice, with and without the environment variable, to see the note reach the screen. Rows come
// from main.dat alone: what an included file declares gives values to main.dat's colours but is
// not listed.
struct IncludeCase {
    const char* Label;
    // Files by their path in the scratch folder; "main.dat" is loaded.
    std::map<std::string, std::string> Files;
    // Library folders, in the scratch folder (or from / on).
    std::vector<std::string> Libraries;
    // What the load lists: "name red green blue".
    std::vector<std::string> Rows;
    // Compared whole with the message after the load. When several files are missing it names the
    // first of them, and the count covers the declarations that any of them left without a value.
    std::string Note;
};

// Rows count from 1. The parts are taken as texts, so a computed colour is checked as it is
// written out: X = A + B must read 0.75 0.25 0.25.
std::vector<std::string> Listed(const EditorState& state) {
    std::vector<std::string> rows;
    for (int row = 1; row <= ColorCount(state); ++row) {
        const ColorRecord record = TableRow(state.Table, row);
        rows.push_back(record.Name + " " + record.RedText + " " + record.GreenText + " " + record.BlueText);
    }
    return rows;
}

// main.dat includes a.inc, a.inc includes b.inc, ... one more than allowed.
std::map<std::string, std::string> ChainOfIncludes(int files) {
    // After stands below the include line, so its row shows that main.dat is still read to its end
    // when the chain breaks off further down.
    std::map<std::string, std::string> chain{{"main.dat", "#include \"f1.inc\"\n#declare After = rgb 1;\n"}};
    // The last file includes one that is not in the map. With 31 files f31.inc asks for f32.inc,
    // which is still within the depth and so is reported as not found; with 33 files f33.inc does
    // exist, but is refused for its depth.
    for (int n = 1; n <= files; ++n) {
        chain["f" + std::to_string(n) + ".inc"] = "#include \"f" + std::to_string(n + 1) + ".inc\"\n";
    }
    return chain;
}

const std::string Colors = "#declare Gray50 = rgb 0.5;\n#declare Tan = rgb <0.86, 0.58, 0.44>;\n";

// In the nested case both folders hold a b.inc. The one beside sub/a.inc gives X = 0.25 + <0.5, 0,
// 0> = 0.75 0.25 0.25; the one beside main.dat would give 0.25 in every part.
TEST(Includes, AreFoundAsTheRayTracerFindsThem) {
    // The count of 8 unread follows names through other declarations: LightStart, R2ColStart,
    // AAStart, AAEnd, Half and Tint use colors.inc themselves, while AAColor and Sum need it only
    // through those. AAPct uses no name from the file and is not counted, and Own is listed as
    // usual.
    const IncludeCase cases[] = {
        {"beside the file",
         {{"main.dat", "#include \"colors.inc\"\n#declare LightStart = Gray50;\n"}, {"colors.inc", Colors}},
         {},
         {"LightStart 0.5 0.5 0.5"},
         ""},
        {"in a library folder",
         {{"main.dat", "#include \"colors.inc\"\n#declare R2ColStart = Tan;\n"}, {"lib/colors.inc", Colors}},
         {"lib"},
         {"R2ColStart 0.86 0.58 0.44"},
         ""},
        {"the including file's folder first",
         {{"main.dat", "#include \"c.inc\"\n#declare X = C;\n"},
          {"c.inc", "#declare C = rgb 0.1;\n"},
          {"lib/c.inc", "#declare C = rgb 0.9;\n"}},
         {"lib"},
         {"X 0.1 0.1 0.1"},
         ""},
        {"the library folders in their order",
         {{"main.dat", "#include \"c.inc\"\n#declare X = C;\n"},
          {"second/c.inc", "#declare C = rgb 0.2;\n"},
          {"third/c.inc", "#declare C = rgb 0.3;\n"}},
         {"first", "second", "third"},
         {"X 0.2 0.2 0.2"},
         ""},
        {"nested, each beside the file that includes it",
         {{"main.dat", "#include \"sub/a.inc\"\n#declare X = A + B;\n"},
          {"sub/a.inc", "#include \"b.inc\"\n#declare A = rgb 0.25;\n"},
          {"sub/b.inc", "#declare B = rgb <0.5, 0, 0>;\n"},
          {"b.inc", "#declare B = rgb 0;\n"}},
         {},
         {"X 0.75 0.25 0.25"},
         ""},
        {"a name from / on",
         {{"main.dat", "#include \"@/colors.inc\"\n#declare X = Gray50;\n"}, {"elsewhere/colors.inc", Colors}},
         {},
         {"X 0.5 0.5 0.5"},
         ""},
        {"missing, with all that needed it counted",
         {{"main.dat",
           "#include \"colors.inc\"\n"
           "#declare LightStart = Gray50;\n#declare R2ColStart = Tan;\n"
           "#declare AAStart = color Red;\n#declare AAEnd = Blue * 0.5;\n"
           "#declare AAPct = min(max(clock, 0), 1);\n"
           "#declare AAColor = AAStart + AAPct * (AAEnd - AAStart);\n"
           "#declare Half = Gray50 / 2;\n#declare Tint = rgb <Red.red, 0, 0>;\n"
           "#declare Sum = LightStart + Half;\n#declare Own = rgb 0.5;\n"}},
         {},
         {"Own 0.5 0.5 0.5"},
         "colors.inc not found: 8 unread"},
        {"missing, nothing needed it", {{"main.dat", "#include \"colors.inc\"\n#declare Own = rgb 1;\n"}}, {},
         {"Own 1 1 1"}, "colors.inc not found"},
        {"missing, its long name cut at the front",
         {{"main.dat", "#include \"a/very/long/folder/name/colors.inc\"\n#declare X = Gray50;\n"}},
         {},
         {},
         ".../colors.inc not found: 1 unread"},
        {"two missing: the first is named",
         {{"main.dat", "#include \"one.inc\"\n#include \"two.inc\"\n#declare X = One;\n#declare Y = Two;\n"}},
         {},
         {},
         "one.inc not found: 2 unread"},
        {"one that cannot be read",
         {{"main.dat", "#include \"/proc/self/mem\"\n#declare X = rgb 1;\n"}},
         {},
         {"X 1 1 1"},
         "/proc/self/mem unreadable"},
        {"a cycle",
         {{"main.dat", "#include \"a.inc\"\n#declare X = A;\n"},
          {"a.inc", "#declare A = rgb 0.5;\n#include \"main.dat\"\n"}},
         {},
         {"X 0.5 0.5 0.5"},
         "main.dat includes itself"},
        {"a file that includes itself",
         {{"main.dat", "#include \"a.inc\"\n#declare X = A;\n"},
          {"a.inc", "#include \"a.inc\"\n#declare A = rgb 0.5;\n"}},
         {},
         {"X 0.5 0.5 0.5"},
         "a.inc includes itself"},
        {"too deep", ChainOfIncludes(IncludeDepthLimit + 1), {}, {"After 1 1 1"}, "f33.inc nests too deep"},
        {"as deep as allowed", ChainOfIncludes(IncludeDepthLimit - 1), {}, {"After 1 1 1"}, "f32.inc not found"},
        {"a #local of an include stays in it",
         {{"main.dat", "#include \"a.inc\"\n#declare X = L;\n#declare Y = G;\n"},
          {"a.inc", "#local L = rgb 0.5;\n#declare G = L * 2;\n"}},
         {},
         {"Y 1 1 1"},
         ""},
        {"inside a macro, not read",
         {{"main.dat", "#macro M()\n#include \"missing.inc\"\n#end\n#declare X = rgb 1;\n"}},
         {},
         {"X 1 1 1"},
         ""},
        {"the standard guard",
         {{"main.dat", "#ifndef (Colors_Inc_Temp)\n#include \"colors.inc\"\n#end\n#declare X = Tan;\n"},
          {"colors.inc",
           "#ifndef (Colors_Inc_Temp)\n#declare Colors_Inc_Temp = version;\n#version 3.5;\n" + Colors +
               "#version Colors_Inc_Temp;\n#end\n"}},
         {},
         {"X 0.86 0.58 0.44"},
         ""},
    };
    for (const IncludeCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // A new folder for each case, so that a c.inc or colors.inc written for one case cannot be
        // found by the next.
        ScratchDirectory scratch;
        for (const auto& [name, bytes] : c.Files) {
            // Names such as sub/b.inc need their folder first. A library folder that holds no
            // file, like "first", is not created, so the search also has to pass over a folder
            // that does not exist.
            std::filesystem::create_directories(std::filesystem::path(scratch.PathOf(name)).parent_path());
            std::string contents = bytes;
            // Puts a path from / on in place of '@', which can be known only once the scratch
            // folder exists. Each pass searches from the start again, so the loop ends only if the
            // inserted path holds no '@' itself.
            for (std::size_t at; (at = contents.find('@')) != std::string::npos;) {
                contents.replace(at, 1, scratch.PathOf("elsewhere"));
            }
            scratch.Write(name, contents);
        }
        auto state = NewEditorState();
        state->InputFileName = scratch.PathOf("main.dat");
        for (const std::string& folder : c.Libraries) state->LibraryFolders.push_back(scratch.PathOf(folder));
        // A missing, unreadable or circular include is no failure of the load: the outcome is
        // Loaded even where no row is left to list.
        ASSERT_EQ(LoadColorFile(*state), LoadOutcome::Loaded);
        EXPECT_EQ(Listed(*state), c.Rows);
        EXPECT_EQ(state->MessageText, c.Note);
        // The longest note a case may give is 34 characters, and ".../colors.inc not found: 1
        // unread" fills them exactly. The uncut name takes up 34 by itself, which is why its front
        // is dropped.
        EXPECT_LE(state->MessageText.size(), 34u);
    }
}

TEST(Includes, LibraryFoldersComeFromTheOptionsThenTheEnvironment) {
    // Empty entries are dropped from both sources: the options give a and b, and "c::d:" splits at
    // its colons into c and d.
    EXPECT_EQ(LibraryFolders({"a", "", "b"}, "c::d:"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(LibraryFolders({}, ""), std::vector<std::string>{});
}

// The editor takes the folders from -L and from HLV_LIBRARY, and the load
// says on row 12 which include it could not find.
TEST(Includes, TheEditorLooksWhereItIsToldAndSaysWhatItMissed) {
    ScratchDirectory scratch;
    std::filesystem::create_directories(scratch.PathOf("given"));
    std::filesystem::create_directories(scratch.PathOf("environment"));
    scratch.Write("main.dat", "#include \"a.inc\"\n#include \"b.inc\"\n#declare X = A + B;\n#declare Own = rgb 1;\n");
    scratch.Write("given/a.inc", "#declare A = rgb <0.5, 0, 0>;\n");
    scratch.Write("environment/b.inc", "#declare B = rgb <0, 0.5, 0>;\n");
    MachineSetup setup;
    setup.CommandTail = scratch.PathOf("main.dat");
    setup.Options.LibraryFolders = {scratch.PathOf("given")};
    // The first of the two folders does not exist, so b.inc is found only if the search goes on to
    // the second.
    setup.Environment["HLV_LIBRARY"] = scratch.PathOf("nowhere") + ":" + scratch.PathOf("environment");
    const EditorRun found = RunEditor(setup);
    ASSERT_EQ(ColorCount(*found.State), 2);
    EXPECT_EQ(TableRow(found.State->Table, 1).Name, "X");
    // A is <0.5, 0, 0> and B is <0, 0.5, 0>, so the green part can only come from the
    // environment's folder.
    EXPECT_EQ(TableRow(found.State->Table, 1).GreenText, "0.5");
    EXPECT_EQ(found.State->MessageText, "X");

    // Nothing else in the setup changes: a.inc is still found through the option, X is lost for
    // want of B, and Own remains as the one row.
    setup.Environment.erase("HLV_LIBRARY");
    const EditorRun missed = RunEditor(setup);
    ASSERT_EQ(ColorCount(*missed.State), 1);
    EXPECT_EQ(missed.State->MessageText, "b.inc not found: 1 unread");
    EXPECT_EQ(ScreenText(12, 1, 40).find("b.inc not found: 1 unread") != std::string::npos, true)
        << ScreenText(12, 1, 40);
}

}  // namespace
