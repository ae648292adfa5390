/*
 * Decodes PNG files into packed pixels and words the difference between two such pictures for a
 * test's failure message. ReadPngPicture has libpng convert whatever the file holds to 8-bit RGB,
 * so two files packed differently but showing the same colours give equal pixels.
 * PictureDifference then works on the decoded pictures alone.
 */
#include "tests/support/png_picture.h"

#include <png.h>

#include <cstdio>

namespace {

std::string Size(const RgbPicture& picture) {
    return std::to_string(picture.Width) + " x " + std::to_string(picture.Height);
}

std::string Colour(std::uint32_t pixel) {
    // Six digits and the terminator take seven bytes; the mask below keeps the number to six
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(pixel & 0xFFFFFF));
    return text;
}

}  // namespace

std::optional<RgbPicture> ReadPngPicture(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Set between the two libpng calls: the first fills in the file's own format, and both
    // PNG_IMAGE_SIZE and the second go by this field.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    RgbPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    picture.Pixels.reserve(bytes.size() / 3);
    // Three bytes make one pixel, red highest: AA, 00, 10 become 0xAA0010.
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        picture.Pixels.push_back(static_cast<std::uint32_t>(bytes[i]) << 16 |
                                 static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2]);
    }
    return picture;
}

std::string PictureDifference(const RgbPicture& expected, const RgbPicture& actual, int shown) {
    // Must come before the loop, which reads both pictures at the same coordinates and would run
    // outside a smaller one.
    if (expected.Width != actual.Width || expected.Height != actual.Height) {
        return "the picture is " + Size(actual) + ", not " + Size(expected);
    }
    long differing = 0;
    std::string first;
    for (int y = 0; y < expected.Height; ++y) {
        for (int x = 0; x < expected.Width; ++x) {
            if (expected.At(x, y) == actual.At(x, y)) continue;
            // Counts past the limit too, so the total is complete while the list stays short.
            if (differing++ < shown) {
                first += "\n  (" + std::to_string(x) + ", " + std::to_string(y) +
                         "): " + Colour(actual.At(x, y)) + ", not " + Colour(expected.At(x, y));
            }
        }
    }
    if (differing == 0) return "";
    return std::to_string(differing) + " of " + std::to_string(expected.Pixels.size()) +
           " pixels differ; the first, as x, y: actual RGB, not expected:" + first;
}
