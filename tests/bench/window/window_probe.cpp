// Watching the editor's real window from outside, as a user's eye would: the
// pixels the X server holds for it, read again and again, with the moments
// they change. Two measurements:
//
//   window_probe startup QEN ARGS...
//     Starts the editor and prints when its window was mapped and when it
//     first showed the frame it then settles on (no change for a second),
//     both in ms from just before the process was started. The editor is
//     then ended with SIGTERM.
//
//   window_probe hold WINDOW_ID HOLD_MS
//     Holds the left button (xdotool) on the RedUp button for HOLD_MS and
//     prints the moments the red number of the read-out changed, in ms from
//     the press, and the spread of the repeat intervals.
//
//   window_probe latency WINDOW_ID PRESSES key|click
//     Sends PRESSES presses through XTest, r and R by turns (or clicks on
//     RedDown and RedUp), each after a pause in which the window has gone
//     idle, and prints the median, 90th percentile and worst time from the
//     press to the first change of the red number's pixels.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/letterbox.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Pause(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

// A window that goes away between two requests is not an error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool NamedQen(Display* display, Window window) {
    char* name = nullptr;
    const bool named =
        XFetchName(display, window, &name) != 0 && name != nullptr && std::strncmp(name, "QEN", 3) == 0;
    if (name != nullptr) XFree(name);
    return named;
}

// The process the window says it belongs to (_NET_WM_PID), 0 if it does not.
long WindowProcess(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr && items == 1 && format == 32) {
        pid = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr) XFree(data);
    return pid;
}

bool Viewable(Display* display, Window window, int& width, int& height) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
    width = attributes.width;
    height = attributes.height;
    return attributes.map_state == IsViewable;
}

// The first viewable window named QEN below the given one, of the process
// when one is given (an editor that just ended may still have its window).
std::optional<Window> FindQenWindow(Display* display, Window under, long process = 0) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        int width = 0;
        int height = 0;
        if (NamedQen(display, children[i]) && Viewable(display, children[i], width, height) &&
            (process == 0 || WindowProcess(display, children[i]) == process)) {
            found = children[i];
        }
        if (!found) found = FindQenWindow(display, children[i], process);
    }
    if (children != nullptr) XFree(children);
    return found;
}

// FNV-1a over the pixels of a part of the window; nothing when it cannot be
// read at the moment.
std::optional<std::uint64_t> PixelHash(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return std::nullopt;
    std::uint64_t hash = 1469598103934665603u;
    for (int row = 0; row < height; ++row) {
        const unsigned char* line =
            reinterpret_cast<unsigned char*>(image->data) + row * image->bytes_per_line;
        for (int i = 0; i < width * image->bits_per_pixel / 8; ++i) hash = (hash ^ line[i]) * 1099511628211u;
    }
    XDestroyImage(image);
    return hash;
}

pid_t Spawn(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        // Quiet, or not at all: its output would mix into the figures.
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(127);
        }
        execvp(argv[0], argv);
        _exit(127);
    }
    return child;
}

bool Ended(pid_t child, int waitMs) {
    for (int waited = 0; waited <= waitMs; waited += 10) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return true;
        Pause(10);
    }
    return false;
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    if (!Ended(child, 5000)) {
        kill(child, SIGKILL);
        Ended(child, 5000);
    }
}

