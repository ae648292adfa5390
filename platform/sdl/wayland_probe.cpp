/*
 * Asks the compositor once, over a short-lived connection of its own, which interfaces it offers.
 * The registry listener ticks them off in a local table while the roundtrip runs, and the first
 * entry left unticked becomes the answer. The connection is closed again whatever the outcome.
 */
#include "platform/sdl/wayland_probe.h"

#include <wayland-client.h>

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

namespace {

struct Need {
    std::string_view Interface;
    std::string_view Missing;  // what the user is told
    bool Offered = false;
};

using Needs = std::array<Need, 4>;

// Runs once for each announced interface, inside the roundtrip; data is the table handed to
// wl_registry_add_listener.
void Global(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    for (Need& need : *static_cast<Needs*>(data)) {
        if (need.Interface == interface) need.Offered = true;
    }
}

// Nothing to do, but libwayland aborts on an event whose listener entry is null.
void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener Listener = {Global, GlobalRemoved};

// The library's own complaints (no XDG_RUNTIME_DIR, say) would reach the
// terminal; the answer says all.
void Silent(const char*, va_list) {}

std::string Named(const std::string& what) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return what + " at '" + (name != nullptr && *name != '\0' ? name : "wayland-0") + "'";
}

}  // namespace

std::string WaylandShortcoming() {
    wl_log_set_handler_client(Silent);
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return Named("no Wayland compositor answers");
    Needs needs = {{
        {"wl_compositor", "the Wayland compositor draws no windows"},
        {"wl_shm", "the Wayland compositor shares no memory"},
        {"xdg_wm_base", "the Wayland compositor has no desktop shell"},
        {"wl_seat", "the Wayland compositor has no seat (no keyboard or mouse)"},
    }};
    wl_registry* registry = wl_display_get_registry(display);
    std::string shortcoming;
    // The listener must be in place before the roundtrip, which dispatches the announcements and
    // returns once the compositor has handled the requests sent so far.
    if (registry == nullptr || wl_registry_add_listener(registry, &Listener, &needs) != 0 ||
        wl_display_roundtrip(display) < 0) {
        shortcoming = "the Wayland compositor does not answer";
    }
    // Table order decides: with both xdg_wm_base and wl_seat absent, the desktop shell is
    // reported. A failed roundtrip keeps its own message.
    for (const Need& need : needs) {
        if (shortcoming.empty() && !need.Offered) shortcoming = need.Missing;
    }
    if (registry != nullptr) wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return shortcoming;
}
