/*
 * Runs the editor on a scripted list of keys, then reads back what it left in two shared places:
 * the pixels of the video memory and the log of tones. Screen text is recovered cell by cell, by
 * turning an 8 by 8 block of pixels into a bit pattern and looking that up in the font. The
 * readers take no run as an argument, so they report whatever is there at the call: ask them after
 * the run under test and before the next.
 */
#include "tests/app/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/font_8x8.h"
#include "platform/screen_services.h"
#include "platform/video_memory.h"

std::string Declaration(const std::string& name, const std::string& red, const std::string& green,
                        const std::string& blue) {
    return "#declare " + name + " = color red " + red + " green " + green + " blue " + blue + "\r\n";
}

Session::Session(const std::string& fileBytes, const std::string& fileName) : FileName(fileName) {
    Directory.Write(FileName, fileBytes);
    Setup.CommandTail = Directory.PathOf(FileName);
}

EditorRun Session::Run(const Script& script) const {
    // The script goes into a copy, so the session's options hold for further runs. The scratch
    // file is not rewritten here: a colour saved by one run is in the file the next one opens.
    MachineSetup setup = Setup;
    setup.Script = script;
    return RunEditor(setup);
}

std::string ThreeColors() {
    return Declaration("Gold", "0.8", "0.5", "0.2") + Declaration("Goldenrod", "0.85", "0.65", "0.13") +
           Declaration("Sky", "0.3", "0.6", "1.0");
}

namespace {

Glyph8x8 CellPattern(int row, int column, int colour) {
    Glyph8x8 pattern{};
    const VideoMemory& video = Video();
    for (int y = 0; y < 8; ++y) {
        std::uint8_t bits = 0;
        for (int x = 0; x < 8; ++x) {
            // Rows and columns count from 1: row 12, column 16 begins at pixel x 120, y 88.
            const int px = (column - 1) * 8 + x;
            const int py = (row - 1) * 8 + y;
            const int index = video.Pixels[static_cast<std::size_t>(py * ScreenWidth + px)];
            if (index == colour) bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
        }
        pattern[static_cast<std::size_t>(y)] = bits;
    }
    return pattern;
}

// Every pixel of a printed cell is the text colour or the background 0.
bool PrintedCell(int row, int column, int colour) {
    const VideoMemory& video = Video();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int index = video.Pixels[static_cast<std::size_t>(((row - 1) * 8 + y) * ScreenWidth +
                                                                    (column - 1) * 8 + x)];
            if (index != colour && index != 0) return false;
        }
    }
    return true;
}

char Decode(const Glyph8x8& pattern) {
    // Printable ASCII first: some codes share a glyph with it (0, 255, 32).
    for (int code = 32; code < 127; ++code) {
        if (Font8x8[static_cast<std::size_t>(code)] == pattern) return static_cast<char>(code);
    }
    for (int code = 0; code < 256; ++code) {
        if (Font8x8[static_cast<std::size_t>(code)] == pattern) return static_cast<char>(code);
    }
    return '?';
}

const ToneRecord ChirpTones[] = {{1500, 0.1}, {3000, 0.1}};
const ToneRecord BuzzTones[] = {{255, 1}, {540, 1}, {255, 1}, {540, 1}};

template <std::size_t N>
int Count(const ToneRecord (&tones)[N]) {
    const std::vector<ToneRecord>& log = ToneLog();
    int times = 0;
    // A match is stepped over whole, so no tone counts twice: 255, 540, 255, 540, 255, 540 holds
    // one buzz, not two.
    for (std::size_t start = 0; start + N <= log.size();) {
        bool match = true;
        for (std::size_t i = 0; i < N && match; ++i) {
            match = log[start + i].Hertz == tones[i].Hertz && log[start + i].Ticks == tones[i].Ticks;
        }
        if (match) {
            ++times;
            start += N;
        } else {
            ++start;
        }
    }
    return times;
}

}  // namespace

std::string ScreenText(int row, int column, int length, int colour) {
    std::string text;
    // A text running past the last column is cut, so the result can be shorter than the length
    // asked for.
    for (int c = column; c < column + length && c <= TextColumns; ++c) {
        text += PrintedCell(row, c, colour) ? Decode(CellPattern(row, c, colour)) : '?';
    }
    return text;
}

std::string MessageShown(const std::string& text) {
    const int length = static_cast<int>(text.size());
    // Halves round to the even column: 5 characters give 18.5 and start at 18, 7 give 17.5 and
    // also start at 18.
    return ScreenText(12, static_cast<int>(std::nearbyint(21.0 - length / 2.0)), length);
}

int TimesPlayed(Sound sound) { return sound == Sound::Chirp ? Count(ChirpTones) : Count(BuzzTones); }

std::string ToneText() {
    std::string text;
    for (const ToneRecord& tone : ToneLog()) {
        char piece[48];
        std::snprintf(piece, sizeof piece, "%d/%g ", tone.Hertz, tone.Ticks);
        text += piece;
    }
    return text;
}
