/*
 * Turns a kind number into the preview picture, remembering the number even when no view or image
 * is linked.
 */
#include "play/NextBreadPresenter.h"

#include <string>

#include "play/NextBreadView.h"
#include "play/PlayView.h"

namespace zabo {

void NextBreadPresenter::SetNextBreadImage(int imageNo) {
  shown_ = imageNo;
  if (_view && _view->NextBreadImage())
    PlayView::SetImage(*_view->NextBreadImage(), "Next/" + std::to_string(imageNo));
}

}  // namespace zabo
