// A failed property in a fuzz target: said on standard error, then abort, so
// that libFuzzer keeps the input as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::abort();
}

// The message is built only when the property fails: most checks pass.
#define CHECK_PROPERTY(holds, what) \
    do {                            \
        if (!(holds)) Fail(what);   \
    } while (false)

// A text with its control and high bytes shown as \xNN, for messages.
inline std::string Shown(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        }
    }
    return "\"" + shown + "\"";
}
