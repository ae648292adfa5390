// qen-shot: runs the editor on the in-memory machine from a short script and
// writes what the screen shows as a PNG.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "platform/terminal_text.h"
#include "platform/video_memory.h"
#include "tools/qen_shot/shot_picture.h"
#include "tools/qen_shot/shot_script.h"

namespace {

std::string HowTheRunEnded(const MachineOutcome& outcome) {
    if (outcome.Ended) return "the editor ended with status " + std::to_string(outcome.ExitStatus);
    if (outcome.Runaway) return "the editor polled without end (a button held too long?)";
    return "";
}

// The pictures and texts asked for; the first that cannot be written is named.
std::string WriteOutputs(const ShotRequest& request) {
    const bool aspect = request.Aspect && !Video().TextMode;
    if (!(aspect ? WriteAspectPng(request.OutputPath) : WriteScreenPng(request.OutputPath, request.Scale))) {
        return request.OutputPath;
    }
    // Once the editor has ended there is no graphics screen to write.
    if (!request.LevelsPath.empty() && !Video().TextMode && !WriteLevelsPpm(request.LevelsPath)) {
        return request.LevelsPath;
    }
    if (!request.TextPath.empty() && !WriteTextScreenLines(request.TextPath)) return request.TextPath;
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    ShotRequest request;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string error = ParseShotArguments(arguments, request);
    if (!error.empty()) {
        std::fprintf(stderr, "qen-shot: %s\n%s", TerminalSafe(error).c_str(), ShotUsage);
        return 2;
    }
    const MachineOutcome outcome = RunOnMachine(request.Setup, [] { StartEditor(); });
    const std::string ending = HowTheRunEnded(outcome);
    if (!ending.empty()) std::fprintf(stderr, "qen-shot: %s\n", ending.c_str());
    const std::string unwritten = WriteOutputs(request);
    if (!unwritten.empty()) {
        std::fprintf(stderr, "qen-shot: cannot write %s\n", TerminalSafe(unwritten).c_str());
        return 1;
    }
    return 0;
}
