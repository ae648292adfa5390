/*
 * Writes what the machine's screen holds to files, as a block-scaled PNG, a PPM of colour values
 * or plain text. Each writer reads Video() when called, so it must be called while the wanted
 * screen is still there. The two picture writers turn text mode away before opening the file,
 * which leaves an existing one untouched.
 */
#include "tools/qen_shot/shot_picture.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "platform/video_memory.h"

namespace {

constexpr int BlockWidth = 5;
constexpr int BlockHeight = 6;

// Closes the file when a function is left before Finish, as when an allocation throws.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Gives up ownership first, so the file is closed once. fclose stands before written so that it
// runs even after a short write, and its result counts because buffered bytes can still fail
// there.
bool Finish(File file, bool written) { return std::fclose(file.release()) == 0 && written; }

using PpmPixel = std::array<unsigned char, 3>;

PpmPixel PpmValues(const VideoMemory& video, int index, bool eightBit) {
    if (eightBit) {
        const PaletteColor& color = video.Palette[static_cast<std::size_t>(index)];
        return {color.Red, color.Green, color.Blue};
    }
    // An entry without levels becomes black here; on the 6-bit scale no pixel shows such an entry.
    const auto levels = static_cast<std::uint32_t>(EntryLevels(video, index).value_or(0));
    // Red is in the lowest byte: 42 + 256 * 21 + 65536 * 63 gives 42, 21, 63.
    const auto level = [levels](int shift) { return static_cast<unsigned char>((levels >> shift) & 63); };
    return {level(0), level(8), level(16)};
}

}  // namespace

bool WriteAspectPng(const std::string& path) {
    if (Video().TextMode) return false;
    return WriteScreenPngBlocks(path, BlockWidth, BlockHeight);
}

bool WriteLevelsPpm(const std::string& path) {
    const VideoMemory& video = Video();
    if (video.TextMode) return false;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    // Decided once for the whole picture, since a PPM has a single maxval for all its pixels.
    const bool eightBit = ShowsEightBitEntries(video);
    std::fprintf(file.get(), "P6\n%d %d\n%d\n", ScreenWidth, ScreenHeight, eightBit ? 255 : 63);
    std::array<PpmPixel, PaletteSize> entries{};
    for (int i = 0; i < PaletteSize; ++i)
        entries[static_cast<std::size_t>(i)] = PpmValues(video, i, eightBit);
    std::vector<unsigned char> values;
    values.reserve(video.Pixels.size() * 3);
    for (const std::uint8_t index : video.Pixels)
        values.insert(values.end(), entries[index].begin(), entries[index].end());
    const bool written = std::fwrite(values.data(), 1, values.size(), file.get()) == values.size();
    return Finish(std::move(file), written);
}

bool WriteTextScreenLines(const std::string& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const std::string text = TextScreenPlain(Video());
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    return Finish(std::move(file), written);
}
