// The window: created once, shows the screen letterboxed and scaled with
// nearest-neighbour pixels.
#include <array>
#include <cstdint>

#include "platform/screen_services.h"
#include "platform/sdl/sdl_parts.h"
#include "platform/video_memory.h"

namespace {

// Until a file is loaded; then the title names it.
constexpr const char* WindowTitle = "QEN";

struct Window {
    SDL_Window* Handle = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Screen = nullptr;
    std::uint64_t ShownGeneration = 0;
    bool MustPresent = true;
    std::array<std::uint32_t, ScreenWidth * ScreenHeight> Rgb{};
};

Window window;

WindowSize StartSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return InitialWindowSize(1280, 1024);
    return InitialWindowSize(usable.w, usable.h);
}

bool Fail(std::string& error) {
    error = SDL_GetError();
    CloseWindow();
    return false;
}

}  // namespace

bool OpenWindow(std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // For a 320 x 200 picture SDL's software renderer, drawing straight into
    // the window's own framebuffer, starts sooner and holds far less than a
    // GL renderer, whose rasteriser brings its libraries and threads. The
    // environment (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) still
    // picks another.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const WindowSize size = StartSize();
    window.Handle = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                     size.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window.Handle == nullptr) return Fail(error);
    SDL_SetWindowMinimumSize(window.Handle, ScreenWidth, ScreenHeight);
    SetWindowIcon(window.Handle);
    window.Renderer = SDL_CreateRenderer(window.Handle, -1, 0);
    if (window.Renderer == nullptr) return Fail(error);
    window.Screen = SDL_CreateTexture(window.Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      ScreenWidth, ScreenHeight);
    if (window.Screen == nullptr) return Fail(error);
    window.MustPresent = true;
    PresentScreen();
    return true;
}

void CloseWindow() {
    if (window.Screen != nullptr) SDL_DestroyTexture(window.Screen);
    if (window.Renderer != nullptr) SDL_DestroyRenderer(window.Renderer);
    if (window.Handle != nullptr) SDL_DestroyWindow(window.Handle);
    window.Screen = nullptr;
    window.Renderer = nullptr;
    window.Handle = nullptr;
}

void PresentScreen() {
    const VideoMemory& video = Video();
    if (window.Renderer == nullptr || video.TextMode) return;
    if (!window.MustPresent && video.Generation == window.ShownGeneration) return;
    window.ShownGeneration = video.Generation;
    window.MustPresent = false;

    VideoToRgb(video, window.Rgb.data());
    SDL_UpdateTexture(window.Screen, nullptr, window.Rgb.data(),
                      static_cast<int>(ScreenWidth * sizeof(std::uint32_t)));
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(window.Renderer, &outputWidth, &outputHeight);
    const ContentRect content = LetterboxRect(outputWidth, outputHeight);
    const SDL_Rect target{content.Left, content.Top, content.Width, content.Height};
    SDL_SetRenderDrawColor(window.Renderer, 0, 0, 0, 255);
    SDL_RenderClear(window.Renderer);
    SDL_RenderCopy(window.Renderer, window.Screen, nullptr, &target);
    SDL_RenderPresent(window.Renderer);
}

void ScreenNeedsPresenting() { window.MustPresent = true; }

void ToggleFullScreen() {
    if (window.Handle == nullptr) return;
    const bool full = (SDL_GetWindowFlags(window.Handle) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window.Handle, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    window.MustPresent = true;
}

ContentRect MouseContentRect() {
    int width = 0;
    int height = 0;
    if (window.Handle != nullptr) SDL_GetWindowSize(window.Handle, &width, &height);
    return LetterboxRect(width, height);
}

SDL_Window* WindowHandle() { return window.Handle; }
