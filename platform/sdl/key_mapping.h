// SDL keyboard events as the PC keyboard's key texts: one character, or
// character 0 and the PC scan code for an extended key.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

enum class KeyAction {
    None,             // nothing to deliver (the text input brings the character)
    Deliver,          // Text is the key text
    ToggleFullScreen  // Alt+Enter or F11: the window's, never the editor's
};

struct KeyDownResult {
    KeyAction Action = KeyAction::None;
    std::string Text;
    // The text input that may follow this key press is not a character the
    // user meant to type (Alt+letter, Ctrl+digit and the like).
    bool SwallowText = false;
};

KeyDownResult MapKeyDown(SDL_Keycode key, Uint16 modifiers);

// A notch of the mouse wheel as its key text: WheelUpKey away from the user
// (the previous colour), WheelDownKey towards them; empty for a sideways
// turn. flipped: the system turns the wheel's sense round ("natural
// scrolling").
std::string WheelKey(int steps, bool flipped);

// UTF-8 text from the system's text input as key texts: each character its
// UTF-8 bytes, one key each, whether the font can show it or not. Control
// characters and malformed bytes are dropped.
std::vector<std::string> TextInputKeys(const char* utf8);
