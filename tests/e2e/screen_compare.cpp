// Compares a screenshot of the editor's window with the 320 x 200 screen
// that the in-memory machine shows after the same steps.
//   qen_screen_compare [--find] WINDOW.png EXPECTED.ppm [REDUCED.ppm]
// EXPECTED holds 6-bit levels (maxval 63, each shown as the 8-bit value
// round(v * 255 / 63)) or 8-bit values (maxval 255). The screen must stand in
// the largest 4:3 rectangle that fits the window, centred, the rest black.
// Each screen pixel is read at the centre of its block; every window pixel
// inside the rectangle must be an exact copy of a screen pixel it covers
// (nearest-neighbour scaling, no smoothing). Exit status 0 when all holds, 1
// when not, 2 on bad input. REDUCED, when named, receives the 8-bit values
// read from the window (maxval 255).
// --find: the picture is the whole desktop (a Wayland compositor's output);
// the window's inside is found in it first, printed as "found WxH+X+Y", and
// compared.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/png_picture.h"

namespace {

constexpr int Width = 320;
constexpr int Height = 200;

struct Rgb {
    int R = 0;
    int G = 0;
    int B = 0;
    bool operator==(const Rgb&) const = default;
};

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;
    const Rgb& At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

std::optional<Picture> ReadPng(const char* path) {
    const std::optional<RgbPicture> read = ReadPngPicture(path);
    if (!read) return std::nullopt;
    Picture picture{read->Width, read->Height, {}};
    picture.Pixels.reserve(read->Pixels.size());
    for (const std::uint32_t pixel : read->Pixels) {
        picture.Pixels.push_back({static_cast<int>(pixel >> 16), static_cast<int>((pixel >> 8) & 0xFF),
                                  static_cast<int>(pixel & 0xFF)});
    }
    return picture;
}

// A 6-bit level as the window shows it.
int ByteOfLevel(int level) { return (level * 255 + 31) / 63; }

// A binary PPM of the screen (maxval 63 or 255), as 8-bit values.
std::optional<Picture> ReadExpected(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return std::nullopt;
    int width = 0;
    int height = 0;
    int maxval = 0;
    const bool header = std::fscanf(file, "P6 %d %d %d", &width, &height, &maxval) == 3 &&
                        std::fgetc(file) == '\n' && width == Width && height == Height &&
                        (maxval == 63 || maxval == 255);
    Picture picture{width, height, {}};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(Width * Height * 3));
    const bool read = header && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!read) return std::nullopt;
    const auto shown = [maxval](unsigned char v) { return maxval == 63 ? ByteOfLevel(v) : int{v}; };
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        picture.Pixels.push_back({shown(bytes[i]), shown(bytes[i + 1]), shown(bytes[i + 2])});
    return picture;
}

bool WriteReduced(const char* path, const Picture& reduced) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", reduced.Width, reduced.Height);
    for (const Rgb& p : reduced.Pixels) {
        std::fputc(p.R, file);
        std::fputc(p.G, file);
        std::fputc(p.B, file);
    }
    return std::fclose(file) == 0;
}

// The largest 4:3 rectangle that fits, centred.
Rect Letterbox(int w, int h) {
    Rect rect;
    if (static_cast<std::int64_t>(w) * 3 <= static_cast<std::int64_t>(h) * 4) {
        rect.Width = w;
        rect.Height = (w * 3 + 2) / 4;
    } else {
        rect.Height = h;
        rect.Width = (h * 4 + 1) / 3;
    }
    rect.Left = (w - rect.Width) / 2;
    rect.Top = (h - rect.Height) / 2;
    return rect;
}

std::string Text(const Rgb& p) {
    return std::to_string(p.R) + "," + std::to_string(p.G) + "," + std::to_string(p.B);
}

// Screen pixels read at their block centres.
Picture Reduce(const Picture& window, const Rect& content) {
    Picture reduced{Width, Height, {}};
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int wx = content.Left + (2 * x + 1) * content.Width / (2 * Width);
            const int wy = content.Top + (2 * y + 1) * content.Height / (2 * Height);
            reduced.Pixels.push_back(window.At(wx, wy));
        }
    }
    return reduced;
}

int CompareScreens(const Picture& reduced, const Picture& expected) {
    int differ = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (reduced.At(x, y) == expected.At(x, y)) continue;
            if (differ < 5) {
                std::printf("screen pixel (%d, %d): window %s, expected %s\n", x, y,
                            Text(reduced.At(x, y)).c_str(), Text(expected.At(x, y)).c_str());
            }
            ++differ;
        }
    }
    return differ;
}

// The screen columns (or rows) that window pixel p of a span of n covers.
void Covered(int p, int n, int range, int& first, int& last) {
    first = p * range / n;
    last = ((p + 1) * range - 1) / n;
}

bool CoversMatch(const Rgb& pixel, const Picture& expected, int px, int py, const Rect& content) {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Covered(px - content.Left, content.Width, Width, x0, x1);
    Covered(py - content.Top, content.Height, Height, y0, y1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (expected.At(x, y) == pixel) return true;
        }
    }
    return false;
}

