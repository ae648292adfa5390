// The window: created once, shows the screen letterboxed and scaled with
// nearest-neighbour pixels.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen_services.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/start_size.h"
#include "platform/video_memory.h"

namespace {

// Until a file is loaded; then the title names it.
constexpr const char* WindowTitle = "QEN";

struct Window {
    SDL_Window* Handle = nullptr;
    SDL_Renderer* Renderer = nullptr;
    SDL_Texture* Screen = nullptr;
    SDL_Texture* TextScreen = nullptr;
    std::uint64_t ShownGeneration = 0;
    bool MustPresent = true;
    std::array<std::uint32_t, ScreenWidth * ScreenHeight> Rgb{};
};

Window window;

// The display the user is at: the one under the pointer, where SDL can tell.
int StartDisplay() {
    SDL_Point pointer{};
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    const int display = SDL_GetPointDisplayIndex(&pointer);
    return display >= 0 ? display : 0;
}

// Pixels per window unit: above 1 only where the desktop scales windows
// (Wayland on a HiDPI display).
int WindowScale(SDL_Window* handle) {
    int units = 0;
    int pixels = 0;
    int ignored = 0;
    SDL_GetWindowSize(handle, &units, &ignored);
    SDL_GetWindowSizeInPixels(handle, &pixels, &ignored);
    if (units <= 0 || pixels <= units) return 1;
    return (pixels + units / 2) / units;
}

WindowSize StartSize(const SDL_Rect& usable, int scale) { return StartWindowSize(usable.w, usable.h, scale); }

// Opened hidden at the size for one pixel a unit, then sized for the scale
// the window has on its display and shown.
SDL_Window* CreateWindow() {
    const int display = StartDisplay();
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(display, &usable);
    const WindowSize unscaled = StartSize(usable, 1);
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_Window* handle = SDL_CreateWindow(WindowTitle, centred, centred, unscaled.Width, unscaled.Height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (handle == nullptr) return nullptr;
    const int scale = WindowScale(handle);
    if (scale != 1) {
        const WindowSize scaled = StartSize(usable, scale);
        SDL_SetWindowSize(handle, scaled.Width, scaled.Height);
        SDL_SetWindowPosition(handle, centred, centred);
    }
    SDL_ShowWindow(handle);
    return handle;
}

// The texture where place puts it in the window's pixels, black around it.
void PresentTexture(SDL_Texture* texture, ContentRect (*place)(int, int)) {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(window.Renderer, &outputWidth, &outputHeight);
    const ContentRect content = place(outputWidth, outputHeight);
    const SDL_Rect target{content.Left, content.Top, content.Width, content.Height};
    SDL_SetRenderDrawColor(window.Renderer, 0, 0, 0, 255);
    SDL_RenderClear(window.Renderer);
    SDL_RenderCopy(window.Renderer, texture, nullptr, &target);
    SDL_RenderPresent(window.Renderer);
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
    window.Handle = CreateWindow();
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
    if (window.TextScreen != nullptr) SDL_DestroyTexture(window.TextScreen);
    if (window.Screen != nullptr) SDL_DestroyTexture(window.Screen);
    if (window.Renderer != nullptr) SDL_DestroyRenderer(window.Renderer);
    if (window.Handle != nullptr) SDL_DestroyWindow(window.Handle);
    window.TextScreen = nullptr;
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
    PresentTexture(window.Screen, LetterboxRect);
}

void ScreenNeedsPresenting() { window.MustPresent = true; }

void PresentTextScreen() {
    if (window.Renderer == nullptr) return;
    if (window.TextScreen == nullptr) {
        window.TextScreen = SDL_CreateTexture(window.Renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                              TextScreenPixelWidth, TextScreenPixelHeight);
        if (window.TextScreen == nullptr) return;
    }
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(TextScreenPixelWidth * TextScreenPixelHeight));
    TextScreenToRgb(Video(), rgb.data());
    SDL_UpdateTexture(window.TextScreen, nullptr, rgb.data(),
                      static_cast<int>(TextScreenPixelWidth * sizeof(std::uint32_t)));
    PresentTexture(window.TextScreen, TextScreenRect);
}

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
