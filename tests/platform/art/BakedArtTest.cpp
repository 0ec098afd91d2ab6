/*
 * Checks that a picture is read from a ready-made file where that file is good, and painted by
 * code where it is not. Each test writes good and bad files to a temporary folder, then tells
 * where a result came from by its red value at (1, 1): 200 comes from a file, 10 from Painted. The
 * second test also writes a tab-separated list that gives the sprites their measures.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/art/BakedArt.h"
#include "platform/render/Bitmap.h"

namespace zabo {
namespace {

Bitmap Painted() {
  return Bitmap(4, 3, {10, 20, 30, 255});
}

TEST(BakedArtTest, ABakedPictureIsReadAndAnythingElseIsPainted) {
  test::TempFolder folder;
  const std::string dir = folder.Path().string();
  Bitmap(4, 3, {200, 100, 50, 128}).SavePng(dir + "/right.png");
  Bitmap(5, 3, {200, 100, 50, 128}).SavePng(dir + "/wrong-size.png");
  // The text begins with the real PNG signature, so a check of the signature alone would not turn
  // it away.
  std::ofstream(dir + "/damaged.png") << "\x89PNG\r\n\x1a\nnot really";
  EXPECT_EQ(BakedArt::LoadOr(dir, "right", 4, 3, Painted).At(1, 1).r, 200);
  for (const char* name : {"wrong-size", "damaged", "missing"})
    EXPECT_EQ(BakedArt::LoadOr(dir, name, 4, 3, Painted).At(1, 1).r, 10) << name;
  // Shrunk as read, with the same fallback.
  const Bitmap shrunk = BakedArt::LoadShrunkOr(dir, "right", 4, 3, 2, 2, Painted);
  EXPECT_EQ(shrunk.Width(), 2);
  // The file has one colour throughout, so shrinking leaves red at 200.
  EXPECT_EQ(shrunk.At(1, 1).r, 200);
  for (const char* name : {"wrong-size", "damaged", "missing"})
    EXPECT_EQ(BakedArt::LoadShrunkOr(dir, name, 4, 3, 2, 2, Painted).At(1, 1).r, 10) << name;
  BakedArt::PaintAlways(true);
  EXPECT_EQ(BakedArt::LoadOr(dir, "right", 4, 3, Painted).At(1, 1).r, 10);
  // The setting is static and would otherwise carry over to later tests in this process.
  BakedArt::PaintAlways(false);
}

// The catalogue of pictures made by code: a listed picture keeps its sprite's measures and is read
// from its file when first drawn; a bad line or a missing file falls back to making it.
TEST(BakedArtTest, ACataloguedPictureIsReadWithItsMeasuresAndABadOneIsMade) {
  test::TempFolder folder;
  const std::string dir = folder.Path().string();
  Bitmap(4, 3, {200, 100, 50, 128}).SavePng(dir + "/made-1.png");
  std::ofstream(dir + "/sprites.tsv")
      << "good\tmade-1.png\t4\t3\t50\t0.25\t0\t1\t2\t1\t2\t1 Good\n"
      << "gone\tmade-2.png\t4\t3\t100\t0.5\t0.5\t0\t0\t0\t0\t0 Gone\n"
      << "bad\tmade-3.png\tfour\t3\t100\t0.5\t0.5\t0\t0\t0\t0\t0 Bad\n"
      << "escape\t../made-1.png\t4\t3\t100\t0.5\t0.5\t0\t0\t0\t0\t0 Escape\n";
  int made = 0;
  auto make = [&made] {
    ++made;
    return Sprite::Create(Painted(), 100, {0.5f, 0.5f}, {}, "Made");
  };
  LogCapture log;
  const SpritePtr good = BakedArt::Made(dir, "good", make);
  EXPECT_EQ(good->Name(), "Good");
  EXPECT_FLOAT_EQ(good->PixelsPerUnit(), 50);
  EXPECT_FLOAT_EQ(good->Pivot().x, 0.25f);
  EXPECT_FLOAT_EQ(good->SliceBorder().top, 2);
  EXPECT_TRUE(good->TurnFree());
  EXPECT_EQ(good->Pixels().At(1, 1).r, 200);
  EXPECT_EQ(made, 0);

  EXPECT_EQ(BakedArt::Made(dir, "gone", make)->Pixels().At(1, 1).r, 10);
  EXPECT_EQ(made, 1);
  // These have a word for a width, a path that leaves the folder, and no line at all.
  for (const char* key : {"bad", "escape", "unlisted"})
    EXPECT_EQ(BakedArt::Made(dir, key, make)->Name(), "Made") << key;
  EXPECT_EQ(made, 4);
  EXPECT_EQ(log.Count(LogLevel::Warning, "catalogue"), 2);
}

}  // namespace
}  // namespace zabo
