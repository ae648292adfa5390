#include "platform/sdl/key_mapping.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/key_texts.h"
#include "platform/utf8_text.h"

namespace {

// Scan codes plain, with Shift, with Ctrl, with Alt; 0 where the PC gives
// the plain code.
struct ExtendedKey {
    SDL_Keycode Key;
    int Plain;
    int Shifted;
    int Control;
    int Alternate;
};

// Laid out by hand, a row of the table per line.
// clang-format off
constexpr std::array<ExtendedKey, 22> ExtendedKeys = {{
    {SDLK_F1, 59, 84, 94, 104},    {SDLK_F2, 60, 85, 95, 105},
    {SDLK_F3, 61, 86, 96, 106},    {SDLK_F4, 62, 87, 97, 107},
    {SDLK_F5, 63, 88, 98, 108},    {SDLK_F6, 64, 89, 99, 109},
    {SDLK_F7, 65, 90, 100, 110},   {SDLK_F8, 66, 91, 101, 111},
    {SDLK_F9, 67, 92, 102, 112},   {SDLK_F10, 68, 93, 103, 113},
    {SDLK_F11, 133, 135, 137, 139}, {SDLK_F12, 134, 136, 138, 140},
    {SDLK_HOME, 71, 0, 119, 0},    {SDLK_UP, 72, 0, 141, 0},
    {SDLK_PAGEUP, 73, 0, 132, 0},  {SDLK_LEFT, 75, 0, 115, 0},
    {SDLK_RIGHT, 77, 0, 116, 0},   {SDLK_END, 79, 0, 117, 0},
    {SDLK_DOWN, 80, 0, 145, 0},    {SDLK_PAGEDOWN, 81, 0, 118, 0},
    {SDLK_INSERT, 82, 0, 146, 0},  {SDLK_DELETE, 83, 0, 147, 0},
}};
// clang-format on

// Keypad keys while Num Lock is off act as the cursor keys.
struct KeypadKey {
    SDL_Keycode Keypad;
    SDL_Keycode Acts;
};

// Laid out by hand, a row of the table per line.
// clang-format off
constexpr std::array<KeypadKey, 10> KeypadKeys = {{
    {SDLK_KP_7, SDLK_HOME}, {SDLK_KP_8, SDLK_UP},       {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_4, SDLK_LEFT}, {SDLK_KP_6, SDLK_RIGHT},    {SDLK_KP_1, SDLK_END},
    {SDLK_KP_2, SDLK_DOWN}, {SDLK_KP_3, SDLK_PAGEDOWN}, {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
}};
// clang-format on

struct CharacterKey {
    SDL_Keycode Key;
    char Plain;
    int ShiftedScan;  // 0 when Shift changes nothing
};

constexpr std::array<CharacterKey, 5> CharacterKeys = {{
    {SDLK_RETURN, '\r', 0},
    {SDLK_KP_ENTER, '\r', 0},
    {SDLK_ESCAPE, '\x1b', 0},
    {SDLK_BACKSPACE, '\b', 0},
    {SDLK_TAB, '\t', 15},
}};

// Alt+letter and Alt+digit: the scan code of the key.
constexpr std::string_view LetterScanCodes =
    "\x1e\x30\x2e\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32"
    "\x31\x18\x19\x10\x13\x1f\x14\x16\x2f\x11\x2d\x15\x2c";

std::string Extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

int ExtendedScan(const ExtendedKey& k, Uint16 mod) {
    int scan = 0;
    if ((mod & KMOD_ALT) != 0) {
        scan = k.Alternate;
    } else if ((mod & KMOD_CTRL) != 0) {
        scan = k.Control;
    } else if ((mod & KMOD_SHIFT) != 0) {
        scan = k.Shifted;
    }
    return scan != 0 ? scan : k.Plain;
}

SDL_Keycode KeypadAsCursor(SDL_Keycode key, Uint16 mod) {
    if ((mod & KMOD_NUM) != 0) return key;
    for (const KeypadKey& k : KeypadKeys) {
        if (k.Keypad == key) return k.Acts;
    }
    return key;
}

KeyDownResult Delivered(std::string text) { return {KeyAction::Deliver, std::move(text), true}; }

// Ctrl+Shift+letter keys that differ from Ctrl+letter (the PC gives both alike).
struct ShiftedControlKey {
    SDL_Keycode Key;
    std::string_view Text;
};

constexpr std::array<ShiftedControlKey, 1> ShiftedControlKeys = {{
    {SDLK_z, CtrlShiftZKey},
}};

std::optional<std::string> ShiftedControl(SDL_Keycode key, Uint16 mod) {
    if ((mod & KMOD_SHIFT) == 0) return std::nullopt;
    for (const ShiftedControlKey& k : ShiftedControlKeys) {
        if (k.Key == key) return std::string(k.Text);
    }
    return std::nullopt;
}

// Ctrl+letter, Alt+letter and Alt+digit; anything else with Ctrl or the left
// Alt types nothing.
KeyDownResult ModifiedCharacter(SDL_Keycode key, Uint16 mod) {
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    const bool alt = (mod & KMOD_LALT) != 0;
    const bool letter = key >= SDLK_a && key <= SDLK_z;
    if (ctrl && !alt && letter) {
        if (auto shifted = ShiftedControl(key, mod)) return Delivered(std::move(*shifted));
        return Delivered(std::string(1, static_cast<char>(key - SDLK_a + 1)));
    }
    if (alt && !ctrl && letter) return Delivered(Extended(LetterScanCodes[key - SDLK_a]));
    if (alt && !ctrl && key >= SDLK_1 && key <= SDLK_9) return Delivered(Extended(120 + (key - SDLK_1)));
    if (alt && !ctrl && key == SDLK_0) return Delivered(Extended(129));
    KeyDownResult nothing;
    nothing.SwallowText = ctrl || alt;
    return nothing;
}

}  // namespace

KeyDownResult MapKeyDown(SDL_Keycode key, Uint16 mod) {
    const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT) != 0;
    const bool plainF11 = key == SDLK_F11 && (mod & (KMOD_ALT | KMOD_CTRL | KMOD_SHIFT)) == 0;
    if (altEnter || plainF11) return {KeyAction::ToggleFullScreen, {}, true};
    key = KeypadAsCursor(key, mod);
    for (const ExtendedKey& k : ExtendedKeys) {
        if (k.Key == key) return Delivered(Extended(ExtendedScan(k, mod)));
    }
    for (const CharacterKey& k : CharacterKeys) {
        if (k.Key != key) continue;
        if (k.ShiftedScan != 0 && (mod & KMOD_SHIFT) != 0) return Delivered(Extended(k.ShiftedScan));
        return Delivered(std::string(1, k.Plain));
    }
    return ModifiedCharacter(key, mod);
}

std::vector<std::string> TextInputKeys(const char* utf8) {
    std::vector<std::string> keys;
    if (utf8 == nullptr) return keys;
    const std::string_view text(utf8);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            ++i;
            continue;
        }
        const std::string key(text.substr(i, length));
        i += length;
        // Control characters are keys of their own (Enter, Esc, Backspace...)
        // and never come as typed text.
        const char32_t code = DecodeText(key)[0];
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) continue;
        keys.push_back(key);
    }
    return keys;
}

std::string WheelKey(int steps, bool flipped) {
    if (flipped) steps = -steps;
    if (steps > 0) return std::string(WheelUpKey);
    if (steps < 0) return std::string(WheelDownKey);
    return "";
}
