// The program's two endings, both on the 80 x 25 text screen.
#pragma once

// The farewell box; exit status 0. Also the answer to a close request
// (EndOnCloseRequest).
[[noreturn]] void ShowExitBox();
// The usage text when no input file could be opened; exit status 1.
[[noreturn]] void ShowUsage();
