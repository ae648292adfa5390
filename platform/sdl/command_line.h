// The command line, GNU style: qen [OPTION]... [FILE].
#pragma once

#include <string>
#include <string_view>

#include "platform/program_texts.h"
#include "platform/screen_services.h"

enum class StartAction {
    Run,      // edit FileName (empty: HLV, then the default name)
    Help,     // print HelpText(KeysHelp()) to standard output, status 0
    Version,  // print VersionText() to standard output, status 0
    Refuse    // print Error and the hint to standard error, status 1
};

struct StartRequest {
    StartAction Action = StartAction::Run;
    std::string FileName;
    StartOptions Options;
    std::string Error;  // one line, without the line end
};

StartRequest ReadCommandLine(int argc, const char* const* argv);

// The help, with the editor's keys as they are given.
std::string HelpText(std::string_view keys);
std::string VersionText();
