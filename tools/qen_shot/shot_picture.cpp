#include "tools/qen_shot/shot_picture.h"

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Finish(File file, bool written) { return std::fclose(file.release()) == 0 && written; }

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
    std::fprintf(file.get(), "P6\n%d %d\n63\n", ScreenWidth, ScreenHeight);
    std::vector<unsigned char> levels;
    levels.reserve(video.Pixels.size() * 3);
    for (const std::uint8_t index : video.Pixels) {
        const auto value = static_cast<std::uint32_t>(video.Palette[index]);
        levels.push_back(static_cast<unsigned char>(value & 63));
        levels.push_back(static_cast<unsigned char>((value >> 8) & 63));
        levels.push_back(static_cast<unsigned char>((value >> 16) & 63));
    }
    const bool written = std::fwrite(levels.data(), 1, levels.size(), file.get()) == levels.size();
    return Finish(std::move(file), written);
}

bool WriteTextScreenLines(const std::string& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const std::string text = TextScreenPlain(Video());
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    return Finish(std::move(file), written);
}
