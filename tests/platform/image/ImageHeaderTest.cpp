/*
 * Checks how ReadImageSize finds a picture's format, width and height in the first bytes of a PNG
 * or JPEG, and that it gives nothing for input it must refuse. Two table-driven tests build byte
 * strings from the picture helpers, damage or extend some of them, and compare each answer with an
 * expected size or with nullopt. A last test feeds in prefixes and foreign formats. The byte
 * strings hold zero bytes, so several literals are given with an explicit length.
 */
#include "platform/image/ImageHeader.h"

#include <gtest/gtest.h>

#include <string>

#include "helpers/PictureBytes.h"

namespace zabo {
namespace {

// The view passed on borrows the string's bytes for this call only; the size comes back by value,
// so temporaries may be passed in.
std::optional<ImageSize> Read(const std::string& bytes) {
  return ReadImageSize({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

// Builds the string from the iterator pair and not from a C string, so zero bytes inside the
// picture survive.
std::string Bytes(const std::vector<unsigned char>& v) {
  return {v.begin(), v.end()};
}

using test::JpegFrame;
using test::JpegSegment;

const std::string kSoi = "\xFF\xD8";
// The length 14 is spelled out because the payload holds zero bytes, at the first of which a plain
// literal would end.
const std::string kApp0 = JpegSegment(0xE0, std::string("JFIF\0\1\2\0\0\1\0\1\0\0", 14));

TEST(ImageHeaderTest, ReadsTheSizeThatAPngClaims) {
  struct Case {
    const char* name;
    std::string bytes;
    // nullopt marks bytes that must be refused.
    std::optional<std::pair<int, int>> size;
  };
  const std::string good = test::Png(3, 2, {1, 2, 3, 4, 5, 6});
  std::string badSignature = good;
  badSignature[1] = 'Q';
  std::string badCrc = good;
  // The signature takes bytes 0 to 7, the IHDR length and type 8 to 15, its 13 data bytes 16 to 28
  // and its CRC 29 to 32. Flipping a bit of byte 32 therefore leaves the claimed size intact and
  // spoils the checksum alone.
  badCrc[32] ^= 1;
  std::string notIhdrFirst = good;
  // Offset 8 is just behind the signature, so the inserted chunk comes before IHDR.
  notIhdrFirst.insert(8, test::PngChunk("tEXt", "a\0b"));
  // The width cases sit on both sides of PNG's limit of 2^31 - 1: 0x7FFFFFFF still fits an int,
  // while 0x80000000 is one more and does not.
  const Case cases[] = {
      {"small", good, std::pair{3, 2}},
      {"huge claim with a token IDAT", test::Png(20000, 20000), std::pair{20000, 20000}},
      {"largest width PNG allows", test::Png(0x7FFFFFFF, 1), std::pair{0x7FFFFFFF, 1}},
      {"width past what PNG allows", test::Png(0x80000000u, 1), std::nullopt},
      {"zero width", test::Png(0, 5), std::nullopt},
      {"zero height", test::Png(5, 0), std::nullopt},
      {"bad signature", badSignature, std::nullopt},
      {"damaged IHDR", badCrc, std::nullopt},
      {"another chunk before IHDR", notIhdrFirst, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto size = Read(c.bytes);
    // Stops the test if only one side has a size, so that both can be dereferenced below.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
    if (!size) continue;
    EXPECT_EQ(size->format, ImageFormat::Png) << c.name;
    EXPECT_EQ(std::pair(size->width, size->height), *c.size) << c.name;
  }
}

TEST(ImageHeaderTest, ReadsTheSizeOfAJpegsFirstFrameHeader) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  const std::string sos = JpegSegment(0xDA, std::string("\1\1\0\0\x3F\0", 6));
  // JpegFrame takes the width first. The truncated cases count bytes: the first four of a frame
  // header are the precision, the height and half of the width, and six bytes of the "abc" segment
  // are marker, length and "ab", one short of the length it states.
  const Case cases[] = {
      {"libjpeg baseline", Bytes(test::kBaselineJpeg), std::pair{5, 3}},
      {"libjpeg progressive", Bytes(test::kProgressiveJpeg), std::pair{5, 3}},
      {"SOF0", kSoi + kApp0 + JpegSegment(0xC0, JpegFrame(640, 480)) + sos, std::pair{640, 480}},
      {"SOF2", kSoi + JpegSegment(0xC2, JpegFrame(20000, 20000)), std::pair{20000, 20000}},
      {"largest", kSoi + JpegSegment(0xC1, JpegFrame(65535, 65535)), std::pair{65535, 65535}},
      // A thumbnail inside APP1 carries a frame header of its own; the segment is skipped whole.
      {"thumbnail in APP1",
       kSoi + JpegSegment(0xE1, "Exif" + kSoi + JpegSegment(0xC0, JpegFrame(160, 120))) +
           JpegSegment(0xC0, JpegFrame(4000, 3000)),
       std::pair{4000, 3000}},
      // DHT, JPG and DAC sit among the SOF markers but hold no size.
      {"DHT, JPG and DAC are no frames",
       kSoi + JpegSegment(0xC4, JpegFrame(9, 9)) + JpegSegment(0xC8, JpegFrame(9, 9)) +
           JpegSegment(0xCC, JpegFrame(9, 9)) + JpegSegment(0xC0, JpegFrame(7, 6)),
       std::pair{7, 6}},
      {"fill bytes before markers",
       kSoi + "\xFF\xFF\xFF" + kApp0 + "\xFF\xFF" + JpegSegment(0xC2, JpegFrame(33, 44)),
       std::pair{33, 44}},
      // libjpeg steps over these, and so must the check, or the two read different frames.
      {"stray bytes and stuffed zero between segments",
       kSoi + kApp0 + "junk\xFF" + std::string("\0", 1) + JpegSegment(0xC0, JpegFrame(12, 34)),
       std::pair{12, 34}},
      {"restart marker before the frame", kSoi + "\xFF\xD3" + JpegSegment(0xC0, JpegFrame(2, 2)),
       std::pair{2, 2}},
      {"scan before any frame", kSoi + kApp0 + sos + JpegSegment(0xC0, JpegFrame(2, 2)),
       std::nullopt},
      {"end before any frame", kSoi + kApp0 + "\xFF\xD9", std::nullopt},
      {"second start of image", kSoi + kSoi + JpegSegment(0xC0, JpegFrame(2, 2)), std::nullopt},
      {"height left to a DNL segment", kSoi + JpegSegment(0xC0, JpegFrame(100, 0)), std::nullopt},
      {"zero width", kSoi + JpegSegment(0xC0, JpegFrame(0, 100)), std::nullopt},
      {"segment length under 2", kSoi + "\xFF\xE0" + std::string("\0\1", 2), std::nullopt},
      {"frame header too short", kSoi + JpegSegment(0xC0, JpegFrame(5, 5).substr(0, 4)),
       std::nullopt},
      {"segment runs past the end", kSoi + JpegSegment(0xE0, "abc").substr(0, 6), std::nullopt},
      {"no start of image", kApp0 + JpegSegment(0xC0, JpegFrame(2, 2)), std::nullopt},
  };
  for (const Case& c : cases) {
    const auto size = Read(c.bytes);
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
    if (!size) continue;
    EXPECT_EQ(size->format, ImageFormat::Jpeg) << c.name;
    EXPECT_EQ(std::pair(size->width, size->height), *c.size) << c.name;
  }
}

TEST(ImageHeaderTest, CutShortOrUnknownBytesGiveNothing) {
  // Every prefix that ends before the size is complete.
  const std::string png = test::Png(3, 2, {1, 2, 3, 4, 5, 6});
  // 33 bytes are the signature and the whole IHDR chunk with its CRC (8 + 4 + 4 + 13 + 4), so the
  // longest prefix tried, 32 bytes, lacks only the last CRC byte.
  for (std::size_t n = 0; n < 33; ++n) EXPECT_FALSE(Read(png.substr(0, n))) << "PNG of " << n;
  const std::string jpeg = kSoi + kApp0 + JpegSegment(0xC0, JpegFrame(640, 480));
  // The frame header ends in four bytes of component list, past the size.
  for (std::size_t n = 0; n + 4 < jpeg.size(); ++n)
    EXPECT_FALSE(Read(jpeg.substr(0, n))) << "JPEG of " << n;
  // The uncut bytes must be read, which shows that the prefixes above failed for their length and
  // not for their content.
  EXPECT_TRUE(Read(jpeg));

  // The last entry is nothing but 0xFF, which a JPEG reader could take for endless fill bytes; it
  // must come to an end without a size.
  for (const std::string& other :
       {std::string("GIF89a\x05\0\x03\0", 10), std::string("BM") + std::string(60, '\0'),
        std::string("RIFF\0\0\0\0WEBPVP8 ", 16), std::string("<svg width='5'/>"),
        std::string(64, '\xFF')})
    EXPECT_FALSE(Read(other)) << other.substr(0, 4);
}

}  // namespace
}  // namespace zabo
