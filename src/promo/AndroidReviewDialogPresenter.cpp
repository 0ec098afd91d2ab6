/*
 * Connects the dialog's three buttons to their handlers and stores that the question was answered.
 * Show has to come before a click on the review button, as it supplies the store address. Each
 * handler ends in Answered, which hides the object again.
 */
#include "promo/AndroidReviewDialogPresenter.h"

#include "platform/engine/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/system/SystemServices.h"
#include "promo/AndroidReviewDialogView.h"
#include "promo/Review.h"

namespace zabo {

// Either service may be null; Open and Answered test for it before use.
void AndroidReviewDialogPresenter::Inject(Container& c) {
  Construct(c.TryResolve<Preferences>(), c.TryResolve<SystemServices>());
}

void AndroidReviewDialogPresenter::OnCreate() {
  _view = Ref<AndroidReviewDialogView>(Object().GetComponent<AndroidReviewDialogView>());
  if (!_view) return;
  Ref<AndroidReviewDialogPresenter> self(this);
  const auto wire = [&self](Button* button, void (AndroidReviewDialogPresenter::*handler)()) {
    if (button)
      button->OnClick().Add([self, handler] {
        // The handler holds a Ref and tests it, so a click that comes after the presenter is gone
        // does nothing.
        if (self) (self.Get()->*handler)();
      });
  };
  wire(_view->RequestButton(), &AndroidReviewDialogPresenter::OnRequest);
  wire(_view->ReviewButton(), &AndroidReviewDialogPresenter::OnReview);
  wire(_view->NotReviewButton(), &AndroidReviewDialogPresenter::OnNotReview);
}

void AndroidReviewDialogPresenter::Show(const std::string& getUrl, Review& review) {
  Object().SetActive(true);
  storeUrl = getUrl;
  _review = Ref<Review>(&review);
}

AndroidReviewDialogView* AndroidReviewDialogPresenter::View() const {
  return _view.Get();
}

bool AndroidReviewDialogPresenter::IsShow() const {
  return Object().ActiveInHierarchy();
}

void AndroidReviewDialogPresenter::OnRequest() {
  Open(requestUrl);
  Answered();
}

void AndroidReviewDialogPresenter::OnReview() {
  Open(storeUrl);
  Answered();
}

void AndroidReviewDialogPresenter::OnNotReview() {
  Answered();
}

void AndroidReviewDialogPresenter::Open(const std::string& url) {
  if (system_) system_->OpenURL(url);
}

// Without preferences the dialog still closes, but the answer is not kept.
void AndroidReviewDialogPresenter::Answered() {
  if (prefs_) {
    prefs_->SetInt(Review::ReviewCompletedKey, 1);
    prefs_->Save();
  }
  Object().SetActive(false);
}

}  // namespace zabo
