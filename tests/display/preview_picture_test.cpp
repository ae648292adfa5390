/*
 * Checks the preview from the picture's words to the colours seen on screen. FillPictureBuffer
 * makes the image, DrawPreviewPicture puts it on the screen by exclusive or, and its pixels are
 * palette indexes that BuildShadeRamp colours afterwards, so a new colour needs no new drawing.
 * The first tests pin the indexes of sphere, sky, floor and shadow. The ramp tests then check the
 * palette in both looks, the rendered ones by looking up the entry under chosen pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "display/color_readout.h"
#include "display/preview_picture.h"
#include "display/shade_ramp.h"
#include "platform/screen_services.h"
#include "tests/display/screen_probe.h"
#include "tests/support/palette_levels.h"

namespace {

class PictureTest : public DisplayTest {
protected:
    // The base set-up must come first: the picture is combined with what is on the screen, and
    // only over zeros do the pixels equal the picture's own values.
    void SetUp() override {
        DisplayTest::SetUp();
        FillPictureBuffer(*buffer);
        DrawPreviewPicture(*buffer);
    }
    // Takes picture coordinates; (0, 0) is the pixel just inside the frame's top left corner at
    // (80, 101).
    static int At(int x, int y) { return ReadPixel(81 + x, 102 + y); }
    std::unique_ptr<PictureBuffer> buffer = std::make_unique<PictureBuffer>();
};

TEST_F(PictureTest, BufferHoldsTheBlockImageInLowByteFirstWords) {
    const PictureBuffer& words = *buffer;
    // The width is held in bits, 159 pixels of 8 bits each, and the height in rows. These two
    // words take 4 bytes, so pixel (x, y) is byte 4 + y * 159 + x. With an odd width every second
    // row starts in the high half of a word: row 1 starts at byte 163, the high half of word 81.
    EXPECT_EQ(words[0], 1272);
    EXPECT_EQ(words[1], 59);
    auto byte = [&](int n) { return n % 2 == 0 ? words[n / 2] & 0xFF : words[n / 2] >> 8; };
    for (int y = 0; y < 59; ++y)
        for (int x = 0; x < 159; ++x) ASSERT_EQ(byte(4 + y * 159 + x), At(x, y)) << x << ", " << y;
    // The pixels end at byte 9384, the low half of a word, so the check begins with that word's
    // high half.
    for (int n = 4 + 159 * 59; n < 2 * PictureWords; ++n) ASSERT_EQ(byte(n), 0) << n;
}

TEST_F(PictureTest, DrawnOnlyInsideThePreviewFrameByExclusiveOr) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= 81 && x <= 239 && y >= 102 && y <= 160;
            if (!inside) {
                ASSERT_EQ(ReadPixel(x, y), 0) << x << ", " << y;
            }
        }
    }
    // A second drawing cancels the first, which also shows that the two drawings use the same
    // values.
    DrawPreviewPicture(*buffer);
    EXPECT_TRUE(FilledWith({81, 102, 239, 160}, 0));
}

TEST_F(PictureTest, SphereHasItsTellingValues) {
    int sphere = 0;
    for (int y = 0; y < 59; ++y)
        for (int x = 0; x < 159; ++x) sphere += OnSphere(x, y);
    EXPECT_EQ(sphere, 1663);
    struct Probe {
        int X, Y, Index;
    };
    // Row 27 crosses the sphere from x 48 to 100; the pixels just outside, 47 and 101, are checked
    // below.
    for (const Probe& p : {Probe{48, 27, 105}, Probe{68, 27, 185}, Probe{69, 27, 185}, Probe{69, 23, 212},
                           Probe{99, 27, 21}, Probe{100, 27, 18}}) {
        EXPECT_TRUE(OnSphere(p.X, p.Y));
        EXPECT_EQ(At(p.X, p.Y), p.Index) << p.X << ", " << p.Y;
    }
    EXPECT_FALSE(OnSphere(47, 27));
    EXPECT_FALSE(OnSphere(101, 27));
    int brightest = 0, seventeens = 0;
    for (int y = 0; y < 59; ++y) {
        for (int x = 0; x < 159; ++x) {
            if (!OnSphere(x, y)) continue;
            // Index 17 lies just under the written ramp's first entry, 18, so in that look these
            // darkest pixels take their colour from the default palette.
            EXPECT_GE(At(x, y), 17) << x << ", " << y;
            brightest = std::max(brightest, At(x, y));
            seventeens += At(x, y) == 17;
        }
    }
    EXPECT_EQ(brightest, 212);
    EXPECT_EQ(seventeens, 3);
}

TEST_F(PictureTest, BorderSkyFloorAndShadow) {
    for (int x = 0; x < 159; ++x) {
        EXPECT_EQ(At(x, 0), 0);
        EXPECT_EQ(At(x, 58), 0);
    }
    for (int y = 0; y < 59; ++y) {
        EXPECT_EQ(At(0, y), 0);
        EXPECT_EQ(At(158, y), 0);
    }
    for (int y = 1; y <= 57; ++y) {
        // Rows 1 to 17 are sky of one index; from row 18 the floor rises by 3 a row, from 16 to
        // 133 at row 57. The four columns miss both the sphere and the shadow.
        const int background = y <= 17 ? 119 : 16 + 3 * (y - 18);
        for (int x : {1, 20, 120, 157}) EXPECT_EQ(At(x, y), background) << x << ", " << y;
    }
    struct Run {
        int Y, From, To;
    };
    const std::vector<Run> shadow{
        {34, 99, 102}, {35, 99, 104}, {36, 98, 105}, {37, 97, 106}, {38, 96, 107},
        {39, 95, 107}, {40, 94, 107}, {41, 93, 106}, {42, 92, 105}, {43, 90, 104},
        {44, 88, 102}, {45, 86, 98},  {46, 82, 94},  {47, 78, 86},
    };
    for (const Run& r : shadow) {
        const int floor = 16 + 3 * (r.Y - 18);
        for (int x = r.From; x <= r.To; ++x) {
            EXPECT_FALSE(OnSphere(x, r.Y)) << x << ", " << r.Y;
            EXPECT_EQ(At(x, r.Y), 18) << x << ", " << r.Y;
        }
        EXPECT_EQ(At(r.To + 1, r.Y), floor) << r.Y;
        // On the left the shadow may run up against the sphere, which then covers the floor; only
        // a free neighbour must show the floor's index.
        if (!OnSphere(r.From - 1, r.Y)) {
            EXPECT_EQ(At(r.From - 1, r.Y), floor) << r.Y;
        }
    }
}

// Component 0 is red, 1 green and 2 blue, from the lowest byte up.
int Level(std::int32_t value, int component) { return (value >> (8 * component)) & 0xFF; }

using ShadeRampTest = DisplayTest;

TEST_F(ShadeRampTest, RampExamples) {
    struct Probe {
        float Red, Green, Blue;
        int Entry;
        int R, G, B;
    };
    // Even black keeps a base of 16 in each component. Entry 119 is the sky's and 212 the sphere's
    // brightest; white already reaches the top level at 118, so its sky and highlight look the
    // same.
    const std::vector<Probe> probes{
        {0.0f, 0.0f, 0.0f, 18, 16, 16, 16},  {0.0f, 0.0f, 0.0f, 255, 16, 16, 16},
        {1.0f, 1.0f, 1.0f, 18, 16, 16, 16},  {1.0f, 1.0f, 1.0f, 117, 62, 62, 62},
        {1.0f, 1.0f, 1.0f, 118, 63, 63, 63}, {0.5f, 0.5f, 0.5f, 18, 16, 16, 16},
        {0.5f, 0.5f, 0.5f, 119, 33, 33, 33}, {0.5f, 0.5f, 0.5f, 212, 48, 48, 48},
        {0.5f, 0.5f, 0.5f, 255, 55, 55, 55}, {1.0f, 0.0f, 0.0f, 255, 63, 16, 16},
    };
    for (const Probe& p : probes) {
        BuildShadeRamp(p.Red, p.Green, p.Blue, ColorLook::Written);
        EXPECT_EQ(EntryLevel(p.Entry), Packed(p.R, p.G, p.B))
            << p.Red << " " << p.Green << " " << p.Blue << " entry " << p.Entry;
    }
}

TEST_F(ShadeRampTest, EveryEntryForBlackWhiteAndPureRed) {
    BuildShadeRamp(0.0f, 0.0f, 0.0f, ColorLook::Written);
    for (int i = 18; i <= 255; ++i) EXPECT_EQ(EntryLevel(i), Packed(16, 16, 16)) << i;
    BuildShadeRamp(1.0f, 1.0f, 1.0f, ColorLook::Written);
    for (int i = 18; i <= 255; ++i) {
        if (i < 118) {
            EXPECT_LT(Level(EntryLevel(i), 0), 63) << i;
        } else {
            EXPECT_EQ(EntryLevel(i), Packed(63, 63, 63)) << i;
        }
    }
    BuildShadeRamp(1.0f, 0.0f, 0.0f, ColorLook::Written);
    int previous = 0;
    for (int i = 18; i <= 255; ++i) {
        const std::int32_t v = EntryLevel(i);
        EXPECT_EQ(Level(v, 1), 16) << i;
        EXPECT_EQ(Level(v, 2), 16) << i;
        EXPECT_GE(Level(v, 0), previous) << i;
        previous = Level(v, 0);
    }
}

TEST_F(ShadeRampTest, WritesOnlyEntriesEighteenToTheEnd) {
    BuildShadeRamp(0.3f, 0.6f, 0.9f, ColorLook::Written);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(EntryLevel(i), DefaultVgaPalette[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ShadeRampTest, ComponentsOutsideTheRangeStillGiveValidLevels) {
    // Blue is close to the largest float, so scaling it in single precision can overflow. It must
    // still give 63 from the first entry on.
    BuildShadeRamp(1.5f, -0.3f, 3e38f, ColorLook::Written);
    for (int i = 18; i <= 255; ++i) {
        const std::int32_t v = EntryLevel(i);
        // Bits above the three components would mean a negative level or one that spilled over.
        EXPECT_EQ(v >> 24, 0) << i;
        for (int c = 0; c < 3; ++c) EXPECT_LE(Level(v, c), 63) << i;
        EXPECT_EQ(Level(v, 2), 63) << i;
    }
    EXPECT_EQ(Level(EntryLevel(255), 0), 63);
}

// ---- As rendered: the colour in linear light under each entry's level,
// sRGB-encoded at 8 bits.

struct HueAndSaturation {
    double Hue = 0;  // degrees; 0 for a gray
    double Saturation = 0;
};

// For (200, 100, 50) the chroma is 150, which gives a saturation of 0.75 and a hue of 60 * 50 /
// 150 = 20 degrees. Black and grays return early or take 0, as they would divide by zero.
HueAndSaturation HsvOf(const PaletteColor& c) {
    const double r = c.Red, g = c.Green, b = c.Blue;
    const double top = std::max({r, g, b});
    const double chroma = top - std::min({r, g, b});
    HueAndSaturation hs;
    hs.Saturation = top == 0 ? 0 : chroma / top;
    if (chroma == 0) return hs;
    double sector = top == r ? (g - b) / chroma : top == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    // Reds leaning to blue come out negative: (200, 50, 100) gives -1/3, which becomes 5 2/3 and
    // so 340 degrees.
    if (sector < 0) sector += 6;
    hs.Hue = 60 * sector;
    return hs;
}

class RenderedRampTest : public PictureTest {
protected:
    // The colour seen at a picture point: the pixel's index looked up in the current palette.
    static PaletteColor Shown(int x, int y) { return Video().Palette[static_cast<std::size_t>(At(x, y))]; }
};

// The lit middle of the sphere: the pixels around the point turned to the
// light (64, 20), levels 160 to 175 of the picture, short of the highlight.
constexpr int LitLeft = 62, LitRight = 64, LitTop = 18, LitBottom = 20;

// The hue and saturation of the lit middle are the swatch's: the sphere
// shows the colour itself there, with no gray mixed in. The written ramp's
// gray base fails this.
TEST_F(RenderedRampTest, TheLitMiddleHasTheSwatchsHueAndSaturation) {
    const std::vector<std::array<float, 3>> saturated{
        {1.0f, 0.0f, 0.0f}, {0.9f, 0.2f, 0.05f}, {0.1f, 0.3f, 1.0f}, {1.0f, 0.5f, 0.0f}, {0.05f, 0.6f, 0.1f},
    };
    const auto litMiddleMatches = [](const std::array<float, 3>& c, ColorLook look) {
        // Sets entry 1, the swatch that the sphere is compared with. The bar lies above the
        // preview, so the picture drawn in the set-up stays whole.
        ShowColorReadout(c[0], c[1], c[2], look);
        BuildShadeRamp(c[0], c[1], c[2], look);
        const HueAndSaturation swatch = HsvOf(Video().Palette[1]);
        bool matches = true;
        for (int y = LitTop; y <= LitBottom; ++y) {
            for (int x = LitLeft; x <= LitRight; ++x) {
                const HueAndSaturation lit = HsvOf(Shown(x, y));
                // The tolerances leave room for rounding to 8 bits, where one step of 255 is about
                // 0.004.
                matches = matches && std::abs(lit.Hue - swatch.Hue) < 0.5 &&
                          std::abs(lit.Saturation - swatch.Saturation) < 0.005;
            }
        }
        return matches;
    };
    for (const auto& c : saturated) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_TRUE(litMiddleMatches(c, ColorLook::Rendered));
        // Shows that the check can fail. For pure red the written ramp holds green and blue at 16
        // of 63, so the saturation cannot pass about 0.75, where the swatch has 1.
        EXPECT_FALSE(litMiddleMatches(c, ColorLook::Written)) << "the written ramp adds a gray base";
    }
}

TEST_F(RenderedRampTest, BlackWhiteAndOneComponentColours) {
    struct Point {
        int X, Y;
    };
    constexpr Point LitFace{64, 20};
    // Of the sphere's probed points this one has index 212 and DarkSide has 21, near the two ends
    // of its range.
    constexpr Point Highlight{69, 23};
    constexpr Point DarkSide{99, 27};
    const auto at = [](const Point& p) { return Shown(p.X, p.Y); };

    // Black stays black; only the highlight adds white.
    BuildShadeRamp(0.0f, 0.0f, 0.0f, ColorLook::Rendered);
    for (const Point& p : {LitFace, DarkSide}) EXPECT_EQ(at(p), (PaletteColor{0, 0, 0}));
    EXPECT_EQ(Shown(20, 5), (PaletteColor{0, 0, 0})) << "the sky";
    const PaletteColor shine = at(Highlight);
    EXPECT_GT(shine.Red, 100);
    EXPECT_TRUE(shine.Red == shine.Green && shine.Green == shine.Blue);

    // White: grays, white on the lit face.
    BuildShadeRamp(1.0f, 1.0f, 1.0f, ColorLook::Rendered);
    for (int entry = 17; entry <= 255; ++entry) {
        const PaletteColor c = Video().Palette[static_cast<std::size_t>(entry)];
        EXPECT_TRUE(c.Red == c.Green && c.Green == c.Blue) << entry;
    }
    EXPECT_EQ(at(LitFace), (PaletteColor{255, 255, 255}));

    // One component: the others stay 0 everywhere short of the highlight.
    for (int component = 0; component < 3; ++component) {
        SCOPED_TRACE(component);
        std::array<float, 3> c{};
        c[static_cast<std::size_t>(component)] = 0.6f;
        BuildShadeRamp(c[0], c[1], c[2], ColorLook::Rendered);
        const auto part = [component](const PaletteColor& p) {
            return component == 0 ? p.Red : component == 1 ? p.Green : p.Blue;
        };
        for (const Point& p : {LitFace, DarkSide}) {
            const PaletteColor shown = at(p);
            // The sum equals the one part only when the other two are 0.
            EXPECT_EQ(int{shown.Red} + shown.Green + shown.Blue, part(shown)) << "only the one component";
        }
        // The sRGB curve takes linear 0.6 to about 0.798, and 0.798 * 255 rounds to 203.
        EXPECT_EQ(part(at(LitFace)), 203) << "0.6 itself, as the swatch shows it";
        EXPECT_LT(part(at(DarkSide)), part(at(LitFace)));
    }
}

TEST_F(RenderedRampTest, EveryComponentRisesWithTheLevelAndOnlyTheRampEntriesChange) {
    for (const std::array<float, 3>& c :
         {std::array<float, 3>{0.8f, 0.5f, 0.2f}, {0.0f, 0.3f, 1.0f}, {2.0f, -1.0f, 0.5f}}) {
        SCOPED_TRACE(testing::PrintToString(c));
        BuildShadeRamp(c[0], c[1], c[2], ColorLook::Rendered);
        // Stops at 16, one short of the written look's limit: the rendered ramp takes in entry 17
        // as well, and the loop below starts by comparing 18 with it.
        for (int i = 0; i < 17; ++i)
            EXPECT_EQ(EntryLevel(i), DefaultVgaPalette[static_cast<std::size_t>(i)]) << i;
        for (int entry = 18; entry <= 255; ++entry) {
            const PaletteColor& now = Video().Palette[static_cast<std::size_t>(entry)];
            const PaletteColor& below = Video().Palette[static_cast<std::size_t>(entry - 1)];
            EXPECT_TRUE(now.Red >= below.Red && now.Green >= below.Green && now.Blue >= below.Blue) << entry;
        }
    }
}

// Back as written the sphere's darkest entry gets its gray again.
TEST_F(ShadeRampTest, TheWrittenRampAfterTheRenderedOneIsTheWrittenRamp) {
    BuildShadeRamp(0.3f, 0.6f, 0.9f, ColorLook::Written);
    const auto written = Video().Palette;
    BuildShadeRamp(0.3f, 0.6f, 0.9f, ColorLook::Rendered);
    BuildShadeRamp(0.3f, 0.6f, 0.9f, ColorLook::Written);
    EXPECT_EQ(Video().Palette, written);
    // The rendered look stores entries at 8 bits. Going back must clear those marks as well as the
    // colours, or 6-bit levels would stand under an 8-bit mark.
    EXPECT_TRUE(Video().EightBitEntries.none());
}

TEST_F(ShadeRampTest, PreparePreviewDrawsTheFrameAndBuildsTheRamp) {
    // This fill stands in for a picture: the preparation may draw the outline but must not touch
    // the inside, since a later exclusive or depends on what is there.
    FillBox(81, 102, 239, 160, 5);
    PreparePreview(0.5f, 0.5f, 0.5f, ColorLook::Written);
    EXPECT_TRUE(OutlineIs({80, 101, 240, 161}, Look::Sunken));
    EXPECT_TRUE(FilledWith({81, 102, 239, 160}, 5));
    EXPECT_EQ(EntryLevel(255), Packed(55, 55, 55));
}

}  // namespace
