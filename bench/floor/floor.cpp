// The speed floor: opens the app's window with the app's renderer, draws one line
// of Andika, presents one frame and exits (with --stay, once the window is closed).
// The app's start-up to first frame is measured against this.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/sdl/window_setup.h"

int main(int argc, char** argv) {
    using namespace mm::sdl;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "floor_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = createAppWindow();
    SDL_Renderer* renderer = window ? createAppRenderer(window) : nullptr;
    int width = 0, height = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
    const std::string face = std::string(MM_ASSET_DIR) + "/fonts/" + kFontRegular;
    TTF_Font* font = renderer ? TTF_OpenFont(face.c_str(), height * 56 / 1080) : nullptr;
    if (!font) {
        std::fprintf(stderr, "floor_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_PumpEvents();

    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Math Meadow", SDL_Color{0x2B, 0x2B, 0x3A, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    SDL_SetRenderDrawColor(renderer, 0xCF, 0xEF, 0xFF, 255);
    SDL_RenderClear(renderer);
    if (text) {
        const SDL_Rect where{(width - line->w) / 2, (height - line->h) / 2, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &where);
    }
    SDL_RenderPresent(renderer);
    if (argc > 1 && std::strcmp(argv[1], "--stay") == 0) {
        SDL_Event event;
        while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        }
    }

    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
