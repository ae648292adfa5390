// The smallest machine: section 2 of the seam and nothing more, to show that
// the seam is all a machine needs. It has no screen and no mouse, and its
// keyboard gives an Esc at every other look (the editor empties the keyboard
// before it waits): the editor opens the file named on the command line (or
// finds none and asks), and ends at the first key with the farewell box,
// which EndProgram hands to standard output.
#include <cstdio>
#include <cstdlib>

#include "platform/key_texts.h"
#include "platform/screen_services.h"
#include "platform/video_memory.h"

namespace {

std::string Tail;
bool EscWaiting = false;

}  // namespace

std::string ReadKey() {
    EscWaiting = !EscWaiting;
    return EscWaiting ? std::string(EscKey) : std::string();
}
bool CapsLockOn() { return false; }
void ResetMouse() {}
void ShowPointer() {}
void HidePointer() {}
MouseReading ReadMouse() { return {}; }
void PlayTone(int, double) {}
void SetWindowTitle(const std::string&) {}
std::string ReadClipboard() { return {}; }
void WriteClipboard(const std::string&) {}
bool FileWasDropped() { return false; }
std::string TakeDroppedFile() { return {}; }
void PauseFor(int) {}

const StartOptions& GivenOptions() {
    static const StartOptions none;
    return none;
}

std::string CommandTail() { return Tail; }

std::string EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value == nullptr ? std::string() : std::string(value);
}

// Nothing is presented while the editor runs: there is no screen to show.
void EndProgram(int status) {
    if (Video().TextMode) std::fputs(TextScreenPlain(Video()).c_str(), stdout);
    std::exit(status);
}

int main(int argc, char** argv) {
    if (argc > 1) Tail = argv[1];
    StartEditor();
}
