// The command line of qen-shot: options, the output name and the script of
// steps, turned into a machine setup.
#pragma once

#include <string>
#include <vector>

#include "platform/memory/memory_machine.h"

struct ShotRequest {
    int Scale = 1;
    // Each screen pixel a 5 x 6 block: the 4:3 shape the screen has on a
    // monitor.
    bool Aspect = false;
    std::string OutputPath;
    // Also the colours of the screen (a 320 x 200 PPM, WriteLevelsPpm) and
    // the text screen as plain lines, when named.
    std::string LevelsPath;
    std::string TextPath;
    MachineSetup Setup;
};

// The key text for a key word: one character stands for itself, else a name
// such as Enter, Esc, Up or F1; empty when the word names no key.
std::string KeyTextOfWord(const std::string& word);

// Fills the request from the arguments after the program name; returns an
// error message, empty when the arguments were good.
std::string ParseShotArguments(const std::vector<std::string>& arguments, ShotRequest& request);

extern const char* const ShotUsage;
