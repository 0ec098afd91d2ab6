#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class CollectionHeaderView;

// Fills the header from the save data when it is created and whenever it is asked to.
class CollectionHeaderPresenter : public Component {
  ZABO_COMPONENT(CollectionHeaderPresenter)
 public:
  Ref<CollectionHeaderView> _view;

  void UpdateView();
  void SetLevel(int level);
  void SetCoin(int coin);

 protected:
  void OnCreate() override { UpdateView(); }
};

}  // namespace zabo
