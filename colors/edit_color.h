// The working colour: a copy of a row that only Save stores.
#pragma once

// Filter and transmit ride along with red, green and blue: no command but
// Clear and a paste changes them.
struct EditColor {
    bool operator==(const EditColor&) const = default;
    float Red = 0.0f;
    float Green = 0.0f;
    float Blue = 0.0f;
    float Filter = 0.0f;
    float Transmit = 0.0f;
};
