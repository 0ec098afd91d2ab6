#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AndroidReviewDialogPresenter;
class Preferences;

// Counts the launches of the screen that carries it and decides when to ask for a store review:
// every ShowReviewLaunchCount launches until the player has answered once. It has no trigger of
// its own; the house-ad client on the same screen asks ShouldRequest() on its first frame, which
// comes after this component was created, so the count it sees includes the current launch.
class Review : public Component {
  ZABO_COMPONENT(Review)
 public:
  static constexpr const char* key = "LaunchCountForReview";
  static constexpr const char* ReviewCompletedKey = "ReviewCompletedKey";

  std::string androidURL;  // this app's page in the Android store, opened by the review answer
  std::string iosURL;      // carried for an iOS build; nothing on this platform reads it
  int ShowReviewLaunchCount = 4;
  Ref<AndroidReviewDialogPresenter> _androidReviewDialogPresenter;  // may be none

  void Construct(Preferences* preferences) { prefs_ = preferences; }
  // Without preferences (a bare test engine) nothing is counted and nothing is asked.
  void Inject(Container& c) override;

  bool ShouldRequest() const;
  void Request();
  void DoneReview();

  void RemapLinks(const ObjectRemap& remap) override;

 protected:
  void OnCreate() override;

 private:
  int GetLaunchCount() const;
  bool IsReviewCompleted() const;

  Preferences* prefs_ = nullptr;
};

}  // namespace zabo
