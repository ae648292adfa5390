#include <array>
#include <cmath>
#include <limits>

#include "display/color_readout.h"
#include "display/main_screen.h"
#include "display/preview_picture.h"
#include "platform/screen_services.h"

namespace {

constexpr float AmbientShade = 0.25f;
constexpr int FirstEntry = 17;  // entry FirstEntry + i for i = 1 to RampLength
constexpr int LastEntry = 255;
constexpr int RampLength = LastEntry - FirstEntry;

// A double rounded to single; beyond the single range it becomes the
// infinity of its sign instead of an undefined conversion.
float ToSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The component steps of the colour commands: the amount's sign picks the
// direction and it is left holding its magnitude; the result is clamped to
// 0 and 1.
void StepShade(float& amount, float& component) {
    const int direction = (amount > 0.0f) - (amount < 0.0f);
    amount = std::fabs(amount);
    if (direction > 0) {
        component = component + amount;
        if (component > 1.0f) component = 1.0f;
    } else if (direction < 0) {
        component = component - amount;
        if (component < 0.0f) component = 0.0f;
    }
}

struct ShadeChannel {
    float Step;
    float Value;
};

ShadeChannel StartChannel(float component) {
    const float rise = component + (1.0f - AmbientShade);
    const float step = ToSingle(static_cast<double>(component) * rise / RampLength);
    return {step, AmbientShade + step};
}

}  // namespace

void BuildShadeRamp(float red, float green, float blue) {
    std::array<ShadeChannel, 3> channels{StartChannel(red), StartChannel(green), StartChannel(blue)};
    for (int i = 1; i <= RampLength; ++i) {
        SetPaletteEntry(FirstEntry + i,
                        PaletteValue(channels[0].Value, channels[1].Value, channels[2].Value));
        for (ShadeChannel& channel : channels) StepShade(channel.Step, channel.Value);
    }
}

void PreparePreview(float red, float green, float blue) {
    DrawPreviewFrame();
    BuildShadeRamp(red, green, blue);
}
