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
