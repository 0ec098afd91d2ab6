#include "platform/render/PictureTurn.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace zabo {
namespace {

// What SDL's software renderer makes of `picture` turned by `degrees` into a clear target of
// `bw` x `bh` with the upright picture at `at`, as the game's renderer asked it to before.
std::vector<std::uint32_t> TurnedBySdl(const std::vector<std::uint32_t>& picture, int w, int h,
                                       double degrees, int flip, int bw, int bh, const SDL_Rect& at,
                                       SDL_Rect part = {}) {
  if (part.w == 0) part = {0, 0, w, h};
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
  SDL_Texture* from =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(from, nullptr, picture.data(), w * 4);
  SDL_SetTextureScaleMode(from, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_RenderCopyEx(renderer, from, &part, &at, degrees, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
  std::vector<std::uint32_t> out(static_cast<std::size_t>(bw) * bh);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), bw * 4);
  SDL_DestroyTexture(target);
  SDL_DestroyTexture(from);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
  return out;
}

// The game's own turn gives SDL's pixels exactly, for odd and even sizes, every kind of angle
// (quarter turns, half degrees, negative ones) and every flip, with soft see-through edges.
TEST(PictureTurnTest, TurnsPixelForPixelAsSdlsSoftwareRendererDoes) {
  std::mt19937 random(7);
  const struct { int w, h; } sizes[] = {{1, 1}, {2, 3}, {17, 17}, {40, 23}, {64, 64}};
  const double angles[] = {0, 0.5, 1, 12.5, 45, 89.5, 90, 135, 180, 270, 300.5, 359.5, -30, -90};
  for (const auto& size : sizes) {
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(size.w) * size.h);
    for (auto& p : picture) p = random();
    for (double degrees : angles)
      for (int flip = 0; flip < 4; ++flip) {
        if (degrees == 0 && flip == 0) continue;  // SDL does not turn that one
        const int bw = size.w + size.h + 3, bh = size.w + size.h + 1;
        const SDL_Rect at{(bw - size.w) / 2, (bh - size.h) / 2, size.w, size.h};
        const auto expected = TurnedBySdl(picture, size.w, size.h, degrees, flip, bw, bh, at);
        std::vector<std::uint32_t> turned(expected.size(), 0);
        if (size.w >= 17) {  // a tiny one can fall between the samples
          ASSERT_NE(expected, turned) << "SDL drew nothing: " << size.w << "x" << size.h << " at "
                                      << degrees << " flip " << flip;
        }
        auto* from = reinterpret_cast<std::uint8_t*>(picture.data());
        auto* into = reinterpret_cast<std::uint8_t*>(turned.data());
        TurnPicture({from, size.w, size.h, size.w * 4}, degrees, flip & 1, flip & 2,
                    {into, bw, bh, bw * 4}, at.x, at.y);
        ASSERT_EQ(turned, expected)
            << size.w << "x" << size.h << " at " << degrees << " degrees, flip " << flip;
      }
  }
}

// A part of a picture, or one drawn bigger or smaller, brought to size first, then turned, gives
// what SDL gives when it copies that part at that size turned.
TEST(PictureTurnTest, APartOrAScaledPictureIsBroughtToSizeAsSdlDoes) {
  std::mt19937 random(11);
  constexpr int kW = 40, kH = 30;
  std::vector<std::uint32_t> picture(kW * kH);
  for (auto& p : picture) p = random();
  auto* from = reinterpret_cast<std::uint8_t*>(picture.data());
  const struct {
    SDL_Rect part;
    int w, h;
    double degrees;
    int flip;
  } cases[] = {
      {{0, 0, kW, kH}, 28, 21, 30, 0},    // smaller
      {{0, 0, kW, kH}, 57, 43, 0, 1},     // bigger, flipped only
      {{5, 3, 20, 20}, 20, 20, 12.5, 0},  // a part at its own size
      {{5, 3, 20, 20}, 13, 14, 180, 2},   // a part, smaller
  };
  for (const auto& c : cases) {
    const int bw = c.w + c.h + 2, bh = c.w + c.h + 2;
    const SDL_Rect at{(bw - c.w) / 2, (bh - c.h) / 2, c.w, c.h};
    const auto expected = TurnedBySdl(picture, kW, kH, c.degrees, c.flip, bw, bh, at, c.part);
    std::vector<std::uint32_t> sized(static_cast<std::size_t>(c.w) * c.h);
    auto* sizedBytes = reinterpret_cast<std::uint8_t*>(sized.data());
    ASSERT_TRUE(StretchPicture({from, kW, kH, kW * 4}, c.part.x, c.part.y, c.part.w, c.part.h,
                               {sizedBytes, c.w, c.h, c.w * 4}));
    std::vector<std::uint32_t> turned(expected.size(), 0);
    TurnPicture({sizedBytes, c.w, c.h, c.w * 4}, c.degrees, c.flip & 1, c.flip & 2,
                {reinterpret_cast<std::uint8_t*>(turned.data()), bw, bh, bw * 4}, at.x, at.y);
    ASSERT_NE(expected, std::vector<std::uint32_t>(expected.size(), 0));
    EXPECT_EQ(turned, expected) << c.w << "x" << c.h << " at " << c.degrees;
  }
  std::vector<std::uint32_t> small(4);
  EXPECT_FALSE(StretchPicture({from, kW, kH, kW * 4}, 30, 0, 20, 10,
                              {reinterpret_cast<std::uint8_t*>(small.data()), 2, 2, 8}));
}

