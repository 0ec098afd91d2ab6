#include "platform/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "helpers/TempFolder.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/ReadyPictures.h"
#include "platform/render/Sprite.h"

namespace zabo {
namespace {

// Pixels of random colour and alpha from `seed`, those where `clear` says so see-through.
template <class Clear>
Bitmap RandomPicture(int width, int height, std::uint32_t seed, Clear clear) {
  Bitmap picture(width, height);
  auto next = [&seed] {
    return static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.At(x, y) = {next(), next(), next(), clear(x, y) ? std::uint8_t{0} : next()};
  return picture;
}

TEST(BitmapTest, ShrunkAveragesTheAreaByAlphaAndClearPixelsKeepTheirColour) {
  Bitmap picture(4, 2, {255, 255, 255, 0});  // clear white on the right
  for (int y = 0; y < 2; ++y) {
    picture.At(0, y) = {255, 0, 0, 255};
    picture.At(1, y) = {0, 0, 255, 255};
    picture.At(2, y) = {0, 255, 0, 255};  // half of the second output pixel
  }
  const Bitmap half = picture.Shrunk(2, 1);
  ASSERT_EQ(half.Width(), 2);
  ASSERT_EQ(half.Height(), 1);
  EXPECT_EQ(half.At(0, 0), (Rgba8{128, 0, 128, 255}));
  // The clear pixel lends alpha but no colour.
  EXPECT_EQ(half.At(1, 0), (Rgba8{0, 255, 0, 128}));
  const Bitmap clear = Bitmap(4, 4, {255, 255, 255, 0}).Shrunk(1, 1);
  EXPECT_EQ(clear.At(0, 0), (Rgba8{255, 255, 255, 0}));
  // A third of a pixel at a time: the weights still add up to one.
  EXPECT_EQ(Bitmap(3, 3, {10, 20, 30, 255}).Shrunk(2, 2).At(1, 1), (Rgba8{10, 20, 30, 255}));
}

// Halving (a 540-pixel window of the 1080-pixel canvas) takes a faster path with the same sums:
// every pixel within one step of the alpha-weighted average, clear ones keeping their colour.
TEST(BitmapTest, HalvingAgreesWithTheAlphaWeightedAverage) {
  const Bitmap picture = RandomPicture(64, 48, 12345, [](int x, int) { return x < 8; });
  const Bitmap half = picture.Shrunk(32, 24);
  ASSERT_EQ(half.Width(), 32);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x) {
      double alpha = 0, weighted[3] = {}, plain[3] = {};
      for (int k = 0; k < 4; ++k) {
        const Rgba8 p = picture.At(2 * x + k % 2, 2 * y + k / 2);
        const double c[3] = {static_cast<double>(p.r), static_cast<double>(p.g),
                             static_cast<double>(p.b)};
        alpha += p.a / 4.0;
        for (int i = 0; i < 3; ++i) {
          weighted[i] += c[i] * p.a;
          plain[i] += c[i] / 4;
        }
      }
      const Rgba8 got = half.At(x, y);
      const std::uint8_t channels[3] = {got.r, got.g, got.b};
      EXPECT_NEAR(got.a, alpha, 1) << x << "," << y;
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(channels[i], alpha > 0.5 ? weighted[i] / (alpha * 4) : plain[i], 1)
            << x << "," << y << " channel " << i;
    }
}

// A picture read and shrunk at once is the one read and then shrunk, at any size, halving too;
// a file of another size is refused.
TEST(BitmapTest, APictureShrunkAsItIsReadIsTheOneShrunkAfterReading) {
  test::TempFolder folder;
  const std::string path = (folder.Path() / "picture.png").string();
  const Bitmap picture = RandomPicture(60, 40, 777, [](int, int y) { return y < 5; });
  picture.SavePng(path);
  const Bitmap read = Bitmap::LoadPng(path);
  for (const auto& [w, h] : {std::pair{60, 40}, {30, 20}, {23, 17}, {1, 1}}) {
    const Bitmap shrunk = Bitmap::LoadPngShrunk(path, 60, 40, w, h);
    const Bitmap expected = read.Shrunk(w, h);
    ASSERT_EQ(shrunk.Width(), w);
    ASSERT_EQ(shrunk.Height(), h);
    EXPECT_TRUE(std::equal(shrunk.Data(), shrunk.Data() + w * h, expected.Data())) << w << "x" << h;
  }
  EXPECT_THROW(Bitmap::LoadPngShrunk(path, 40, 60, 20, 30), std::runtime_error);
}

// Left half red, right half blue.
Bitmap Halves() {
  Bitmap picture(200, 200, {0, 0, 255, 255});
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 100; ++x) picture.At(x, y) = {255, 0, 0, 255};
  return picture;
}

TEST(SdlRendererTest, AWindowSmallerThanTheCanvasLetsThePixelsGoAndAnotherRendererPaintsThemAgain) {
  int paints = 0;
  const SpritePtr lazy = Sprite::Lazy(200, 200, [&] {
    ++paints;
    return Halves();
  });
  const SpritePtr kept = Sprite::Create(Halves());
  DrawList list;
  list.AddSprite(lazy, Rect{440, 860, 200, 200}, Color::White());
  list.AddSprite(kept, Rect{440, 1260, 200, 200}, Color::White());

  auto half = SdlRenderer::CreateOffscreen(540, 960);  // half the canvas
  half->Draw(list);
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(lazy->Painted());
  EXPECT_TRUE(kept->Painted());  // nothing could paint it again
  const Bitmap small = half->ReadPixels();
  for (int y : {480, 680}) {
    EXPECT_EQ(small.At(245, y), (Rgba8{255, 0, 0, 255})) << y;
    EXPECT_EQ(small.At(295, y), (Rgba8{0, 0, 255, 255})) << y;
  }
  half->Draw(list);  // drawn from the texture it keeps
  EXPECT_EQ(paints, 1);

  auto whole = SdlRenderer::CreateOffscreen(1080, 1920);
  whole->Draw(list);
  EXPECT_EQ(paints, 2);
  const Bitmap large = whole->ReadPixels();
  EXPECT_EQ(large.At(539, 960), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(large.At(540, 960), (Rgba8{0, 0, 255, 255}));
}

// A sprite that can shrink its picture as it makes it does so while the whole picture is not in
// memory, and shrinks the whole one once it is.
TEST(SpriteTest, AShrunkPainterStandsInForPaintingTheWholePicture) {
  int paints = 0, shrunkPaints = 0;
  const SpritePtr lazy = Sprite::Lazy(200, 200, [&] {
    ++paints;
    return Halves();
  });
  lazy->SetShrunkPainter([&](int width, int height) {
    ++shrunkPaints;
    return Halves().Shrunk(width, height);
  });
  EXPECT_EQ(lazy->Shrunk(0.25f).Width(), 50);
  EXPECT_EQ(shrunkPaints, 1);
  EXPECT_EQ(paints, 0);
  EXPECT_FALSE(lazy->Painted());
  lazy->ReleasePixels();
  EXPECT_EQ(lazy->Pixels().At(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(lazy->Shrunk(0.5f).At(99, 50), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(shrunkPaints, 1);
}

TEST(SdlRendererTest, APicturePreparedForTheWindowsScaleIsNotPaintedAgainWhenDrawn) {
  int paints = 0;
  const SpritePtr lazy = Sprite::Lazy(200, 200, [&] {
    ++paints;
    return Halves();
  });
  auto half = SdlRenderer::CreateOffscreen(540, 960);
  Sprite::ShownScale(0.5f);  // as a window of that size tells
  lazy->Prepare();
  Sprite::ShownScale(1);
  EXPECT_FALSE(lazy->Painted());  // only the shrunk copy is kept
  DrawList list;
  list.AddSprite(lazy, Rect{440, 860, 200, 200}, Color::White());
  half->Draw(list);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(half->ReadPixels().At(245, 480), (Rgba8{255, 0, 0, 255}));
}

TEST(SdlRendererTest, TexturesNotDrawnAreKeptForAWhileWithinABudgetTheOnesUnusedLongestGoingFirst) {
  int paints[4] = {0, 0, 0, 0};
  std::vector<SpritePtr> sprites;  // 1.25 MB each as a texture at the canvas's scale
  for (int& count : paints)
    sprites.push_back(Sprite::Lazy(560, 560, [&count] {
      ++count;
      return Bitmap(560, 560, {10, 20, 30, 255});
    }));
  auto whole = SdlRenderer::CreateOffscreen(1080, 1920);
  auto draw = [&](const std::vector<SpritePtr>& shown) {
    DrawList list;
    for (const SpritePtr& sprite : shown)
      list.AddSprite(sprite, Rect{260, 680, 560, 560}, Color::White());
    whole->Draw(list);
  };
  for (int i = 0; i < 3; ++i) draw({sprites[static_cast<std::size_t>(i)]});
  EXPECT_EQ(whole->TextureCount(), 3u);  // two unused, within the budget
  draw({sprites[3]});
  draw({});
  // Four unused are over it: the one drawn first went.
  EXPECT_EQ(whole->TextureCount(), 3u);
  draw({sprites[1], sprites[2], sprites[3]});
  EXPECT_EQ(paints[1] + paints[2] + paints[3], 3);
  draw({sprites[0]});
  EXPECT_EQ(paints[0], 2);
  // Ten seconds unused, a big text goes; the pictures stay while their sprites live (the next
  // game shows them again), within the budget.
  const SpritePtr small = Sprite::Create(Bitmap(100, 100, {10, 20, 30, 255}));
  const SpritePtr text = Sprite::Create(Bitmap(700, 100, {10, 20, 30, 255}));
  text->SetPaintedWhereDrawn();
  draw({small, text});
  EXPECT_EQ(whole->TextureCount(), 5u);  // one of the big ones made room
  for (int frame = 0; frame < 601; ++frame) draw({});
  EXPECT_EQ(whole->TextureCount(), 4u);
  sprites.clear();
  draw({});
  EXPECT_EQ(whole->TextureCount(), 1u);  // their sprites are gone
}

// Pictures kept ready get their textures in the frames before they are shown, a few in a frame,
// and keep them past the budget and any time unused, until their sprites go.
TEST(SdlRendererTest, PicturesKeptReadyAreMadeBeforeTheyAreShownAndKeptWhileTheyLive) {
  int paints = 0;
  std::vector<SpritePtr> kept;  // 1.25 MB each: five are over the budget of those unused
  for (int i = 0; i < 5; ++i)
    kept.push_back(Sprite::Lazy(560, 560, [&paints] {
      ++paints;
      return Bitmap(560, 560, {10, 20, 30, 255});
    }));
  ReadyPictures::Keep(kept);
  auto whole = SdlRenderer::CreateOffscreen(1080, 1920);
  for (int frame = 0; frame < 700; ++frame) whole->Draw(DrawList{});
  EXPECT_EQ(paints, 5);
  {
    DrawList list;
    for (const SpritePtr& sprite : kept)
      list.AddSprite(sprite, Rect{260, 680, 560, 560}, Color::White());
    whole->Draw(list);
  }
  EXPECT_EQ(paints, 5);  // none painted again to be shown
  EXPECT_EQ(whole->ReadPixels().At(540, 960), (Rgba8{10, 20, 30, 255}));
  const std::size_t withKept = whole->TextureCount();
  kept.clear();
  whole->Draw(DrawList{});
  EXPECT_EQ(whole->TextureCount(), withKept - 5);
}

// A game about to start needs every picture kept ready: those still without a texture are all
// made at the next frame, not a few in a frame.
TEST(SdlRendererTest, PicturesKeptReadyAreAllMadeAtTheNextFrameWhenNeededNow) {
  int paints = 0;
  std::vector<SpritePtr> kept;
  for (int i = 0; i < 6; ++i)
    kept.push_back(Sprite::Lazy(64, 64, [&paints] {
      ++paints;
      return Bitmap(64, 64, {10, 20, 30, 255});
    }));
  ReadyPictures::Keep(kept);
  auto whole = SdlRenderer::CreateOffscreen(1080, 1920);
  whole->Draw(DrawList{});
  ASSERT_LT(paints, 6);
  ReadyPictures::NeedAllNow();
  whole->Draw(DrawList{});
  EXPECT_EQ(paints, 6);
}

}  // namespace
}  // namespace zabo
