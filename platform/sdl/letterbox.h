// Where the 320 x 200 screen sits in the window: the largest 4:3 rectangle
// that fits, centred, the rest black.
#pragma once

struct ContentRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

ContentRect LetterboxRect(int windowWidth, int windowHeight);

struct WindowSize {
    int Width = 0;
    int Height = 0;
};

// 960 x 720 when the usable display area has room for it, else the largest
// whole multiple of 320 x 240 that does (at least 320 x 240).
WindowSize InitialWindowSize(int usableWidth, int usableHeight);
