// The smallest SDL2 program that does what the editor's window does: a
// 960 x 720 window showing a 320 x 200 picture scaled with sharp pixels
// through a renderer, blocked in SDL_WaitEvent. Each key or button press
// changes the picture's colour and draws it again. The reference beside
// which the editor's idle cost and its key and click to frame times are
// given. It honours SDL's own hints from the environment, as the editor does.
//   sdl_reference        (Esc or closing the window ends it)
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void Draw(SDL_Renderer* renderer, SDL_Texture* texture, std::uint32_t colour) {
    std::vector<std::uint32_t> pixels(320 * 200, colour);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 320 * 4);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const int w = width * 3 <= height * 4 ? width : height * 4 / 3;
    const int h = w * 3 / 4;
    const SDL_Rect target{(width - w) / 2, (height - h) / 2, w, h};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_reference: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("QEN reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          960, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                                   SDL_TEXTUREACCESS_STREAMING, 320, 200)
                                               : nullptr;
    if (texture == nullptr) {
        std::fprintf(stderr, "sdl_reference: %s\n", SDL_GetError());
        return 1;
    }
    std::uint32_t colour = 0x2a2a2a;
    Draw(renderer, texture, colour);
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) break;
        if ((event.type == SDL_KEYDOWN && event.key.repeat == 0) || event.type == SDL_MOUSEBUTTONDOWN) {
            colour ^= 0x553300;
            Draw(renderer, texture, colour);
        } else if (event.type == SDL_WINDOWEVENT) {
            Draw(renderer, texture, colour);
        }
    }
    SDL_Quit();
    return 0;
}
