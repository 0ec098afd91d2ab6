#include "run/ReplaySession.h"

#include <exception>

#include "platform/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasShape.h"
#include "run/RunLimits.h"

namespace zabo {

ReplaySession::ReplaySession(Engine& engine, std::string path, ReplayFile header)
    : engine_(engine), path_(std::move(path)), file_(std::move(header)) {
  if (path_.empty()) return;
  using Kind = ReplayFile::Event::Kind;
  engine_.GetInput().SetWatcher([this](const Input::Event& e) {
    file_.events.push_back({engine_.GetTime().frameCount, e});
  });
  if (auto* ads = Ads())
    ads->SetTapWatcher([this](float x, float y) {
      file_.events.push_back(
          {engine_.GetTime().frameCount, {Input::EventType::Press, {x, y}}, Kind::AdTap});
    });
  // Asked once a frame, just after the window has given the canvas its shape: where the shape
  // changed, the controls moved, and the replay must move them at the same frame.
  engine_.SetPauseFilter([this](bool paused) {
    const Vec2 canvas = CanvasShape::Size();
    const Insets safe = CanvasShape::Safe();
    if (!(canvas == canvas_ && safe == safe_)) {
      ReplayFile::Event e{engine_.GetTime().frameCount, {Input::EventType::Move, {}}, Kind::Canvas};
      e.canvas = canvas_ = canvas;
      e.safe = safe_ = safe;
      file_.events.push_back(e);
    }
    if (paused != paused_)
      file_.events.push_back({engine_.GetTime().frameCount,
                              {Input::EventType::Move, {}},
                              paused ? Kind::Background : Kind::Foreground});
    paused_ = paused;
    return paused;
  });
}

SimulatedAdNetwork* ReplaySession::Ads() {
  return engine_.ProjectContainer().TryResolve<SimulatedAdNetwork>();
}

ReplaySession::ReplaySession(Engine& engine, const ReplayFile& replay)
    : engine_(engine), file_(replay) {
  // The first frame's scene is built before the first frame's input: its canvas is set now, and
  // held, so that the window that opens next shows the recording's layout.
  CanvasShape::Hold(canvas_, safe_);
  for (; next_ < file_.events.size() && file_.events[next_].frame == 0 &&
         file_.events[next_].kind == ReplayFile::Event::Kind::Canvas;
       ++next_)
    CanvasShape::Hold(file_.events[next_].canvas, file_.events[next_].safe);
  engine_.GetInput().SetFeeder([this](std::vector<Input::Event>& queued) {
    queued.clear();
    const long long frame = engine_.GetTime().frameCount;
    for (; next_ < file_.events.size() && file_.events[next_].frame <= frame; ++next_) {
      const ReplayFile::Event& e = file_.events[next_];
      switch (e.kind) {
        case ReplayFile::Event::Kind::Input:
          queued.push_back(e.event);
          break;
        case ReplayFile::Event::Kind::AdTap:
          if (auto* ads = Ads()) ads->Tap(e.event.position.x, e.event.position.y);
          break;
        case ReplayFile::Event::Kind::Canvas:
          CanvasShape::Hold(e.canvas, e.safe);
          break;
        case ReplayFile::Event::Kind::Background:
        case ReplayFile::Event::Kind::Foreground:
          paused_ = e.kind == ReplayFile::Event::Kind::Background;
          break;
      }
    }
  });
  // The recording's time, not the window's: a minimised replay plays on, as its recording did.
  engine_.SetPauseFilter([this](bool) { return paused_; });
}

ReplaySession::~ReplaySession() {
  engine_.GetInput().SetWatcher(nullptr);
  engine_.GetInput().SetFeeder(nullptr);
  engine_.SetPauseFilter(nullptr);
  if (auto* ads = Ads()) ads->SetTapWatcher(nullptr);
  CanvasShape::Release();
}

bool ReplaySession::Finish() {
  if (path_.empty()) return true;
  file_.frames = engine_.GetTime().frameCount;
  if (file_.dt > 0 && file_.frames * static_cast<double>(file_.dt) > RunLimits::kMaxReplaySeconds)
    Log::Warning("The run is longer than two hours of game time: its replay " + path_ +
                 " is written but cannot be played back");
  try {
    file_.Save(path_);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return false;
  }
  return true;
}

}  // namespace zabo
