// The least a program of this kind does before its first frame, for bench/startup.py to hold the
// game against: a 540 x 960 window, Noto Sans CJK opened, one Japanese line drawn and one frame
// presented. Exits with status 1 when any of it fails.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
  const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  TTF_Font* face = TTF_OpenFont(font, 48);
  if (!renderer || !face) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* line =
      TTF_RenderUTF8_Blended(face, "はじめまして、こんにちは", SDL_Color{60, 40, 20, 255});
  SDL_Texture* texture = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
  if (!texture) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 251, 238, 221, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect at{20, 400, line->w, line->h};
  SDL_RenderCopy(renderer, texture, nullptr, &at);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(line);
  TTF_CloseFont(face);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
