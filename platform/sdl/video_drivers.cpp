#include "platform/sdl/video_drivers.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> UnseenDrivers = {"offscreen", "dummy", "evdev"};

}  // namespace

std::string VisibleVideoDrivers(const std::vector<std::string>& available) {
    std::string list;
    for (const std::string& driver : available) {
        if (std::find(UnseenDrivers.begin(), UnseenDrivers.end(), driver) != UnseenDrivers.end()) continue;
        if (!list.empty()) list += ',';
        list += driver;
    }
    return list;
}

std::string NamedVideoDrivers(const char* environmentValue) {
    return environmentValue != nullptr ? environmentValue : "";
}
