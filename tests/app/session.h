// Helpers for driving the whole editor like a user: a colour file in a
// scratch directory, scripts built from pieces, what the screen shows and
// which sounds played.
#pragma once

#include <string>
#include <vector>

#include "platform/memory/memory_machine.h"
#include "platform/video_memory.h"
#include "tests/support/editor_run.h"
#include "tests/support/scratch_directory.h"

using Script = std::vector<ScriptStep>;

inline void AddSteps(Script& script, const ScriptStep& step) { script.push_back(step); }
inline void AddSteps(Script& script, const Script& steps) {
    script.insert(script.end(), steps.begin(), steps.end());
}

// Steps(KeyStep("R"), TypeSteps("Gold\r"), ...): one script from pieces.
template <class... Pieces>
Script Steps(const Pieces&... pieces) {
    Script script;
    (AddSteps(script, pieces), ...);
    return script;
}

// One declaration line as the ray tracer writes it, with CR LF.
std::string Declaration(const std::string& name, const std::string& red, const std::string& green,
                        const std::string& blue);

// A colour file in a scratch directory, given to the editor on its command line.
struct Session {
    explicit Session(const std::string& fileBytes, const std::string& fileName = "colors.dat");

    EditorRun Run(const Script& script) const;
    std::string FileBytes() const { return Directory.Read(FileName); }

    ScratchDirectory Directory;
    std::string FileName;
    MachineSetup Setup;
};

// Three colours: Gold, Goldenrod, Sky.
std::string ThreeColors();

// The text on the graphics screen at a row, from a column on, for a number of
// cells, read back from the pixels through the font: cells whose pixels are
// the colour show their glyph, anything else reads as '?'.
std::string ScreenText(int row, int column, int length, int colour = 8);

// What row 12 shows where the MessageLine centres a text as long as this
// one (of one-byte characters).
std::string MessageShown(const std::string& text);

enum class Sound { Chirp, Buzz };
// How many times the sound's tones stand in the log, one after another.
int TimesPlayed(Sound sound);
// Every tone played, as "hertz/ticks" pieces, for messages.
std::string ToneText();