// Every window pixel: black outside the rectangle, inside an exact copy of a
// screen pixel it covers.
int CheckEveryPixel(const Picture& window, const Picture& expected, const Rect& content) {
    int faults = 0;
    for (int py = 0; py < window.Height; ++py) {
        for (int px = 0; px < window.Width; ++px) {
            const Rgb& pixel = window.At(px, py);
            const bool inside = px >= content.Left && px < content.Left + content.Width &&
                                py >= content.Top && py < content.Top + content.Height;
            const bool good = inside ? CoversMatch(pixel, expected, px, py, content) : pixel == Rgb{};
            if (good) continue;
            if (faults < 5) {
                std::printf("window pixel (%d, %d) = %s: %s\n", px, py, Text(pixel).c_str(),
                            inside ? "no copy of a screen pixel it covers" : "not black outside the screen");
            }
            ++faults;
        }
    }
    return faults;
}

// The colours a pixel of the window's inside can have: the screen's, and
// the black of the bars.
std::vector<Rgb> InsideColours(const Picture& expected) {
    std::vector<Rgb> colours{Rgb{}};
    for (const Rgb& shown : expected.Pixels) {
        if (std::find(colours.begin(), colours.end(), shown) == colours.end()) colours.push_back(shown);
    }
    return colours;
}

struct Run {
    int Start = 0;
    int Length = 0;
    bool operator==(const Run&) const = default;
};

// The longest run of inside colours in each row.
std::vector<Run> LongestRuns(const Picture& desktop, const std::vector<Rgb>& inside) {
    std::vector<Run> runs(static_cast<std::size_t>(desktop.Height));
    for (int y = 0; y < desktop.Height; ++y) {
        Run current;
        Run& longest = runs[static_cast<std::size_t>(y)];
        for (int x = 0; x < desktop.Width; ++x) {
            const Rgb& p = desktop.At(x, y);
            if (std::find(inside.begin(), inside.end(), p) == inside.end()) {
                current = {x + 1, 0};
                continue;
            }
            ++current.Length;
            if (current.Length > longest.Length) longest = current;
        }
    }
    return runs;
}

// The window's inside: the tallest block of rows whose longest runs are one
// and the same, at least a screen wide. Its title bar and the desktop around
// it hold none of the screen's colours in long runs.
std::optional<Rect> FindInside(const Picture& desktop, const Picture& expected) {
    const std::vector<Run> runs = LongestRuns(desktop, InsideColours(expected));
    Rect best;
    for (int y = 0; y < desktop.Height;) {
        const Run& run = runs[static_cast<std::size_t>(y)];
        int end = y + 1;
        while (end < desktop.Height && runs[static_cast<std::size_t>(end)] == run) ++end;
        if (run.Length >= Width && end - y >= Height && end - y > best.Height) best = {run.Start, y, run.Length, end - y};
        y = end;
    }
    if (best.Height == 0) return std::nullopt;
    return best;
}

Picture Crop(const Picture& picture, const Rect& rect) {
    Picture cropped{rect.Width, rect.Height, {}};
    for (int y = rect.Top; y < rect.Top + rect.Height; ++y) {
        for (int x = rect.Left; x < rect.Left + rect.Width; ++x) cropped.Pixels.push_back(picture.At(x, y));
    }
    return cropped;
}

}  // namespace

int main(int argc, char** argv) {
    const bool find = argc > 1 && std::string(argv[1]) == "--find";
    if (find) {
        --argc;
        ++argv;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: qen_screen_compare [--find] WINDOW.png EXPECTED.ppm [REDUCED.ppm]\n");
        return 2;
    }
    std::optional<Picture> window = ReadPng(argv[1]);
    const std::optional<Picture> expected = ReadExpected(argv[2]);
    if (!window || window->Width < Width || window->Height < Height) {
        std::fprintf(stderr, "qen_screen_compare: cannot read %s as a window picture\n", argv[1]);
        return 2;
    }
    if (!expected) {
        std::fprintf(stderr, "qen_screen_compare: cannot read %s as a 320 x 200 screen\n", argv[2]);
        return 2;
    }
    if (find) {
        const std::optional<Rect> inside = FindInside(*window, *expected);
        if (!inside) {
            std::printf("no window showing the screen's colours found\n");
            return 1;
        }
        std::printf("found %dx%d+%d+%d\n", inside->Width, inside->Height, inside->Left, inside->Top);
        window = Crop(*window, *inside);
    }
    const Rect content = Letterbox(window->Width, window->Height);
    std::printf("window %dx%d, screen at %dx%d+%d+%d\n", window->Width, window->Height, content.Width,
                content.Height, content.Left, content.Top);
    const Picture reduced = Reduce(*window, content);
    if (argc == 4 && !WriteReduced(argv[3], reduced)) {
        std::fprintf(stderr, "qen_screen_compare: cannot write %s\n", argv[3]);
        return 2;
    }
    const int differ = CompareScreens(reduced, *expected);
    const int faults = differ == 0 ? CheckEveryPixel(*window, *expected, content) : 0;
    if (differ != 0) std::printf("%d of %d screen pixels differ\n", differ, Width * Height);
    if (faults != 0) std::printf("%d window pixels are not a crisp copy of the screen\n", faults);
    if (differ == 0 && faults == 0) std::printf("same screen\n");
    return differ == 0 && faults == 0 ? 0 : 1;
}
