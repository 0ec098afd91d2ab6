/*
 * Draws a list offscreen and reads the pixels back, reusing one renderer while the canvas size
 * holds.
 */
#include "platform/render/OffscreenCapture.h"

#include "platform/render/CanvasShape.h"
#include "platform/render/SdlRenderer.h"

namespace zabo {

OffscreenCapture::OffscreenCapture() = default;

// Defined here because unique_ptr needs the complete SdlRenderer type to delete it.
OffscreenCapture::~OffscreenCapture() = default;

void OffscreenCapture::Start() {
  // Made again when the canvas has changed its shape since.
  const Vec2 size = CanvasShape::Size();
  if (!renderer_ || renderer_->OutputSize() != size)
    renderer_ = SdlRenderer::CreateOffscreen(static_cast<int>(size.x), static_cast<int>(size.y));
}

const Bitmap& OffscreenCapture::Take(const DrawList& list) {
  Start();
  renderer_->Draw(list);
  last_ = renderer_->ReadPixels();
  // The caller gets a reference to last_, which the next Take overwrites.
  return last_;
}

}  // namespace zabo