// The renderer may replace the first window with another (SDL does so to
// give it OpenGL), so the window is looked for again whenever the one in
// hand is gone; only the window that stays counts.
int Startup(Display* display, char** command) {
    const Clock::time_point start = Clock::now();
    const pid_t child = Spawn(command);
    struct Frame {
        std::uint64_t Hash;
        double At;
    };
    std::optional<Window> window;
    double mapped = 0;
    std::vector<Frame> frames;
    double lastChange = 0;
    while (MsSince(start) < 60000 && (frames.empty() || MsSince(start) - lastChange < 1000)) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "window_probe: the editor ended before it settled\n");
            return 1;
        }
        int width = 0;
        int height = 0;
        if (!window || !Viewable(display, *window, width, height)) {
            window = FindQenWindow(display, DefaultRootWindow(display), child);
            if (!window || !Viewable(display, *window, width, height)) {
                Pause(1);
                continue;
            }
            mapped = MsSince(start);
            frames.clear();
        }
        const std::optional<std::uint64_t> hash = PixelHash(display, *window, 0, 0, width, height);
        if (hash && (frames.empty() || frames.back().Hash != *hash)) {
            lastChange = MsSince(start);
            frames.push_back({*hash, lastChange});
        }
    }
    Stop(child);
    if (frames.empty()) {
        std::fprintf(stderr, "window_probe: no QEN window was shown\n");
        return 1;
    }
    const auto first = std::find_if(frames.begin(), frames.end(),
                                    [&](const Frame& f) { return f.Hash == frames.back().Hash; });
    std::printf("startup.mapped_ms=%.1f\nstartup.complete_ms=%.1f\nstartup.frames=%zu\n", mapped, first->At,
                frames.size());
    return 0;
}

struct ScreenRect {
    int X1, Y1, X2, Y2;
};

// Screen pixels (320 x 200) to the window's, through the letterbox.
ScreenRect InWindow(const ContentRect& content, const ScreenRect& screen) {
    return {content.Left + screen.X1 * content.Width / 320, content.Top + screen.Y1 * content.Height / 200,
            content.Left + (screen.X2 + 1) * content.Width / 320 - 1,
            content.Top + (screen.Y2 + 1) * content.Height / 200 - 1};
}

int RunXdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The RedUp button and the number after "Red: " on text row 2.
constexpr ScreenRect RedUpButton{13, 101, 40, 113};
constexpr ScreenRect RedNumber{56, 8, 87, 15};

void PrintIntervals(const std::vector<double>& changes) {
    std::vector<double> repeats;
    for (std::size_t i = 2; i < changes.size(); ++i) repeats.push_back(changes[i] - changes[i - 1]);
    std::printf("hold.turns=%zu\n", changes.size());
    if (changes.size() >= 2) std::printf("hold.first_repeat_ms=%.1f\n", changes[1] - changes[0]);
    if (repeats.empty()) return;
    std::vector<double> sorted = repeats;
    std::sort(sorted.begin(), sorted.end());
    double mean = 0;
    for (double r : repeats) mean += r / static_cast<double>(repeats.size());
    double variance = 0;
    for (double r : repeats) variance += (r - mean) * (r - mean) / static_cast<double>(repeats.size());
    std::printf("hold.repeat_median_ms=%.1f\nhold.repeat_min_ms=%.1f\nhold.repeat_max_ms=%.1f\n",
                sorted[sorted.size() / 2], sorted.front(), sorted.back());
    std::printf("hold.repeat_stdev_ms=%.2f\nhold.repeats_per_second=%.2f\n", std::sqrt(variance),
                1000.0 * static_cast<double>(repeats.size()) / (changes.back() - changes[1]));
}

int Hold(Display* display, Window window, double holdMs) {
    int width = 0;
    int height = 0;
    if (!Viewable(display, window, width, height)) return 1;
    const ContentRect content = LetterboxRect(width, height);
    const ScreenRect button = InWindow(content, RedUpButton);
    const ScreenRect number = InWindow(content, RedNumber);
    RunXdotool({"mousemove", "--window", std::to_string(window), std::to_string((button.X1 + button.X2) / 2),
                std::to_string((button.Y1 + button.Y2) / 2)});
    Pause(300);
    auto watch = [&](Clock::time_point from, double untilMs, std::optional<std::uint64_t>& last,
                     std::vector<double>& changes) {
        while (MsSince(from) < untilMs) {
            const std::optional<std::uint64_t> hash = PixelHash(
                display, window, number.X1, number.Y1, number.X2 - number.X1 + 1, number.Y2 - number.Y1 + 1);
            if (hash && last && *hash != *last) changes.push_back(MsSince(from));
            if (hash) last = hash;
        }
    };
    std::optional<std::uint64_t> last = PixelHash(display, window, number.X1, number.Y1,
                                                  number.X2 - number.X1 + 1, number.Y2 - number.Y1 + 1);
    std::vector<double> changes;
    RunXdotool({"mousedown", "1"});
    const Clock::time_point pressed = Clock::now();
    watch(pressed, holdMs, last, changes);
    RunXdotool({"mouseup", "1"});
    const double released = MsSince(pressed);
    std::vector<double> after;
    watch(pressed, holdMs + 500, last, after);
    std::printf("hold.held_ms=%.1f\nhold.changes_after_release=%zu\nhold.change_ms=", released, after.size());
    for (double at : changes) std::printf("%.1f ", at);
    std::printf("\n");
    PrintIntervals(changes);
    return 0;
}

