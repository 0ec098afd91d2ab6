/*
 * Keeps two values in the preferences, the launch count and the mark of an answered request, and
 * saves each change at once. Creation raises the count; ShouldRequest only reads, so it may be
 * asked repeatedly. The mark is set by DoneReview, not by Request.
 */
#include "promo/Review.h"

#include "app/SaturatingAdd.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "promo/AndroidReviewDialogPresenter.h"

namespace zabo {

void Review::Inject(Container& c) {
  Construct(c.TryResolve<Preferences>());
}

void Review::OnCreate() {
  if (!prefs_) return;
  prefs_->SetInt(key, SaturatingAdd(GetLaunchCount(), 1));  // stops at the 32-bit limit
  prefs_->Save();
}

bool Review::ShouldRequest() const {
  if (!prefs_ || ShowReviewLaunchCount == 0) return false;
  // With 4, launches 4, 8 and 12 qualify; the zero test above keeps the modulo from dividing by
  // zero.
  return GetLaunchCount() % ShowReviewLaunchCount == 0 && !IsReviewCompleted();
}

void Review::Request() {
  AndroidReviewDialogPresenter* presenter = _androidReviewDialogPresenter.Get();
  if (!presenter) return;
  presenter->Object().SetActive(true);
  presenter->Show(androidURL, *this);
}

void Review::DoneReview() {
  if (!prefs_) return;
  prefs_->SetInt(ReviewCompletedKey, 1);
  prefs_->Save();
}

int Review::GetLaunchCount() const {
  return prefs_ ? prefs_->GetInt(key, 0) : 0;
}

bool Review::IsReviewCompleted() const {
  return prefs_ && prefs_->HasKey(ReviewCompletedKey) && prefs_->GetInt(ReviewCompletedKey) > 0;
}

void Review::RemapLinks(const ObjectRemap& remap) {
  remap.Remap(_androidReviewDialogPresenter);
}

}  // namespace zabo
