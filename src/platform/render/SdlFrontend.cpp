#include "platform/render/SdlFrontend.h"

#include <utility>

#include "platform/Log.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/Letterbox.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/WindowPresenter.h"
#include "platform/system/Threading.h"
#include "platform/window/SdlWindow.h"

namespace zabo {

SdlFrontend::SdlFrontend(Options options)
    : options_(std::move(options)), events_([this](Vec2 p) { return WindowToCanvas(p); }) {
  if (options_.window) {
    shapeBefore_ = CanvasShape::Size();
    safeBefore_ = CanvasShape::Safe();
    window_ =
        std::make_unique<SdlWindow>(options_.title, options_.windowWidth, options_.windowHeight);
    presenter_ = std::make_unique<WindowPresenter>(window_->Native());
    FollowWindowShape();
    // Renderers may claim a vsync their window does not have, so every window is paced; where
    // the display does set the pace, the wait is nothing. The dummy driver shows nothing to
    // anyone: its runs go as fast as they can. The browser paces the page's frames itself, and
    // a wait there would only spin.
    if (window_->Driver() != "dummy" && kThreads) pacer_.emplace();
    Log::Info("Window on " + window_->Driver() + " with the " + presenter_->RendererName() +
              " renderer");
  }
  if (options_.capture != Capture::None) offscreen_.Start();
}

SdlFrontend::~SdlFrontend() {
  // The canvas goes back to what it was before the window: a headless run's, or another's.
  if (window_) CanvasShape::Restore(shapeBefore_, safeBefore_);
}

Vec2 SdlFrontend::WindowToCanvas(Vec2 p) const {
  if (!window_) return p;
  const Vec2 size = window_->Size();
  return Letterbox::WindowToCanvas(p, size, presenter_->OutputSize(), CanvasShape::Size());
}

void SdlFrontend::PollEvents(Engine& engine) {
  if (!window_) return;
  events_.Poll(engine);
  if (events_.TakeWindowChanged()) presenter_->Invalidate();
  FollowWindowShape();
}

void SdlFrontend::FollowWindowShape() {
  // In drawable pixels, which the canvas is fitted to; the insets come in window coordinates.
  const Vec2 drawable = presenter_->OutputSize(), window = window_->Size();
  const float density = window.x > 0 ? drawable.x / window.x : 1;
  const Insets safe = window_->SafeInsets();
  CanvasShape::UseScreen(drawable, {safe.left * density, safe.top * density, safe.right * density,
                                    safe.bottom * density});
}

void SdlFrontend::RequestQuit(Engine& engine) {
  if (!window_) {
    engine.Quit();
    return;
  }
  WindowEvents::RequestQuit(engine);
}

void SdlFrontend::Render(Engine& engine) {
  const long long frame = engine.GetTime().frameCount;
  const bool capture =
      offscreen_.Started() && (options_.capture == Capture::EveryFrame || engine.QuitRequested() ||
                               (options_.lastFrame > 0 && frame + 1 >= options_.lastFrame));
  // A frame whose scene gives way at the start of the next one is not shown: the first picture
  // on screen is the title, not the empty scene that loads it.
  const bool toWindow = presenter_ && !events_.InBackground() && !engine.SceneLoadPending();
  if (!capture && !toWindow) return;
  DrawList list = SceneRenderer::Build(engine);
  if (capture) offscreen_.Take(list);
  if (toWindow) {
    presenter_->Show(std::move(list));
    if (pacer_) pacer_->Wait();
  }
}

const Bitmap& SdlFrontend::CaptureNow(Engine& engine) {
  offscreen_.Start();
  return offscreen_.Take(SceneRenderer::Build(engine));
}

Bitmap SdlFrontend::ReadWindow() const {
  return presenter_ ? presenter_->ReadPixels() : Bitmap();
}

void SdlFrontend::SaveScreenshot(const std::string& path, Engine& engine) {
  if (offscreen_.Last().Empty()) CaptureNow(engine);
  offscreen_.Last().SavePng(path);
}

}  // namespace zabo
