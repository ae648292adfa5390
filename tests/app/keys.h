// Key texts the tests type.
#pragma once

#include <string>

// Gives two characters, a zero and then the scan code, so Extended(72) has length 2. The braces
// matter: built from a C string, the text would end at the leading zero and be empty. The cast is
// needed because braces refuse a narrowing int.
inline std::string Extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Backspace = "\x08";
inline const std::string Tab = "\t";
inline const std::string CtrlC = "\x03";
inline const std::string UpArrow = Extended(72);
inline const std::string DownArrow = Extended(80);
inline const std::string LeftArrow = Extended(75);
inline const std::string RightArrow = Extended(77);
inline const std::string Home = Extended(71);
inline const std::string End = Extended(79);
inline const std::string Insert = Extended(82);
inline const std::string Delete = Extended(83);
inline const std::string CtrlLeft = Extended(115);
inline const std::string CtrlRight = Extended(116);
inline const std::string CtrlEnd = Extended(117);
inline const std::string F1 = Extended(59);
