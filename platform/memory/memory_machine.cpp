// The in-memory machine: the rest of screen_services.h on scripted input, and
// what tests inspect afterwards.
#include "platform/memory/memory_machine.h"

#include <png.h>
#include <time.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/screen_services.h"
#include "platform/sounds.h"
#include "platform/utf8_text.h"
#include "platform/video_memory.h"
#include "platform/wait_watch.h"

namespace {

// Counted in whole key texts, not bytes; PutKeys drops the keys that find the buffer full.
constexpr std::size_t KeyboardBufferSize = 15;
// ReadKey and ReadMouse share this count over the whole run; only the poll after the 20,000,000th
// ends it.
constexpr long long PollLimit = 20'000'000;

// Thrown only by the machine and caught only by RunOnMachine.
struct RunEnds {
    MachineOutcome Outcome;
};

// The state behind all the services below. StartMachine replaces it as a whole, and it outlives
// the run, so tests can still read tones, title and clipboard afterwards.
struct Machine {
    MachineSetup Setup;
    std::size_t NextStep = 0;
    std::deque<std::string> Keys;
    bool CapsOn = false;
    int MouseButtons = 0;
    // How many more ReadMouse calls report MouseButtons; at 0 a reading has no buttons but still
    // gives the position.
    int MouseReadsLeft = 0;
    int MouseHorizontal = 0;
    int MouseVertical = 0;
    int Pointer = -1;
    int Resets = 0;
    int EmptyPollsInARow = 0;
    long long Polls = 0;
    WaitWatch Wait;
    std::vector<ToneRecord> Tones;
    std::string Title;
    std::string Clipboard;
    std::string DroppedFile;
};

Machine State;

// The exception unwinds through the program under test, so its destructors run; a catch-all
// handler there would keep the ending from RunOnMachine.
[[noreturn]] void EndRun(const MachineOutcome& outcome) { throw RunEnds{outcome}; }

void PutKeys(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        if (State.Keys.size() < KeyboardBufferSize) State.Keys.push_back(key);
    }
}

void Deliver(const ScriptStep& step) {
    switch (step.What) {
        case ScriptStep::Kind::Keys: PutKeys(step.Keys); break;
        case ScriptStep::Kind::Mouse:
            // Without a mouse the step is lost, as the hand on a missing mouse is.
            State.MouseButtons = step.Buttons;
            State.MouseReadsLeft = State.Setup.HasMouse ? std::max(step.Reads, 0) : 0;
            State.MouseHorizontal = std::clamp(step.Horizontal, 0, 639);
            State.MouseVertical = std::clamp(step.Vertical, 0, 199);
            break;
        case ScriptStep::Kind::Caps: State.CapsOn = step.CapsOn; break;
        // No break stands here: the case relies on EndOnCloseRequest not returning, as a return
        // would run on into Drop.
        case ScriptStep::Kind::Close: EndOnCloseRequest();
        case ScriptStep::Kind::Drop: State.DroppedFile = step.FileName; break;
    }
}

// A poll that finds its own channel empty counts towards the program waiting;
// the second such poll in a row hands over the next step, which later polls
// then see.
void NothingPending() {
    // A loop that asks ReadKey and then ReadMouse has found both empty before the script moves on.
    // A poll that finds something sets the count back to 0.
    if (++State.EmptyPollsInARow < 2) return;
    State.EmptyPollsInARow = 0;
    // Called before the check for the script's end, so it also runs at the wait where the script
    // has run out.
    if (State.Setup.AtEveryWait) State.Setup.AtEveryWait();
    if (State.NextStep >= State.Setup.Script.size()) {
        MachineOutcome outcome;
        outcome.ScriptRanOut = true;
        EndRun(outcome);
    }
    // NextStep has moved on before Deliver runs, so a step that ends the run counts as used.
    Deliver(State.Setup.Script[State.NextStep++]);
}

void CountPoll() {
    if (++State.Polls <= PollLimit) return;
    MachineOutcome outcome;
    outcome.Runaway = true;
    EndRun(outcome);
}

// The setup is copied, so the caller's need not outlive this call. State is replaced first, before
// the calls that set sound and screen.
void StartMachine(const MachineSetup& setup) {
    State = Machine{};
    State.Setup = setup;
    State.CapsOn = setup.CapsOn;
    State.Clipboard = setup.Clipboard;
    SetSoundsOn(true);
    // Power on: the text screen empty, then the graphics screen as at boot.
    SetTextMode();
    SetGraphicsMode();
}

