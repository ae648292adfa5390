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

// Where the 80 x 25 text screen of the endings (640 x 200 pixels) sits: each
// pixel a block of n x 2n, n the largest whole number that fits, centred; a
// window too small for n = 1 gets the largest rectangle of that shape.
ContentRect TextScreenRect(int windowWidth, int windowHeight);
