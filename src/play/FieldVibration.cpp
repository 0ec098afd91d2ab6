/*
 * Turns drops and merges into at most one vibration per update. The field's events only note a
 * pulse length in asked_, and OnUpdate sends it and clears it.
 */
#include "play/FieldVibration.h"

#include <algorithm>

#include "app/VibrationSetting.h"
#include "platform/system/Haptics.h"
#include "play/MainManager.h"
#include "play/MergeEffects.h"

namespace zabo {

void FieldVibration::Inject(Container& c) {
  Construct(c.TryResolve<Haptics>(), c.TryResolve<VibrationSetting>());
}

void FieldVibration::OnStart() {
  if (!field) return;
  Ref<FieldVibration> self(this);
  dropSubscription_ = field->OnDropped.Add([self] {
    if (self) self->Ask(kDropPulse);
  });
  mergeSubscription_ = field->OnMerged.Add([self](int kind) {
    if (self) self->Ask(kind >= MergeEffects::kBigKind ? kBigMergePulse : kMergePulse);
  });
}

void FieldVibration::OnDestroy() {
  if (field) {
    // An id of 0 means OnStart never subscribed, as when it found no field.
    if (dropSubscription_ != 0) field->OnDropped.Remove(dropSubscription_);
    if (mergeSubscription_ != 0) field->OnMerged.Remove(mergeSubscription_);
  }
  dropSubscription_ = mergeSubscription_ = 0;
}

void FieldVibration::Ask(int milliseconds) {
  if (!haptics_ || (setting_ && !setting_->On())) return;
  // The longest request wins: a drop and a big merge before the same update give one pulse, not
  // two.
  asked_ = std::max(asked_, milliseconds);
}

void FieldVibration::OnUpdate() {
  if (asked_ == 0) return;
  const int pulse = asked_;
  asked_ = 0;
  haptics_->Pulse(pulse);
}

}  // namespace zabo
