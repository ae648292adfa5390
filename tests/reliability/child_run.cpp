/*
 * Runs a function in a forked child and brings its values back through a pipe. The child resets
 * its memory peak, runs the body, encodes the result and leaves; the parent reads to the end of
 * the stream, waits for the child, then decodes. The peak travels as one more value under the key
 * peak_growth_kb, which the parent takes out again, so a body cannot use that key itself.
 */
#include "tests/reliability/child_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace {

void WriteAll(int descriptor, const std::string& bytes) {
    // A pipe may take fewer bytes than offered, so the rest is offered again. On an error this
    // gives up without a word, and the reader sees a shortened stream.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        done += static_cast<std::size_t>(put);
    }
}

std::string ReadAll(int descriptor) {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// Each value as its key, a NUL, its length, a line feed and its bytes.
std::string Encode(const ChildValues& values) {
    std::string bytes;
    for (const auto& [key, value] : values) {
        bytes += key;
        bytes += '\0';
        bytes += std::to_string(value.size()) + "\n";
        bytes += value;
    }
    return bytes;
}

// The length in front lets a value hold NULs and line feeds: key a with value xy travels as a,
// NUL, 2, line feed, xy. An entry cut short at the end is dropped; the complete ones before it
// stay.
ChildValues Decode(const std::string& bytes) {
    ChildValues values;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t nul = bytes.find('\0', at);
        const std::size_t line = bytes.find('\n', nul);
        if (nul == std::string::npos || line == std::string::npos) break;
        const std::size_t size = std::stoul(bytes.substr(nul + 1, line - nul - 1));
        if (line + 1 + size > bytes.size()) break;
        values[bytes.substr(at, nul - at)] = bytes.substr(line + 1, size);
        at = line + 1 + size;
    }
    return values;
}

// Starts a fresh peak: the kernel sets VmHWM back to the current VmRSS.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

[[noreturn]] void RunChild(const std::function<ChildValues()>& body, unsigned seconds, int output) {
    alarm(seconds);
    const bool peakKnown = ResetPeak();
    const long start = StatusKb("VmRSS");
    ChildValues values;
    // An exception must not carry the copy of the test runner on.
    try {
        values = body();
    } catch (...) {
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or print twice.
        _exit(3);
    }
    if (peakKnown && start >= 0) values["peak_growth_kb"] = std::to_string(StatusKb("VmHWM") - start);
    WriteAll(output, Encode(values));
    close(output);
    _exit(0);
}

}  // namespace

long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

ChildReport RunInChild(const std::function<ChildValues()>& body, unsigned seconds) {
    ChildReport report;
    int channel[2];
    if (pipe(channel) != 0) return report;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        RunChild(body, seconds, channel[1]);
    }
    // Reading ends only when no write end is open, so the parent gives up its own first.
    close(channel[1]);
    // Read before waiting: a child with more to say than the pipe holds would block in write and
    // never exit.
    const std::string bytes = child > 0 ? ReadAll(channel[0]) : std::string();
    close(channel[0]);
    if (child < 0) return report;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    report.Exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    report.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    report.Values = Decode(bytes);
    const auto peak = report.Values.find("peak_growth_kb");
    if (peak != report.Values.end()) {
        report.PeakGrowthKb = std::stol(peak->second);
        report.Values.erase(peak);
    }
    return report;
}
