#include "colors/srgb_transfer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double EncodedKnee = 0.04045;
constexpr double LinearKnee = 0.0031308;
constexpr double Slope = 12.92;
constexpr double Scale = 1.055;
constexpr double Offset = 0.055;
constexpr double Exponent = 2.4;

}  // namespace

double LinearFromSrgb(double encoded) {
    return encoded <= EncodedKnee ? encoded / Slope : std::pow((encoded + Offset) / Scale, Exponent);
}

// NaN is taken as 0, so every input gives a value of 0 to 1.
double SrgbFromLinear(double linear) {
    const double c = linear > 0.0 ? std::min(linear, 1.0) : 0.0;
    return c <= LinearKnee ? Slope * c : Scale * std::pow(c, 1.0 / Exponent) - Offset;
}
