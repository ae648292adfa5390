#include <array>

#include "colors/color_table.h"
#include "colors/component_steps.h"
#include "display/color_readout.h"
#include "display/main_screen.h"
#include "display/preview_picture.h"
#include "platform/screen_services.h"

namespace {

constexpr float AmbientShade = 0.25f;
constexpr int FirstEntry = 17;  // entry FirstEntry + i for i = 1 to RampLength
constexpr int LastEntry = 255;
constexpr int RampLength = LastEntry - FirstEntry;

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
        for (ShadeChannel& channel : channels) StepComponent(channel.Step, channel.Value);
    }
}

void PreparePreview(float red, float green, float blue) {
    DrawPreviewFrame();
    BuildShadeRamp(red, green, blue);
}
