// The in-memory machine: the platform for tests and for the screenshot tool.
// The program runs on scripted keys, mouse states and Caps Lock changes; the
// screen, palette, tones and text screen can be inspected afterwards.
//
// A script step is delivered only when the program waits: at the second poll
// in a row (ReadKey or ReadMouse) that finds nothing pending. So keys typed
// while a command runs can be modelled (several keys in one step), and a run
// whose script is used up ends at the program's next wait; no test can hang.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/screen_services.h"

struct ScriptStep {
    enum class Kind { Keys, Mouse, Caps, Close, Drop };
    Kind What = Kind::Keys;
    std::vector<std::string> Keys;  // key texts, all put into the buffer at once
    int Buttons = 0;                // Mouse: mask reported ...
    int Horizontal = 0;             // ... at driver position (0..639, 0..199)
    int Vertical = 0;
    int Reads = 1;         // ... for this many mouse reads, then 0
    bool CapsOn = false;   // Caps
    std::string FileName;  // Drop: the file dropped on the window
};

// Builders.
ScriptStep KeyStep(const std::string& key);
ScriptStep KeysStep(const std::vector<std::string>& keysAtOnce);
// One step per character (a UTF-8 sequence is one character), Enter as "\r".
std::vector<ScriptStep> TypeSteps(const std::string& text);
// A left click at screen pixel (x, y): driver position (2x, y), one read.
ScriptStep ClickStep(int x, int y);
ScriptStep DriverClickStep(int horizontal, int vertical, int buttons = 1);
ScriptStep HoldStep(int buttons, int horizontal, int vertical, int reads);
ScriptStep CapsStep(bool on);
// The window's close button (or SIGTERM): ends through the exit box. Next in
// the script it is also taken during a pause (PauseFor), which otherwise
// takes no step.
ScriptStep CloseStep();
// A file dropped on the window.
ScriptStep DropStep(const std::string& fileName);

struct MachineSetup {
    std::string CommandTail;
    StartOptions Options;  // what GivenOptions returns
    std::map<std::string, std::string> Environment;
    std::vector<ScriptStep> Script;
    bool HasMouse = true;
    bool CapsOn = false;
    // Called at every wait, before the next step is handed over (or the run
    // ends for want of one): where a test looks at the state between steps.
    std::function<void()> AtEveryWait;
    std::string Clipboard;  // what the desktop's clipboard holds at the start
};

struct MachineOutcome {
    bool Ended = false;         // the program called EndProgram ...
    int ExitStatus = 0;         // ... with this status
    bool ScriptRanOut = false;  // or it waited with no step left
    bool Runaway = false;       // or it polled without end (held button)
};

struct ToneRecord {
    int Hertz;
    double Ticks;
};

// Starts a fresh machine (power on: text mode off, VGA palette, empty screen)
// and runs the body until it returns, the program ends or the script runs out.
MachineOutcome RunOnMachine(const MachineSetup& setup, const std::function<void()>& body);
// Fresh machine without running anything, for tests that call procedures
// directly.
void ResetMachine(const MachineSetup& setup);

const std::vector<ToneRecord>& ToneLog();
// The window's title and the clipboard as the editor left them.
std::string ShownWindowTitle();
std::string ClipboardText();
int PointerCounter();
int MouseResets();
// Text screen row (1 to 25) as UTF-8, trailing blanks removed.
std::string TextScreenLine(int row);
// The screen through the palette, as an RGB PNG (scale 1 or more).
bool WriteScreenPng(const std::string& path, int scale = 1);
// Each screen pixel as a block of xScale by yScale (5 by 6 gives 4:3).
bool WriteScreenPngBlocks(const std::string& path, int xScale, int yScale);
