// Running part of a test in a forked child, so that what it does to the
// process (a memory peak, a mount, a lower user, a crash, a hang) stays in
// the child and can be looked at from outside.
#pragma once

#include <functional>
#include <map>
#include <string>

using ChildValues = std::map<std::string, std::string>;

struct ChildReport {
    bool Exited = false;  // the body returned; otherwise it crashed or hung
    int Signal = 0;       // what ended it when it did not
    ChildValues Values;   // what the body returned
    // Peak resident memory of the body over what the child began with.
    long PeakGrowthKb = -1;
};

// The body runs in the child under an alarm of the given seconds; its
// values come back through a pipe (any bytes).
ChildReport RunInChild(const std::function<ChildValues()>& body, unsigned seconds);

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), -1 if absent.
long StatusKb(const std::string& field);