// Outside the part it names, a turned picture has only clear pixels: for pictures with clear
// margins, stray pixels in their corners, and none at all, at any turn and flip. Of a round
// piece at 45 degrees it keeps much less than the box.
TEST(PictureTurnTest, TheVisiblePartHoldsEveryPixelThatIsNotClear) {
  constexpr int kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;  // of ARGB8888 in memory
  std::mt19937 random(5);
  auto disc = [&](int w, int h) {
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float dx = x + 0.5f - w / 2.0f, dy = y + 0.5f - h / 2.0f;
        const bool inside = dx * dx + dy * dy < (w / 2.0f - 2) * (h / 2.0f - 2);
        picture[y * w + x] = inside ? random() | 0x01000000u : random() & 0x00FFFFFFu;
      }
    return picture;
  };
  auto corners = [&](int w, int h) {
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * h, 0x00FFFFFFu);
    picture.front() = picture.back() = 0x01FFFFFFu;
    picture[w - 1] = 0xFF000000u;
    return picture;
  };
  const struct { int w, h; } sizes[] = {{1, 1}, {9, 5}, {40, 23}, {64, 64}};
  const double angles[] = {0.5, 12.5, 45, 90, 135, 180, 300.5, -30};
  for (const auto& size : sizes)
    for (const auto& picture : {disc(size.w, size.h), corners(size.w, size.h),
                                std::vector<std::uint32_t>(size.w * size.h, 0x00FFFFFFu)})
      for (double degrees : angles)
        for (int flip = 0; flip < 4; ++flip) {
          const int bw = size.w + size.h + 3, bh = size.w + size.h + 1;
          const int atX = (bw - size.w) / 2 + (flip == 3 ? 9 : 0), atY = (bh - size.h) / 2;
          auto* from = reinterpret_cast<std::uint8_t*>(const_cast<std::uint32_t*>(picture.data()));
          std::vector<std::uint32_t> turned(static_cast<std::size_t>(bw) * bh, 0);
          TurnPicture({from, size.w, size.h, size.w * 4}, degrees, flip & 1, flip & 2,
                      {reinterpret_cast<std::uint8_t*>(turned.data()), bw, bh, bw * 4}, atX, atY);
          const PixelBox part = VisibleWhenTurned({from, size.w, size.h, size.w * 4}, kAlphaByte,
                                                  degrees, flip & 1, flip & 2, bw, bh, atX, atY);
          ASSERT_TRUE(part.x >= 0 && part.y >= 0 && part.x + part.w <= bw && part.y + part.h <= bh);
          for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
              const bool in =
                  x >= part.x && y >= part.y && x < part.x + part.w && y < part.y + part.h;
              if (in) continue;
              ASSERT_EQ(turned[y * bw + x] >> 24, 0u)
                  << size.w << "x" << size.h << " at " << degrees << " flip " << flip << ": pixel "
                  << x << "," << y << " outside " << part.x << "," << part.y << " " << part.w << "x"
                  << part.h;
            }
        }
  const auto round = disc(64, 64);
  auto* from = reinterpret_cast<std::uint8_t*>(const_cast<std::uint32_t*>(round.data()));
  const PixelBox part =
      VisibleWhenTurned({from, 64, 64, 64 * 4}, kAlphaByte, 45, false, false, 94, 94, 15, 15);
  EXPECT_LT(part.w * part.h, 94 * 94 * 6 / 10);
  const std::vector<std::uint32_t> clear(64 * 64, 0x00FFFFFFu);
  EXPECT_EQ(
      VisibleWhenTurned({reinterpret_cast<std::uint8_t*>(const_cast<std::uint32_t*>(clear.data())),
                         64, 64, 64 * 4},
                        kAlphaByte, 45, false, false, 94, 94, 15, 15)
          .w,
      0);
}

// A turned picture larger than its target is cut at the target's edges, never written past them.
TEST(PictureTurnTest, WritesOnlyInsideTheTarget) {
  std::vector<std::uint32_t> picture(30 * 30, 0xFFFFFFFF);
  std::vector<std::uint32_t> target(12 * 12 + 12, 0x12345678);  // a row of guard pixels after
  auto* from = reinterpret_cast<std::uint8_t*>(picture.data());
  auto* into = reinterpret_cast<std::uint8_t*>(target.data());
  TurnPicture({from, 30, 30, 30 * 4}, 30, false, false, {into, 12, 12, 12 * 4}, -9, -9);
  for (std::size_t i = 12 * 12; i < target.size(); ++i) EXPECT_EQ(target[i], 0x12345678u);
  EXPECT_EQ(target[6 * 12 + 6], 0xFFFFFFFFu);
}

}  // namespace
}  // namespace zabo
