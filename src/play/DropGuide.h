#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class MainManager;

// The thin line under the held fruit that shows where it will fall; drawn behind the fruits, so
// the pile cuts it off where the fruit would land. Shown only while a fruit is in hand.
class DropGuide : public Component {
  ZABO_COMPONENT(DropGuide)
 public:
  Ref<MainManager> field;  // scene link

 protected:
  void OnUpdate() override;
};

}  // namespace zabo
