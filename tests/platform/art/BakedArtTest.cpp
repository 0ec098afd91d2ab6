#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/art/BakedArt.h"
#include "platform/render/Bitmap.h"
#include "support/TempFolder.h"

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
  std::ofstream(dir + "/damaged.png") << "\x89PNG\r\n\x1a\nnot really";
  EXPECT_EQ(BakedArt::LoadOr(dir, "right", 4, 3, Painted).At(1, 1).r, 200);
  for (const char* name : {"wrong-size", "damaged", "missing"})
    EXPECT_EQ(BakedArt::LoadOr(dir, name, 4, 3, Painted).At(1, 1).r, 10) << name;
  BakedArt::PaintAlways(true);
  EXPECT_EQ(BakedArt::LoadOr(dir, "right", 4, 3, Painted).At(1, 1).r, 10);
  BakedArt::PaintAlways(false);
}

}  // namespace
}  // namespace zabo
