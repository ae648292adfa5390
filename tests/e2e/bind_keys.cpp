// Gives every character of the texts that the X server's keymap lacks a key
// of its own, on a keycode that had no symbol. Without one, xdotool binds a
// spare keycode afresh for each such character while it types, and a client
// that reads the keymap after the next rebinding reads another character.
// The binding lasts as long as the server (one started with -noreset).
//   qen_bind_keys TEXT...
#include <X11/Xlib.h>

#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

namespace {

// How many bytes follow a UTF-8 sequence's first byte; -1 when it is none.
int FollowingBytes(unsigned char lead) {
    if (lead < 0x80) return 0;
    if (lead < 0xc0) return -1;
    if (lead < 0xe0) return 1;
    if (lead < 0xf0) return 2;
    if (lead < 0xf8) return 3;
    return -1;
}

// The code points of UTF-8 text; false for text that is not UTF-8.
bool DecodeUtf8(std::string_view text, std::vector<unsigned long>& points) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int more = FollowingBytes(lead);
        if (more < 0 || text.size() - at <= static_cast<std::size_t>(more)) return false;
        unsigned long point = more == 0 ? lead : lead & (0x3fu >> more);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(more); ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xc0) != 0x80) return false;
            point = (point << 6) | (next & 0x3fu);
        }
        points.push_back(point);
        at += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// The keysym X gives a character: Latin-1 keysyms are its code points, the
// rest of Unicode has keysyms of its own (as XStringToKeysym("U8272")).
KeySym KeysymOf(unsigned long point) { return point < 0x100 ? point : 0x01000000 | point; }

struct Keymap {
    int First = 0;
    int Count = 0;
    int PerKey = 0;
    std::vector<KeySym> Symbols;  // PerKey a keycode, from First on

    KeySym At(int keycode, int level) const {
        return Symbols[static_cast<std::size_t>((keycode - First) * PerKey + level)];
    }
    bool KeyHas(int keycode, KeySym symbol) const {
        for (int level = 0; level < PerKey; ++level)
            if (At(keycode, level) == symbol) return true;
        return false;
    }
    bool Holds(KeySym symbol) const {
        for (int keycode = First; keycode < First + Count; ++keycode)
            if (KeyHas(keycode, symbol)) return true;
        return false;
    }
    bool Unused(int keycode) const {
        for (int level = 0; level < PerKey; ++level)
            if (At(keycode, level) != NoSymbol) return false;
        return true;
    }
};

Keymap ReadKeymap(Display* x) {
    Keymap map;
    int last = 0;
    XDisplayKeycodes(x, &map.First, &last);
    map.Count = last - map.First + 1;
    KeySym* symbols = XGetKeyboardMapping(x, static_cast<KeyCode>(map.First), map.Count, &map.PerKey);
    map.Symbols.assign(symbols, symbols + map.Count * map.PerKey);
    XFree(symbols);
    return map;
}

// The keysyms of the printable characters of the texts; false when one is
// not UTF-8.
bool WantedKeysyms(int count, char** texts, std::set<KeySym>& wanted) {
    for (int i = 0; i < count; ++i) {
        std::vector<unsigned long> points;
        if (!DecodeUtf8(texts[i], points)) {
            std::fprintf(stderr, "qen_bind_keys: not UTF-8: %s\n", texts[i]);
            return false;
        }
        for (const unsigned long point : points)
            if (point >= 0x20 && point != 0x7f) wanted.insert(KeysymOf(point));
    }
    return true;
}

// From the top down: xdotool takes its spare keycode from the bottom.
bool BindMissing(Display* x, const Keymap& map, const std::set<KeySym>& wanted) {
    int keycode = map.First + map.Count - 1;
    for (const KeySym symbol : wanted) {
        if (map.Holds(symbol)) continue;
        while (keycode >= map.First && !map.Unused(keycode)) --keycode;
        if (keycode < map.First) {
            std::fprintf(stderr, "qen_bind_keys: no unused keycode left for keysym 0x%lx\n", symbol);
            return false;
        }
        KeySym bound = symbol;
        XChangeKeyboardMapping(x, keycode--, 1, &bound, 1);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::set<KeySym> wanted;
    if (!WantedKeysyms(argc - 1, argv + 1, wanted)) return 2;
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        std::fprintf(stderr, "qen_bind_keys: cannot open the display\n");
        return 1;
    }
    const bool bound = BindMissing(x, ReadKeymap(x), wanted);
    // The server has made every change before the clients that type start.
    XSync(x, False);
    XCloseDisplay(x);
    return bound ? 0 : 1;
}
