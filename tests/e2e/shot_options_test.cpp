// The screenshot tool's options for comparing and for the pictures of the
// documentation.
#include <gtest/gtest.h>

#include "tools/qen_shot/shot_script.h"

namespace {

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

TEST(ShotOptionsTest, BadCombinationsAreNamed) {
    const std::vector<std::vector<std::string>> cases = {
        {"--aspect", "--scale", "2", "out.png"},
        {"--levels"},
        {"--text"},
        {"--aspect"},
    };
    for (const auto& arguments : cases) {
        ShotRequest request;
        EXPECT_NE(ParseShotArguments(arguments, request), "") << testing::PrintToString(arguments);
    }
}

}  // namespace
