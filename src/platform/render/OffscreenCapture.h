#pragma once

#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

namespace zabo {

class SdlRenderer;

// Frames drawn offscreen with SDL's software renderer, canvas-sized, with or without a window:
// screenshots, and what the tests look at. The last one is kept.
class OffscreenCapture {
 public:
  OffscreenCapture();
  ~OffscreenCapture();
  OffscreenCapture(const OffscreenCapture&) = delete;
  OffscreenCapture& operator=(const OffscreenCapture&) = delete;

  // Makes the renderer now, if there is none yet (Take makes it when first needed).
  void Start();
  bool Started() const { return static_cast<bool>(renderer_); }
  // Draws `list` and keeps the picture as the last capture.
  const Bitmap& Take(const DrawList& list);
  // The last frame taken; empty before the first.
  const Bitmap& Last() const { return last_; }

 private:
  std::unique_ptr<SdlRenderer> renderer_;
  Bitmap last_;
};

}  // namespace zabo
