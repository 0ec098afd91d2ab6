/*
 * Writes the saved coin total into the title's text once, at creation; later changes are not
 * followed.
 */
#include "app/TitleCoinsView.h"

#include <string>

#include "save/SaveDataManager.h"

namespace zabo {

void TitleCoinsView::OnCreate() {
  SaveDataManager* save = SaveDataManager::Instance();
  if (_coinText && save) _coinText->Value(std::to_string(save->GetMoney()));
}

}  // namespace zabo
