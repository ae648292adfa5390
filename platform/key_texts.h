// The texts ReadKey returns for the keys the editor, its tools and its tests
// name: one character, or two for an extended key (character 0, then the key's
// PC scan code).
#pragma once

#include <string_view>

inline constexpr std::string_view EnterKey = "\r";
inline constexpr std::string_view EscKey = "\x1b";
inline constexpr std::string_view BackspaceKey = "\b";
inline constexpr std::string_view TabKey = "\t";
inline constexpr std::string_view CtrlCKey = "\x03";
inline constexpr std::string_view CtrlVKey = "\x16";
inline constexpr std::string_view CtrlFKey = "\x06";
inline constexpr std::string_view CtrlGKey = "\x07";
inline constexpr std::string_view CtrlYKey = "\x19";
inline constexpr std::string_view CtrlZKey = "\x1a";

inline constexpr std::string_view UpKey{"\0\x48", 2};
inline constexpr std::string_view DownKey{"\0\x50", 2};
inline constexpr std::string_view LeftKey{"\0\x4b", 2};
inline constexpr std::string_view RightKey{"\0\x4d", 2};
inline constexpr std::string_view HomeKey{"\0\x47", 2};
inline constexpr std::string_view EndKey{"\0\x4f", 2};
inline constexpr std::string_view PageUpKey{"\0\x49", 2};
inline constexpr std::string_view PageDownKey{"\0\x51", 2};
inline constexpr std::string_view InsertKey{"\0\x52", 2};
inline constexpr std::string_view DeleteKey{"\0\x53", 2};
inline constexpr std::string_view CtrlLeftKey{"\0\x73", 2};
inline constexpr std::string_view CtrlRightKey{"\0\x74", 2};
inline constexpr std::string_view CtrlEndKey{"\0\x75", 2};
inline constexpr std::string_view F1Key{"\0\x3b", 2};
inline constexpr std::string_view F2Key{"\0\x3c", 2};
inline constexpr std::string_view F3Key{"\0\x3d", 2};
inline constexpr std::string_view F4Key{"\0\x3e", 2};
inline constexpr std::string_view F5Key{"\0\x3f", 2};
inline constexpr std::string_view F6Key{"\0\x40", 2};
inline constexpr std::string_view F7Key{"\0\x41", 2};
inline constexpr std::string_view F8Key{"\0\x42", 2};
inline constexpr std::string_view F9Key{"\0\x43", 2};
inline constexpr std::string_view F10Key{"\0\x44", 2};

// Texts no PC key gives (no PC key has scan codes 250 to 254).
// Ctrl+Shift+Z, which the PC gives as Ctrl+Z.
inline constexpr std::string_view CtrlShiftZKey{"\0\xfd", 2};
// A notch of the mouse wheel, away from the user and towards them. It goes
// into the key buffer among the keys, so it keeps its place, but it is a
// step in the command wait only; every other wait passes over it.
inline constexpr std::string_view WheelUpKey{"\0\xfb", 2};
inline constexpr std::string_view WheelDownKey{"\0\xfa", 2};

constexpr bool IsWheelKey(std::string_view key) { return key == WheelUpKey || key == WheelDownKey; }
