#pragma once

namespace zabo {

// Names and tags of the play scene that code looks objects up by; compared as exact strings.
struct PlayTags {
  static constexpr const char* kMainManagerName = "Main Manager";
  static constexpr const char* kRepublic = "Republic";  // every piece
  static constexpr const char* kSideStage = "Side Stage";
  static constexpr const char* kDeadLine = "Dead Line";
  static constexpr const char* kRedLine = "Red Line";
};

}  // namespace zabo
