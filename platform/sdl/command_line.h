#pragma once

#include <string>

// The command tail: the arguments after the program name joined by single
// blanks.
std::string JoinArguments(int argc, const char* const* argv);