constexpr ScreenRect RedDownButton{46, 101, 73, 113};

std::optional<std::uint64_t> RectHash(Display* display, Window window, const ScreenRect& r) {
    return PixelHash(display, window, r.X1, r.Y1, r.X2 - r.X1 + 1, r.Y2 - r.Y1 + 1);
}

// What comes before the timed press: the pointer to its button, Shift for
// the capital.
void Prepare(Display* display, bool click, int turn, const int rootX[2], int rootY) {
    if (click) {
        XTestFakeMotionEvent(display, -1, rootX[turn % 2], rootY, CurrentTime);
    } else if (turn % 2 == 1) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Shift_L), True, CurrentTime);
    }
    XSync(display, False);
}

// The press, sent and flushed; the matching release comes from Release.
void Press(Display* display, bool click) {
    if (click) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
    } else {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_r), True, CurrentTime);
    }
    XFlush(display);
}

void Release(Display* display, bool click, int turn) {
    if (click) {
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    } else {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_r), False, CurrentTime);
        if (turn % 2 == 1)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Shift_L), False, CurrentTime);
    }
    XSync(display, False);
}

int Latency(Display* display, Window window, int presses, bool click) {
    int width = 0;
    int height = 0;
    if (!Viewable(display, window, width, height)) return 1;
    const ContentRect content = LetterboxRect(width, height);
    const ScreenRect number = InWindow(content, RedNumber);
    const ScreenRect down = InWindow(content, RedDownButton);
    const ScreenRect up = InWindow(content, RedUpButton);
    int originX = 0;
    int originY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &originX, &originY, &child);
    const int rootX[2] = {originX + (down.X1 + down.X2) / 2, originX + (up.X1 + up.X2) / 2};
    const int rootY = originY + (up.Y1 + up.Y2) / 2;
    std::vector<double> times;
    int lost = 0;
    for (int turn = 0; turn < presses; ++turn) {
        // Long enough for the window to be waiting again; varied so the
        // presses do not keep step with anything in it.
        Prepare(display, click, turn, rootX, rootY);
        Pause(30 + (turn * 7) % 31);
        const std::optional<std::uint64_t> before = RectHash(display, window, number);
        const Clock::time_point sent = Clock::now();
        Press(display, click);
        bool changed = false;
        while (MsSince(sent) < 2000) {
            const std::optional<std::uint64_t> now = RectHash(display, window, number);
            if (now && before && *now != *before) {
                changed = true;
                break;
            }
        }
        if (changed)
            times.push_back(MsSince(sent));
        else
            ++lost;
        Release(display, click, turn);
    }
    std::sort(times.begin(), times.end());
    const char* kind = click ? "click" : "key";
    std::printf("latency.%s.presses=%d\nlatency.%s.unseen=%d\n", kind, presses, kind, lost);
    if (times.empty()) return 1;
    std::printf("latency.%s.median_ms=%.2f\nlatency.%s.p90_ms=%.2f\nlatency.%s.worst_ms=%.2f\n", kind,
                times[times.size() / 2], kind, times[times.size() * 9 / 10], kind, times.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_probe: no display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "startup" && argc > 2) return Startup(display, argv + 2);
    if (what == "hold" && argc == 4)
        return Hold(display, std::strtoul(argv[2], nullptr, 0), std::atof(argv[3]));
    if (what == "latency" && argc == 5) {
        return Latency(display, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]),
                       std::string(argv[4]) == "click");
    }
    std::fprintf(stderr,
                 "usage: window_probe startup QEN ARGS... | hold WINDOW_ID HOLD_MS | latency WINDOW_ID "
                 "PRESSES key|click\n");
    return 2;
}