// Gives the pixels row by row from the top, width * height of them, in the size of whichever mode
// is on.
std::vector<std::uint32_t> ScreenRgb(int& width, int& height) {
    if (Video().TextMode) {
        width = TextScreenPixelWidth;
        height = TextScreenPixelHeight;
        std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width * height));
        TextScreenToRgb(Video(), rgb.data());
        return rgb;
    }
    width = ScreenWidth;
    height = ScreenHeight;
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width * height));
    VideoToRgb(Video(), rgb.data());
    return rgb;
}

// Closes the file on an early way out; WriteScreenPngBlocks closes it itself to see the result.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Each screen pixel becomes a block of xScale by yScale. A width of 320 at xScale 2 gives lines of
// 640 pixels, or 1920 bytes.
bool WritePng(std::FILE* file, const std::vector<std::uint32_t>& rgb, int width, int height, int xScale,
              int yScale) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const std::size_t outWidth = static_cast<std::size_t>(width) * static_cast<std::size_t>(xScale);
    std::vector<png_byte> line(outWidth * 3);
    // libpng reports its errors by longjmp back to here; everything with a
    // destructor was made before this point.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(outWidth), static_cast<png_uint_32>(height * yScale), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < outWidth; ++x) {
            // The division repeats a pixel across its block: at xScale 3, x 0 to 2 read pixel 0
            // and x 3 reads pixel 1.
            const std::uint32_t pixel =
                rgb[static_cast<std::size_t>(y * width) + x / static_cast<std::size_t>(xScale)];
            // The casts keep the low eight bits: 0xAA5500 gives the bytes AA, 55 and 00.
            line[x * 3] = static_cast<png_byte>(pixel >> 16);
            line[x * 3 + 1] = static_cast<png_byte>(pixel >> 8);
            line[x * 3 + 2] = static_cast<png_byte>(pixel);
        }
        // Must write as many rows as the header announced, height * yScale.
        for (int copy = 0; copy < yScale; ++copy) png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// ---- Script builders --------------------------------------------------------

ScriptStep KeyStep(const std::string& key) { return KeysStep({key}); }

ScriptStep KeysStep(const std::vector<std::string>& keysAtOnce) {
    ScriptStep step;
    step.What = ScriptStep::Kind::Keys;
    step.Keys = keysAtOnce;
    return step;
}

// One step for each character, so each waits for the program to ask again and a long text cannot
// overfill the keyboard buffer, as one KeysStep could.
std::vector<ScriptStep> TypeSteps(const std::string& text) {
    std::vector<ScriptStep> steps;
    std::size_t at = 0;
    while (at < text.size()) {
        // At least one byte, or a length of 0 would keep the loop from advancing.
        const std::size_t length =
            std::max<std::size_t>(Utf8SequenceLength(std::string_view(text).substr(at)), 1);
        steps.push_back(KeyStep(text.substr(at, length)));
        at += length;
    }
    return steps;
}

ScriptStep ClickStep(int x, int y) {
    // Deliver's horizontal range is 0 to 639, two units to a pixel: x 100 becomes 200. An x whose
    // double might overflow an int becomes 0.
    const int horizontal = x < INT_MAX / 2 && x > INT_MIN / 2 ? 2 * x : 0;
    return DriverClickStep(horizontal, y);
}

// One read only: the next ReadMouse finds the button up again.
ScriptStep DriverClickStep(int horizontal, int vertical, int buttons) {
    return HoldStep(buttons, horizontal, vertical, 1);
}

// Values are stored as given; Deliver clamps the position and takes negative reads as none.
ScriptStep HoldStep(int buttons, int horizontal, int vertical, int reads) {
    ScriptStep step;
    step.What = ScriptStep::Kind::Mouse;
    step.Buttons = buttons;
    step.Horizontal = horizontal;
    step.Vertical = vertical;
    step.Reads = reads;
    return step;
}

ScriptStep CapsStep(bool on) {
    ScriptStep step;
    step.What = ScriptStep::Kind::Caps;
    step.CapsOn = on;
    return step;
}

ScriptStep CloseStep() {
    ScriptStep step;
    step.What = ScriptStep::Kind::Close;
    return step;
}

ScriptStep DropStep(const std::string& fileName) {
    ScriptStep step;
    step.What = ScriptStep::Kind::Drop;
    step.FileName = fileName;
    return step;
}

// ---- Running ------------------------------------------------------------------

MachineOutcome RunOnMachine(const MachineSetup& setup, const std::function<void()>& body) {
    // A body that returns by itself leaves the outcome as constructed. Exceptions other than
    // RunEnds pass on to the caller.
    StartMachine(setup);
    MachineOutcome outcome;
    try {
        body();
    } catch (const RunEnds& ending) {
        outcome = ending.Outcome;
    }
    return outcome;
}

void ResetMachine(const MachineSetup& setup) { StartMachine(setup); }

