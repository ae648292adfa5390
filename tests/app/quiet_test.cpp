// A quiet room: the quiet start plays no tone at all, and M switches the
// sounds off and on in a running session.
#include <gtest/gtest.h>

#include "tests/app/session.h"
#include "tests/support/keys.h"

namespace {

// Every sound the editor makes: a refused key (buzz), a refused key in the
// line entry (beep) and a save (chirp).
Script EverySound() {
    return Steps(KeyStep("x"), KeyStep("S"), KeyStep(F1), TypeSteps("Dawn\r"), TypeSteps("quiet\r"));
}

TEST(Quiet, TheQuietStartPlaysNoToneAtAll) {
    Session session(ThreeColors());
    session.Setup.Options.Quiet = true;
    const EditorRun run = session.Run(EverySound());
    ASSERT_TRUE(run.Outcome.ScriptRanOut);
    EXPECT_TRUE(ToneLog().empty()) << ToneText();
    EXPECT_NE(session.FileBytes().find("#declare Dawn"), std::string::npos) << "the save itself is done";
}

TEST(Quiet, TheSoundKeySwitchesAndTheMessageLineSaysSo) {
    struct Case {
        const char* Name;
        bool QuietStart;
        Script Keys;
        const char* Message;
        bool Sounding;  // at the end
    };
    const Case cases[] = {
        {"M in a sounding run", false, Steps(KeyStep("M")), "Sounds off", false},
        {"m in a quiet run", true, Steps(KeyStep("m")), "Sounds on", true},
        {"twice", false, Steps(KeyStep("m"), KeyStep("M")), "Sounds on", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Session session(ThreeColors());
        session.Setup.Options.Quiet = c.QuietStart;
        const EditorRun run = session.Run(c.Keys);
        EXPECT_EQ(run.State->MessageText, c.Message);
        EXPECT_EQ(ScreenText(12, 16, static_cast<int>(std::string(c.Message).size())), c.Message);

        session.Run(Steps(c.Keys, EverySound()));
        if (c.Sounding) {
            EXPECT_EQ(TimesPlayed(Sound::Buzz), 1) << ToneText();
            EXPECT_EQ(TimesPlayed(Sound::Chirp), 1) << ToneText();
        } else {
            EXPECT_TRUE(ToneLog().empty()) << ToneText();
        }
    }
}

}  // namespace
