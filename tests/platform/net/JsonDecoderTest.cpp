#include <gtest/gtest.h>

#include "platform/net/JsonDecoder.h"

namespace zabo {

// Shaped like the house ad's app-info record: every value a string.
struct TestAppInfo {
  std::string is_open;
  std::string title = "untitled";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TestAppInfo, is_open, title)

namespace {

TEST(JsonDecoderTest, RecordsAreReadByMemberName) {
  auto info = JsonDecoder::Decode<TestAppInfo>(R"({"is_open":"1","extra":"ignored"})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->is_open, "1");
  EXPECT_EQ(info->title, "untitled");  // absent member keeps its default
}

TEST(JsonDecoderTest, BadAnswersGiveNothingAndAnError) {
  LogCapture log;
  EXPECT_FALSE(JsonDecoder::Decode<TestAppInfo>("<html>502 Bad Gateway</html>", "app info"));
  EXPECT_FALSE(JsonDecoder::Decode<TestAppInfo>(R"({"is_open":1})", "app info"));
  EXPECT_FALSE(JsonDecoder::Decode<TestAppInfo>("", "app info"));
  EXPECT_EQ(log.Count(LogLevel::Error, "app info"), 3);
}

}  // namespace
}  // namespace zabo
