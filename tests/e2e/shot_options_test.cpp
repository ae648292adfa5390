// The screenshot tool's options for comparing and for the pictures of the
// documentation.
#include <gtest/gtest.h>

#include "tools/qen_shot/shot_script.h"

namespace {

// ParseShotArguments returns an empty string on success and an error text otherwise. The words
// after the output path form the script: "key" and "R" together make one step.
TEST(ShotOptionsTest, LevelsTextAndAspectAreTaken) {
    ShotRequest request;
    ASSERT_EQ(ParseShotArguments({"--aspect", "--levels", "a.ppm", "--text", "a.txt", "out.png", "key", "R"},
                                 request),
              "");
    EXPECT_TRUE(request.Aspect);
    EXPECT_EQ(request.LevelsPath, "a.ppm");
    EXPECT_EQ(request.TextPath, "a.txt");
    EXPECT_EQ(request.OutputPath, "out.png");
    EXPECT_EQ(request.Setup.Script.size(), 1u);
}

// An option's value may follow "=" or be the next argument. Without the option Look stays empty,
// which differs from choosing either look.
TEST(ShotOptionsTest, LookIsTakenAsTheEditorTakesIt) {
    const std::pair<std::vector<std::string>, std::optional<ColorLook>> cases[] = {
        {{"out.png"}, std::nullopt},
        {{"--look=written", "out.png"}, ColorLook::Written},
        {{"--look", "rendered", "out.png"}, ColorLook::Rendered},
    };
    for (const auto& [arguments, look] : cases) {
        ShotRequest request;
        ASSERT_EQ(ParseShotArguments(arguments, request), "") << testing::PrintToString(arguments);
        EXPECT_EQ(request.Setup.Options.Look, look) << testing::PrintToString(arguments);
    }
}

TEST(ShotOptionsTest, LibraryFoldersAreTakenInOrder) {
    ShotRequest request;
    // Both spellings add to one list. The environment value keeps its colon: "a:b" is stored
    // whole.
    ASSERT_EQ(ParseShotArguments({"--library=inc", "--library", "lib", "--env", "HLV_LIBRARY=a:b", "out.png"},
                                 request),
              "");
    EXPECT_EQ(request.Setup.Options.LibraryFolders, (std::vector<std::string>{"inc", "lib"}));
    EXPECT_EQ(request.Setup.Environment.at("HLV_LIBRARY"), "a:b");
}

// Covers options that exclude each other, missing or empty values, an unknown look and a missing
// output path. Only the presence of an error text is checked, not its wording.
TEST(ShotOptionsTest, BadCombinationsAreNamed) {
    const std::vector<std::vector<std::string>> cases = {
        {"--aspect", "--scale", "2", "out.png"},
        {"--levels"},
        {"--text"},
        {"--aspect"},
        {"--look=sRGB", "out.png"},
        {"--look"},
        {"--library=", "out.png"},
        {"--library"},
    };
    for (const auto& arguments : cases) {
        // A new request for each case keeps fields set by one failed parse out of the next.
        ShotRequest request;
        EXPECT_NE(ParseShotArguments(arguments, request), "") << testing::PrintToString(arguments);
    }
}

}  // namespace
