/*
 * Filters and orders the available drivers into one comma-separated list, and searches such a list
 * for Wayland by name.
 */
#include "platform/sdl/video_drivers.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <strings.h>

namespace {

constexpr std::array<std::string_view, 3> UnseenDrivers = {"offscreen", "dummy", "evdev"};
constexpr std::string_view Wayland = "wayland";

void Append(std::string& list, const std::string& driver) {
    if (!list.empty()) list += ',';
    list += driver;
}

}  // namespace

std::string VisibleVideoDrivers(const std::vector<std::string>& available, WaylandUse wayland) {
    std::string list;
    const bool hasWayland = std::find(available.begin(), available.end(), Wayland) != available.end();
    if (wayland == WaylandUse::Preferred && hasWayland) Append(list, std::string(Wayland));
    for (const std::string& driver : available) {
        if (std::find(UnseenDrivers.begin(), UnseenDrivers.end(), driver) != UnseenDrivers.end()) continue;
        // Preferred has already put Wayland at the front, so it is skipped here to avoid a second
        // entry; Unusable drops it. From x11, wayland, dummy come "wayland,x11" when preferred,
        // "x11,wayland" when usable and "x11" when unusable.
        if (driver == Wayland && wayland != WaylandUse::Usable) continue;
        Append(list, driver);
    }
    return list;
}

// SDL compares driver names without regard to case.
bool NamesWayland(const std::string& drivers) {
    std::size_t start = 0;
    while (start <= drivers.size()) {
        // Without a further comma, find gives npos and min turns it into the list's end; start
        // then passes the size and the loop stops.
        const std::size_t end = std::min(drivers.find(',', start), drivers.size());
        const std::string name = drivers.substr(start, end - start);
        if (strcasecmp(name.c_str(), std::string(Wayland).c_str()) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::string NamedVideoDrivers(const char* environmentValue) {
    return environmentValue != nullptr ? environmentValue : "";
}
