// Rounding of reals to whole numbers: to the nearest, halves to the even
// neighbour, whatever the floating-point rounding mode is.
#pragma once

#include <cmath>

// Only for values already known to lie well inside the int range.
inline int RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1.0;
    } else if (fraction == 0.5) {
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return static_cast<int>(rounded);
}

// value clamped to low..high first, so any real (NaN included, which gives
// low) converts safely.
inline int RoundHalfEvenClamped(double value, int low, int high) {
    if (!(value > low)) return low;
    if (!(value < high)) return high;
    return RoundHalfEven(value);
}
