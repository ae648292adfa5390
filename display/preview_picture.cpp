/*
 * Computes a picture of a lit sphere over a floor, one palette index per pixel, and packs it into
 * the word buffer that PutBlock draws. PictureIndex asks OnSphere first and shades the pixel
 * there; elsewhere BackgroundIndex chooses border, sky, shadow or floor. The indexes are
 * brightness levels on the sphere, so its colour comes from the palette and can change without
 * refilling the buffer.
 */
#include "display/preview_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/rounding.h"
#include "platform/screen_services.h"

namespace {

constexpr int HeaderBytes = 4;
constexpr int PixelBytes = PictureWidth * PictureHeight;
constexpr int BufferBytes = 2 * PictureWords;
static_assert(HeaderBytes + PixelBytes <= BufferBytes);

constexpr std::uint8_t BorderIndex = 0;
constexpr std::uint8_t SkyIndex = 119;
constexpr int HorizonRow = 18;
constexpr int HorizonIndex = 16;
constexpr int FloorRise = 3;
constexpr std::uint8_t ShadowIndex = 18;

// The part of the shadow's ellipse that the sphere leaves uncovered.
struct ShadowRun {
    int Y;
    int FromX;
    int ToX;
};

// The left ends follow the sphere's right edge: in row 46 its last pixel is 81 and the run starts
// at 82. A change to the sphere's size or place means working these out again.
constexpr std::array<ShadowRun, 14> ShadowRuns{{
    {34, 99, 102},
    {35, 99, 104},
    {36, 98, 105},
    {37, 97, 106},
    {38, 96, 107},
    {39, 95, 107},
    {40, 94, 107},
    {41, 93, 106},
    {42, 92, 105},
    {43, 90, 104},
    {44, 88, 102},
    {45, 86, 98},
    {46, 82, 94},
    {47, 78, 86},
}};

// The sphere: radius 20 rows, pixels 0.75 rows wide.
constexpr double Radius = 20.0;
constexpr double PixelAspect = 0.75;
constexpr int CentreOffsetX = 47;
constexpr double CentreShiftX = 20.0;
constexpr int CentreY = 27;

// Light from the upper left front, not normalised; the half vector is
// (light + viewer) / 1.86.
constexpr double LightX = -0.3, LightY = -0.3, LightZ = 0.72;
constexpr double HalfZ = 1.72, HalfScale = 1.86;
constexpr double Diffuse = 0.6;
constexpr double Ambient = 0.2;
constexpr double Shininess = 30.0;
constexpr double FullLevel = 255.0;
constexpr double DarkestLevel = 16.0;

// Distance from the centre in row units, which puts the centre at about x = 73.67. In row 27 the
// sphere covers x = 48 to 100.
double SphereDx(int x) { return PixelAspect * (x - CentreOffsetX) - CentreShiftX; }
double SphereDy(int y) { return y - CentreY; }

std::uint8_t SphereIndex(int x, int y) {
    const double dx = SphereDx(x);
    const double dy = SphereDy(y);
    // Needs a pixel that passed OnSphere; outside, the root would be of a negative number.
    const double dz = std::sqrt(Radius * Radius - dx * dx - dy * dy);
    const double nx = dx / Radius, ny = dy / Radius, nz = dz / Radius;
    const double lambert = nx * LightX + ny * LightY + nz * LightZ;
    const double half = (nx * LightX + ny * LightY + nz * HalfZ) / HalfScale;
    // At the centre lambert is 0.72, so the diffuse part is 0.432, the highlight about 0.096 and
    // the ambient part 0.12; times 255 that gives 165.
    double level = FullLevel * (Diffuse * lambert + std::pow(std::fabs(half), Shininess) + Ambient * Diffuse);
    if (level < DarkestLevel) level = ShadowIndex;
    if (level > FullLevel) level = FullLevel;
    return static_cast<std::uint8_t>(RoundHalfEven(level));
}

bool InShadow(int x, int y) {
    return std::any_of(ShadowRuns.begin(), ShadowRuns.end(),
                       [&](const ShadowRun& run) { return run.Y == y && run.FromX <= x && x <= run.ToX; });
}

std::uint8_t BackgroundIndex(int x, int y) {
    // The border is tested first because it also crosses the sky and floor rows.
    if (x == 0 || y == 0 || x == PictureWidth - 1 || y == PictureHeight - 1) return BorderIndex;
    if (y < HorizonRow) return SkyIndex;
    if (InShadow(x, y)) return ShadowIndex;
    // The floor brightens downwards, from 16 in row 18 to 133 in row 57.
    return static_cast<std::uint8_t>(HorizonIndex + FloorRise * (y - HorizonRow));
}

}  // namespace

bool OnSphere(int x, int y) {
    const double dx = SphereDx(x);
    const double dy = SphereDy(y);
    return dx * dx + dy * dy < Radius * Radius;
}

std::uint8_t PictureIndex(int x, int y) { return OnSphere(x, y) ? SphereIndex(x, y) : BackgroundIndex(x, y); }

void FillPictureBuffer(PictureBuffer& buffer) {
    std::array<std::uint8_t, BufferBytes> bytes{};
    // The header holds the width in bits, 159 * 8 = 1272, then the height in rows, each low byte
    // first.
    bytes[0] = (PictureWidth * 8) & 0xFF;
    bytes[1] = (PictureWidth * 8) >> 8;
    bytes[2] = PictureHeight & 0xFF;
    bytes[3] = PictureHeight >> 8;
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            bytes[HeaderBytes + y * PictureWidth + x] = PictureIndex(x, y);
        }
    }
    for (int n = 0; n < PictureWords; ++n) {
        // Joining the bytes by shifts gives the same words whatever the host's byte order.
        buffer[n] = static_cast<std::uint16_t>(bytes[2 * n] | (bytes[2 * n + 1] << 8));
    }
}

// Because of the exclusive-or, the stored indexes appear unchanged only over pixels holding 0.
void DrawPreviewPicture(const PictureBuffer& buffer) { PutBlock(PictureLeft, PictureTop, buffer); }
