// What the window shares with the desktop: its title and icon, the
// clipboard, and files dropped on it.
#include <string>

#include "platform/screen_services.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_icon.h"
#include "platform/utf8_text.h"

namespace {

std::string droppedFile;

}  // namespace

void SetWindowIcon(SDL_Window* handle) {
    // SDL copies the pixels; the surface only lends them.
    void* pixels = const_cast<std::uint32_t*>(WindowIconPixels.data());
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, WindowIconSize, WindowIconSize, 32,
                                                           WindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(handle, icon);
    SDL_FreeSurface(icon);
}

void TakeDrop(const SDL_DropEvent& drop) {
    if (drop.file == nullptr) return;
    if (drop.type == SDL_DROPFILE) droppedFile = drop.file;
    SDL_free(drop.file);
}

void SetWindowTitle(const std::string& title) {
    if (WindowHandle() == nullptr) return;
    // Names read from files may be any bytes; the desktop wants UTF-8.
    const std::string shown = ValidUtf8(title);
    // The editor sets it at every command turn; the desktop hears of changes only.
    if (shown == SDL_GetWindowTitle(WindowHandle())) return;
    SDL_SetWindowTitle(WindowHandle(), shown.c_str());
}

std::string ReadClipboard() {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return "";
    std::string copy(text);
    SDL_free(text);
    return copy;
}

void WriteClipboard(const std::string& text) { SDL_SetClipboardText(ValidUtf8(text).c_str()); }

// The polls of the keyboard and the mouse take the drop events.
bool FileWasDropped() { return !droppedFile.empty(); }

std::string TakeDroppedFile() {
    std::string name;
    name.swap(droppedFile);
    return name;
}
