#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AndroidReviewDialogView;
class Preferences;
class Review;
class SystemServices;

// The review question: a review in the store, a request through the support form, or no. Any of
// the three answers it for good. Its object starts hidden; Review::Request shows it.
class AndroidReviewDialogPresenter : public Component {
  ZABO_COMPONENT(AndroidReviewDialogPresenter)
 public:
  std::string storeUrl;    // set by Show
  std::string requestUrl;  // the maker's support form (a scene setting)

  void Construct(Preferences* preferences, SystemServices* system) {
    prefs_ = preferences;
    system_ = system;
  }
  void Inject(Container& c) override;

  void Show(const std::string& getUrl, Review& review);
  bool IsShow() const;
  AndroidReviewDialogView* View() const;

 protected:
  void OnCreate() override;

 private:
  void OnRequest();
  void OnReview();
  void OnNotReview();
  // Opens `url` when there is one (a browser that cannot open it still counts as answered).
  void Open(const std::string& url);
  void Answered();

  Ref<AndroidReviewDialogView> _view;
  Ref<Review> _review;
  Preferences* prefs_ = nullptr;
  SystemServices* system_ = nullptr;
};

}  // namespace zabo
