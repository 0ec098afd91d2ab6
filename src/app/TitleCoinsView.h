#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace zabo {

// The coins held, on the title beside the store and the collection, read from the save data
// when the title opens.
class TitleCoinsView : public Component {
  ZABO_COMPONENT(TitleCoinsView)
 public:
  Ref<Text> _coinText;  // scene link

 protected:
  void OnCreate() override;
};

}  // namespace zabo