const std::vector<ToneRecord>& ToneLog() { return State.Tones; }

int PointerCounter() { return State.Pointer; }

std::string ShownWindowTitle() { return State.Title; }

std::string ClipboardText() { return State.Clipboard; }

int MouseResets() { return State.Resets; }

std::string TextScreenLine(int row) { return TextRowUtf8(Video(), row); }

bool WriteScreenPng(const std::string& path, int scale) { return WriteScreenPngBlocks(path, scale, scale); }

bool WriteScreenPngBlocks(const std::string& path, int xScale, int yScale) {
    // Refused before fopen, so a bad scale leaves an existing file as it was.
    if (xScale < 1 || xScale > 16 || yScale < 1 || yScale > 16) return false;
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> rgb = ScreenRgb(width, height);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = WritePng(file.get(), rgb, width, height, xScale, yScale);
    // fclose comes first in the condition so that the file is closed even when WritePng failed,
    // and an error in the last flush makes the result false. release keeps the unique_ptr from
    // closing it again.
    return std::fclose(file.release()) == 0 && written;
}

// ---- screen_services.h: keyboard, mouse, speaker, process -------------------

std::string ReadKey() {
    CountPoll();
    if (!State.Keys.empty()) {
        State.EmptyPollsInARow = 0;
        std::string key = State.Keys.front();
        State.Keys.pop_front();
        // When NoteKeyPoll returns true, the rest of a held button is dropped.
        if (NoteKeyPoll(State.Wait, true)) State.MouseReadsLeft = 0;
        return key;
    }
    NothingPending();
    // Empty even if NothingPending has just put keys in the buffer; the next call returns them.
    return "";
}

bool CapsLockOn() { return State.CapsOn; }

void ResetMouse() {
    State.Pointer = -1;
    ++State.Resets;
}

// Never rises above 0: after two HidePointer calls from 0 the counter is -2 and takes two calls
// here to return, while further ones change nothing.
void ShowPointer() { State.Pointer = std::min(State.Pointer + 1, 0); }

void HidePointer() {
    if (State.Pointer > INT_MIN) --State.Pointer;
}

MouseReading ReadMouse() {
    CountPoll();
    MouseReading reading;
    reading.Horizontal = State.MouseHorizontal;
    reading.Vertical = State.MouseVertical;
    // A scripted reading with no button pressed also uses up a read and counts as something found.
    if (State.MouseReadsLeft > 0) {
        State.EmptyPollsInARow = 0;
        --State.MouseReadsLeft;
        reading.Buttons = State.MouseButtons;
        NoteMousePoll(State.Wait, reading.Buttons != 0);
        return reading;
    }
    NoteMousePoll(State.Wait, false);
    // The reading was filled before this, so a mouse step delivered here shows only at the next
    // call, its position included.
    NothingPending();
    return reading;
}

// The time passes; a close step next in the script is the close button
// pressed meanwhile.
void PauseFor(int milliseconds) {
    // Only a close step is taken here; any other stays until the program polls.
    if (State.NextStep < State.Setup.Script.size() &&
        State.Setup.Script[State.NextStep].What == ScriptStep::Kind::Close) {
        Deliver(State.Setup.Script[State.NextStep++]);
    }
    // nanosleep wants the nanoseconds below one second: 1500 ms becomes 1 s and 500,000,000 ns.
    const timespec pause{milliseconds / 1000, long(milliseconds % 1000) * 1'000'000};
    nanosleep(&pause, nullptr);
}

// Only logged: no sound is made and no time passes.
void PlayTone(int hertz, double ticks) { State.Tones.push_back(ToneRecord{hertz, ticks}); }

void SetWindowTitle(const std::string& title) { State.Title = title; }

std::string ReadClipboard() { return State.Clipboard; }

void WriteClipboard(const std::string& text) { State.Clipboard = text; }

bool FileWasDropped() { return !State.DroppedFile.empty(); }

// Leaves the name empty, so FileWasDropped is false until the next drop step.
std::string TakeDroppedFile() { return std::exchange(State.DroppedFile, std::string()); }

std::string CommandTail() { return State.Setup.CommandTail; }

const StartOptions& GivenOptions() { return State.Setup.Options; }

// Looks only in the setup, not in the process's real environment; an unset name and an empty value
// look alike.
std::string EnvironmentValue(const std::string& name) {
    const auto found = State.Setup.Environment.find(name);
    return found == State.Setup.Environment.end() ? "" : found->second;
}

// Does not return: the exception carries the status to RunOnMachine, and the test process goes on.
void EndProgram(int status) {
    MachineOutcome outcome;
    outcome.Ended = true;
    outcome.ExitStatus = status;
    EndRun(outcome);
}
