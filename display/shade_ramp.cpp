#include "display/shade_ramp.h"

#include <algorithm>
#include <array>

#include "colors/color_table.h"
#include "colors/component_steps.h"
#include "display/color_entry.h"
#include "display/main_screen.h"
#include "display/preview_picture.h"
#include "display/rendered_color.h"
#include "platform/screen_services.h"

namespace {

constexpr float AmbientShade = 0.25f;
constexpr int FirstEntry = 17;  // entry FirstEntry + i for i = 1 to RampLength
constexpr int LastEntry = 255;
constexpr int RampLength = LastEntry - FirstEntry;
// Entry 17 holds the darkest sphere pixels; as written it keeps the VGA
// palette's gray 5, 5, 5.
constexpr std::int32_t DarkestSphereLevels = 5 + 256 * 5 + 65536 * 5;

// The picture's levels (its pixel values, of 255) where, as rendered, the
// colour reaches its full strength (the face turned to the light is 175,
// the sphere's centre 165), where the highlight starts to add white, and
// where it is white.
constexpr double LitLevel = 150.0;
constexpr double HighlightLevel = 185.0;
constexpr double WhiteLevel = 230.0;

struct ShadeChannel {
    float Step;
    float Value;
};

ShadeChannel StartChannel(float component) {
    const float rise = component + (1.0f - AmbientShade);
    const float step = ToSingle(static_cast<double>(component) * rise / RampLength);
    return {step, AmbientShade + step};
}

// From a faint gray base up to the colour and beyond, clamped at 1.
void BuildWrittenRamp(float red, float green, float blue) {
    SetPaletteEntry(FirstEntry, DarkestSphereLevels);
    std::array<ShadeChannel, 3> channels{StartChannel(red), StartChannel(green), StartChannel(blue)};
    for (int i = 1; i <= RampLength; ++i) {
        SetPaletteEntry(FirstEntry + i,
                        PaletteValue(channels[0].Value, channels[1].Value, channels[2].Value));
        for (ShadeChannel& channel : channels) StepComponent(channel.Step, channel.Value);
    }
}

double UnitClamped(float component) { return component > 0.0f ? std::min(component, 1.0f) : 0.0; }

// The colour in linear light under the picture's level: black at 0, the
// colour itself from LitLevel, then mixed with white.
double LitComponent(double component, int level) {
    const double light = std::min(level / LitLevel, 1.0);
    const double white = std::clamp((level - HighlightLevel) / (WhiteLevel - HighlightLevel), 0.0, 1.0);
    const double lit = component * light;
    return lit + (1.0 - lit) * white;
}

void BuildRenderedRamp(float red, float green, float blue) {
    const std::array<double, 3> colour{UnitClamped(red), UnitClamped(green), UnitClamped(blue)};
    for (int entry = FirstEntry; entry <= LastEntry; ++entry) {
        SetPaletteColor(entry, RenderedColor(LitComponent(colour[0], entry), LitComponent(colour[1], entry),
                                             LitComponent(colour[2], entry)));
    }
}

}  // namespace

void BuildShadeRamp(float red, float green, float blue, ColorLook look) {
    if (look == ColorLook::Written) {
        BuildWrittenRamp(red, green, blue);
    } else {
        BuildRenderedRamp(red, green, blue);
    }
}

void PreparePreview(float red, float green, float blue, ColorLook look) {
    DrawPreviewFrame();
    BuildShadeRamp(red, green, blue, look);
}
