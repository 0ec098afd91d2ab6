// The least a program of this kind does before its first frame, for bench/startup.py to hold the
// game against: a 540 x 960 window, Noto Sans CJK opened, one Japanese line drawn and one frame
// presented. Exits with status 1 when any of it fails. With --hold it says "First frame on
// screen" once the frame is up and waits for its standard input to close, so that its memory can
// be read while it lives.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool hold = argc > 1 && std::strcmp(argv[1], "--hold") == 0;
  const char* font =
      argc > 1 + hold ? argv[1 + hold] : "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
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
  if (hold) {
    std::fputs("First frame on screen\n", stderr);
    while (std::getchar() != EOF) {
    }
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(line);
  TTF_CloseFont(face);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
