// The sRGB transfer between the linear light a colour file holds and the
// encoded values of a picture (a rendered image, a hex colour of a picker).
#pragma once

// An encoded value 0 to 1 as linear light (the same formula runs on outside
// the range, as the ray tracer's srgb keyword takes it).
double LinearFromSrgb(double encoded);
// Linear light as the encoded value a picture holds: clamped to 0 to 1 first.
double SrgbFromLinear(double linear);
