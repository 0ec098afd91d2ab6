#include "platform/render/OffscreenCapture.h"

#include "platform/render/SdlRenderer.h"

namespace zabo {

OffscreenCapture::OffscreenCapture() = default;

OffscreenCapture::~OffscreenCapture() = default;

void OffscreenCapture::Start() {
  if (!renderer_)
    renderer_ = SdlRenderer::CreateOffscreen(static_cast<int>(CanvasSize::Width),
                                             static_cast<int>(CanvasSize::Height));
}

const Bitmap& OffscreenCapture::Take(const DrawList& list) {
  Start();
  renderer_->Draw(list);
  last_ = renderer_->ReadPixels();
  return last_;
}

}  // namespace zabo
