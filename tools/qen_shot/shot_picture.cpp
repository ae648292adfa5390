#include "tools/qen_shot/shot_picture.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/screen_services.h"
#include "platform/video_memory.h"

namespace {

constexpr int BlockWidth = 5;
constexpr int BlockHeight = 6;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Finish(File file, bool written) {
    return std::fclose(file.release()) == 0 && written;
}

// Rows of RGB bytes, one per screen row, each pixel widened to a block.
std::vector<png_byte> BlockRow(const std::vector<std::uint32_t>& rgb, int y) {
    std::vector<png_byte> row;
    row.reserve(static_cast<std::size_t>(ScreenWidth * BlockWidth * 3));
    for (int x = 0; x < ScreenWidth; ++x) {
        const std::uint32_t pixel = rgb[static_cast<std::size_t>(y * ScreenWidth + x)];
        for (int copy = 0; copy < BlockWidth; ++copy) {
            row.push_back(static_cast<png_byte>(pixel >> 16));
            row.push_back(static_cast<png_byte>(pixel >> 8));
            row.push_back(static_cast<png_byte>(pixel));
        }
    }
    return row;
}

bool WriteBlocks(std::FILE* file, const std::vector<std::uint32_t>& rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < ScreenHeight; ++y) rows.push_back(BlockRow(rgb, y));
    // libpng reports errors by longjmp to here; everything with a destructor
    // exists already.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, ScreenWidth * BlockWidth, ScreenHeight * BlockHeight, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (std::vector<png_byte>& row : rows) {
        for (int copy = 0; copy < BlockHeight; ++copy) png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WriteAspectPng(const std::string& path) {
    if (Video().TextMode) return false;
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(ScreenWidth * ScreenHeight));
    VideoToRgb(Video(), rgb.data());
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written = WriteBlocks(file.get(), rgb);
    return Finish(std::move(file), written);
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
