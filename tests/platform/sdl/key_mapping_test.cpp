/*
 * Feeds SDL key codes with modifiers, wheel steps and UTF-8 text to the mapping functions and
 * compares the key texts that come out. A typed key can arrive in two ways: special keys and Ctrl
 * or Alt combinations get their text from the key press, while plain characters get none there and
 * come as text input. The swallow flag keeps one key from being delivered both ways. A few
 * combinations ask for a full-screen switch and deliver no text at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_texts.h"
#include "platform/sdl/key_mapping.h"

namespace {

// The text of an extended key: a null byte, then the code, two bytes in all. The braces build it
// from single characters; a plain C string would end at the null byte.
std::string Ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

std::string Ch(int c) { return std::string(1, static_cast<char>(c)); }

struct KeyCase {
    SDL_Keycode Key;
    Uint16 Mod;
    std::string Text;  // empty: nothing delivered
};

TEST(KeyMapping, KeyPressesAsPcKeyTexts) {
    // The code depends on key and modifier together: F1 gives 59 alone, 84 with Shift, 94 with
    // Ctrl and 104 with Alt. Ctrl with a letter gives its place in the alphabet (a is 1, z is 26),
    // and Caps Lock does not change that. Alt with a letter does not follow the alphabet: q is 16,
    // a is 30, z is 44. Right Alt, or Ctrl and Alt together, gives nothing with a letter, so that
    // the layout's own character can come as text input.
    const KeyCase cases[] = {
        {SDLK_UP, KMOD_NONE, Ext(72)},
        {SDLK_DOWN, KMOD_NONE, Ext(80)},
        {SDLK_LEFT, KMOD_NONE, Ext(75)},
        {SDLK_RIGHT, KMOD_NONE, Ext(77)},
        {SDLK_F1, KMOD_NONE, Ext(59)},
        {SDLK_F10, KMOD_NONE, Ext(68)},
        {SDLK_F11, KMOD_LSHIFT, Ext(135)},  // F11 alone is the window's
        {SDLK_F12, KMOD_NONE, Ext(134)},
        {SDLK_F1, KMOD_LSHIFT, Ext(84)},
        {SDLK_F1, KMOD_RCTRL, Ext(94)},
        {SDLK_F1, KMOD_LALT, Ext(104)},
        {SDLK_HOME, KMOD_NONE, Ext(71)},
        {SDLK_END, KMOD_NONE, Ext(79)},
        {SDLK_PAGEUP, KMOD_NONE, Ext(73)},
        {SDLK_PAGEDOWN, KMOD_NONE, Ext(81)},
        {SDLK_INSERT, KMOD_NONE, Ext(82)},
        {SDLK_DELETE, KMOD_NONE, Ext(83)},
        {SDLK_LEFT, KMOD_LCTRL, Ext(115)},
        {SDLK_RIGHT, KMOD_RCTRL, Ext(116)},
        {SDLK_END, KMOD_LCTRL, Ext(117)},
        {SDLK_HOME, KMOD_LCTRL, Ext(119)},
        {SDLK_LEFT, KMOD_LSHIFT, Ext(75)},
        {SDLK_RETURN, KMOD_NONE, Ch(13)},
        {SDLK_KP_ENTER, KMOD_NONE, Ch(13)},
        {SDLK_ESCAPE, KMOD_NONE, Ch(27)},
        {SDLK_BACKSPACE, KMOD_NONE, Ch(8)},
        {SDLK_TAB, KMOD_NONE, Ch(9)},
        {SDLK_TAB, KMOD_LSHIFT, Ext(15)},
        {SDLK_a, KMOD_LCTRL, Ch(1)},
        {SDLK_c, KMOD_RCTRL, Ch(3)},
        {SDLK_z, KMOD_LCTRL | KMOD_CAPS, Ch(26)},
        {SDLK_a, KMOD_LALT, Ext(30)},
        {SDLK_q, KMOD_LALT, Ext(16)},
        {SDLK_m, KMOD_LALT, Ext(50)},
        {SDLK_z, KMOD_LALT, Ext(44)},
        {SDLK_1, KMOD_LALT, Ext(120)},
        {SDLK_0, KMOD_LALT, Ext(129)},
        {SDLK_KP_8, KMOD_NONE, Ext(72)},  // keypad without Num Lock
        {SDLK_KP_PERIOD, KMOD_NONE, Ext(83)},
        {SDLK_KP_8, KMOD_NUM, ""},  // with it the text input types 8
        {SDLK_a, KMOD_NONE, ""},    // characters come as text input
        {SDLK_a, KMOD_LSHIFT, ""},
        {SDLK_SPACE, KMOD_NONE, ""},
        {SDLK_a, KMOD_RALT, ""},  // AltGr: the layout's character
        {SDLK_a, KMOD_LCTRL | KMOD_LALT, ""},
        {SDLK_LSHIFT, KMOD_LSHIFT, ""},
        {SDLK_CAPSLOCK, KMOD_CAPS, ""},
    };
    for (const KeyCase& c : cases) {
        const KeyDownResult r = MapKeyDown(c.Key, c.Mod);
        SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.Key) << " mod " << c.Mod);
        // An empty text in the table stands for "no action"; the returned text is not compared
        // then.
        if (c.Text.empty()) {
            EXPECT_EQ(r.Action, KeyAction::None);
        } else {
            EXPECT_EQ(r.Action, KeyAction::Deliver);
            EXPECT_EQ(r.Text, c.Text);
        }
    }
}

// The editor and its tests name keys by the texts of key_texts.h; each is
// what the window gives for its key.
TEST(KeyMapping, EveryNamedKeyTextIsWhatItsKeyGives) {
    struct NamedKey {
        const char* Name;
        SDL_Keycode Key;
        Uint16 Mod;
        // A view carries its length, so a text that begins with a null byte is compared whole.
        std::string_view Text;
    };
    // Ctrl+Shift+Z has a name of its own and must give the same text with the left-hand keys, the
    // right-hand keys and Caps Lock on.
    const NamedKey keys[] = {
        {"Enter", SDLK_RETURN, KMOD_NONE, EnterKey},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, EscKey},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, BackspaceKey},
        {"Tab", SDLK_TAB, KMOD_NONE, TabKey},
        {"Ctrl+C", SDLK_c, KMOD_LCTRL, CtrlCKey},
        {"Ctrl+V", SDLK_v, KMOD_LCTRL, CtrlVKey},
        {"Ctrl+F", SDLK_f, KMOD_LCTRL, CtrlFKey},
        {"Ctrl+G", SDLK_g, KMOD_RCTRL, CtrlGKey},
        {"Ctrl+Y", SDLK_y, KMOD_LCTRL, CtrlYKey},
        {"Ctrl+Z", SDLK_z, KMOD_LCTRL, CtrlZKey},
        {"Ctrl+Shift+Z", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, CtrlShiftZKey},
        {"Ctrl+Shift+Z, right-hand keys", SDLK_z, KMOD_RCTRL | KMOD_RSHIFT, CtrlShiftZKey},
        {"Ctrl+Shift+Z with Caps Lock", SDLK_z, KMOD_LCTRL | KMOD_LSHIFT | KMOD_CAPS, CtrlShiftZKey},
        {"Up", SDLK_UP, KMOD_NONE, UpKey},
        {"Down", SDLK_DOWN, KMOD_NONE, DownKey},
        {"Left", SDLK_LEFT, KMOD_NONE, LeftKey},
        {"Right", SDLK_RIGHT, KMOD_NONE, RightKey},
        {"Home", SDLK_HOME, KMOD_NONE, HomeKey},
        {"End", SDLK_END, KMOD_NONE, EndKey},
        {"PgUp", SDLK_PAGEUP, KMOD_NONE, PageUpKey},
        {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, PageDownKey},
        {"Ins", SDLK_INSERT, KMOD_NONE, InsertKey},
        {"Del", SDLK_DELETE, KMOD_NONE, DeleteKey},
        {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, CtrlLeftKey},
        {"Ctrl+Right", SDLK_RIGHT, KMOD_LCTRL, CtrlRightKey},
        {"Ctrl+End", SDLK_END, KMOD_LCTRL, CtrlEndKey},
        {"F1", SDLK_F1, KMOD_NONE, F1Key},
        {"F2", SDLK_F2, KMOD_NONE, F2Key},
        {"F3", SDLK_F3, KMOD_NONE, F3Key},
        {"F4", SDLK_F4, KMOD_NONE, F4Key},
        {"F5", SDLK_F5, KMOD_NONE, F5Key},
        {"F6", SDLK_F6, KMOD_NONE, F6Key},
        {"F7", SDLK_F7, KMOD_NONE, F7Key},
        {"F8", SDLK_F8, KMOD_NONE, F8Key},
        {"F9", SDLK_F9, KMOD_NONE, F9Key},
        {"F10", SDLK_F10, KMOD_NONE, F10Key},
    };
    for (const NamedKey& k : keys) {
        SCOPED_TRACE(k.Name);
        const KeyDownResult r = MapKeyDown(k.Key, k.Mod);
        EXPECT_EQ(r.Action, KeyAction::Deliver);
        EXPECT_EQ(r.Text, k.Text);
    }
}

TEST(KeyMapping, AltEnterAndF11ToggleFullScreenAndAreNeverKeys) {
    // Right Alt counts as Alt for Enter, though it does not for letters. Caps Lock and Num Lock
    // leave F11 a toggle, whereas Shift+F11 is an ordinary key and stands in the first table.
    const std::pair<SDL_Keycode, Uint16> toggles[] = {
        {SDLK_RETURN, KMOD_LALT}, {SDLK_RETURN, KMOD_RALT}, {SDLK_KP_ENTER, KMOD_LALT},
        {SDLK_F11, KMOD_NONE},    {SDLK_F11, KMOD_CAPS},    {SDLK_F11, KMOD_NUM},
    };
    for (const auto& [key, mod] : toggles) {
        SCOPED_TRACE(testing::Message() << SDL_GetKeyName(key) << " mod " << mod);
        const KeyDownResult r = MapKeyDown(key, mod);
        EXPECT_EQ(r.Action, KeyAction::ToggleFullScreen);
        EXPECT_TRUE(r.Text.empty());
    }
}

TEST(KeyMapping, TheWheelGivesKeysOfItsOwn) {
    struct Case {
        const char* Name;
        int Steps;
        bool Flipped;
        std::string Key;
    };
    // Only the sign of the steps counts, so 3 gives the same single key as 1. Flipped reverses the
    // sign, and 0 gives an empty text, which means no key.
    const Case cases[] = {
        {"away from the user", 1, false, std::string(WheelUpKey)},
        {"towards the user", -1, false, std::string(WheelDownKey)},
        {"a fast turn is one notch", 3, false, std::string(WheelUpKey)},
        {"natural scrolling turns it round", 1, true, std::string(WheelDownKey)},
        {"sideways only", 0, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WheelKey(c.Steps, c.Flipped), c.Key) << c.Name;
    }
}

// SDL may send text input after a key press. Alt+A has already delivered a key, so an "a" that
// follows would be a second one. With right Alt the text must stay, as it is all that the press
// produces.
TEST(KeyMapping, TextAfterModifiedKeysIsSwallowed) {
    EXPECT_TRUE(MapKeyDown(SDLK_a, KMOD_LALT).SwallowText);
    EXPECT_TRUE(MapKeyDown(SDLK_5, KMOD_LCTRL).SwallowText);
    EXPECT_FALSE(MapKeyDown(SDLK_a, KMOD_NONE).SwallowText);
    EXPECT_FALSE(MapKeyDown(SDLK_a, KMOD_RALT).SwallowText);
}

TEST(TextInput, EachCharacterIsOneKeyOfItsUtf8Bytes) {
    struct Case {
        const char* Name;
        const char* Utf8;
        std::vector<std::string> Keys;
    };
    // The text is split by characters, not bytes: C3 A9 is one key of two bytes. Controls are
    // dropped, also the two-byte C2 85, and so is a character that lacks its last byte. FF cannot
    // begin a character, but reading goes on after it. That literal is in two pieces because
    // "\xFFa" would be read as one longer hex number.
    const Case cases[] = {
        {"ASCII", "a", {"a"}},
        {"two at once", "Z ", {"Z", " "}},
        {"a Latin-1 letter", "\xC3\xA9", {"\xC3\xA9"}},
        {"letters around", "\xC3\xA9t\xC3\xA9", {"\xC3\xA9", "t", "\xC3\xA9"}},
        {"the euro sign, which code page 437 lacks", "\xE2\x82\xAC", {"\xE2\x82\xAC"}},
        {"a CJK character", "\xE8\x89\xB2", {"\xE8\x89\xB2"}},
        {"an emoji", "\xF0\x9F\x99\x82", {"\xF0\x9F\x99\x82"}},
        {"the arrow drawn for 27 is typed, not Esc", "\xE2\x86\x90", {"\xE2\x86\x90"}},
        {"delete is a control", "\x7F", {}},
        {"a C1 control", "\xC2\x85", {}},
        {"cut short", "\xC3", {}},
        {"a stray byte is skipped",
         "\xFF"
         "a",
         {"a"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextInputKeys(c.Utf8), c.Keys) << c.Name;
    }
    // A null pointer is accepted and gives no keys, like an empty text.
    EXPECT_TRUE(TextInputKeys(nullptr).empty());
}

}  // namespace
