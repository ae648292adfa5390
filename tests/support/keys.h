// Key texts the tests type.
#pragma once

#include <string>

#include "platform/key_texts.h"

// These are std::string objects so that tests can join them and pass them where a key text is
// expected. A std::string carries its own length, so a text may hold a zero byte without being cut
// there. Being inline, each constant is one object shared by the test files that include this
// header, and const keeps one test from changing it for another.
inline const std::string Enter{EnterKey};
inline const std::string Esc{EscKey};
inline const std::string Backspace{BackspaceKey};
inline const std::string Tab{TabKey};
inline const std::string CtrlC{CtrlCKey};
inline const std::string CtrlV{CtrlVKey};
inline const std::string UpArrow{UpKey};
inline const std::string DownArrow{DownKey};
inline const std::string LeftArrow{LeftKey};
inline const std::string RightArrow{RightKey};
inline const std::string Home{HomeKey};
inline const std::string End{EndKey};
inline const std::string Insert{InsertKey};
inline const std::string Delete{DeleteKey};
inline const std::string CtrlLeft{CtrlLeftKey};
inline const std::string CtrlRight{CtrlRightKey};
inline const std::string CtrlEnd{CtrlEndKey};
inline const std::string F1{F1Key};
inline const std::string F3{F3Key};
inline const std::string PageUp{PageUpKey};
inline const std::string PageDown{PageDownKey};
inline const std::string CtrlF{CtrlFKey};
inline const std::string CtrlG{CtrlGKey};
inline const std::string CtrlY{CtrlYKey};
inline const std::string CtrlZ{CtrlZKey};
inline const std::string CtrlShiftZ{CtrlShiftZKey};
inline const std::string WheelUp{WheelUpKey};
inline const std::string WheelDown{WheelDownKey};
