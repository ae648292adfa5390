// Whether two PNG files show the same pixels, however they are packed.
//   qen_same_picture EXPECTED.png ACTUAL.png
// Exit status 0 when they do, 1 when not (the difference is printed), 2 when
// either cannot be read.
#include <cstdio>
#include <optional>
#include <string>

#include "tests/support/png_picture.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qen_same_picture EXPECTED.png ACTUAL.png\n");
        return 2;
    }
    const std::optional<RgbPicture> expected = ReadPngPicture(argv[1]);
    const std::optional<RgbPicture> actual = ReadPngPicture(argv[2]);
    for (const auto& [picture, path] : {std::pair{&expected, argv[1]}, std::pair{&actual, argv[2]}}) {
        if (!*picture) {
            std::fprintf(stderr, "qen_same_picture: cannot read %s\n", path);
            return 2;
        }
    }
    const std::string difference = PictureDifference(*expected, *actual);
    if (difference.empty()) return 0;
    std::printf("%s: %s\n", argv[2], difference.c_str());
    return 1;
}
