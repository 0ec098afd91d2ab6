#include "platform/engine/Engine.h"

#include <cassert>
#include <utility>

#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/system/QuitSignals.h"

namespace zabo {
namespace {

Engine* g_current = nullptr;
std::uint64_t g_lastSerial = 0;

}  // namespace

Engine::Engine(EngineConfig config)
    : config_(config),
      serial_(++g_lastSerial),
      random_(config.seed),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      clock_(config.fixedFrameTime, *physics_),
      objects_(*this, clock_.GetTime()),
      scenes_(*this, objects_) {
  assert(!g_current && "only one engine runs at a time");
  g_current = this;
}

Engine::~Engine() {
  Shutdown();
  tasks_.Clear();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() {
  return g_current != nullptr;
}

void Frontend::RequestQuit(Engine& engine) {
  engine.Quit();
}

void Engine::RequestQuit() {
  if (frontend_)
    frontend_->RequestQuit(*this);
  else
    Quit();
}

void Engine::Guard(std::string_view what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Exception of unknown type in ") + std::string(what));
  }
}

// ---------------------------------------------------------------------------------------------
// The frame. This is the one place where the order of a frame is written down.
// ---------------------------------------------------------------------------------------------

void Engine::Frame() {
  // 1. A scene load asked for during the previous frame happens first, so that no half-built
  //    scene is ever updated or drawn. The start-up functions run before the first one.
  scenes_.RunStartupsOnce();
  scenes_.PerformPendingLoad();

  // 2. Platform events into the input state (pointer, back key, quit, background and foreground),
  //    then the clock moves by this frame's time.
  if (frontend_) frontend_->PollEvents(*this);
  input_.BeginFrame();
  clock_.Advance();

  // 3. First-frame moments of the components enabled since the last frame.
  objects_.StartEnabled();

  // 4. Fixed physics steps for the scaled time of this frame.
  clock_.RunPhysicsSteps(objects_);

  // 5. Every-frame moments.
  objects_.Update();

  // 6. Frame-driven services, tweens and tasks.
  for (auto& poll : frameServices_) Guard("a frame service", poll);
  for (auto& advance : timeServices_) Guard("a timed service", [&] { advance(GetTime()); });
  tasks_.Advance();

  // 7. Drawing: the world through the camera, the canvases, then platform overlays.
  if (frontend_) frontend_->Render(*this);

  // 8. End of frame: what was destroyed during the frame goes now, after everyone has run.
  objects_.DestroyMarked();
  clock_.CountFrame();
}

void Engine::Run(long long maxFrames) {
  for (long long n = 0; maxFrames <= 0 || n < maxFrames; ++n) {
    // Looked at between frames, so that a run ended from outside ends on a whole frame.
    if (const int signal = QuitSignals::Received(); signal != 0 && !quitRequested_) {
      Log::Info("Quitting on signal " + std::to_string(signal));
      Quit();
    }
    if (quitRequested_) break;
    Frame();
  }
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  objects_.QuitAll();
  objects_.DestroyAll();
  tasks_.Clear();
  objects_.DropTemplates();
  scenes_.DropSceneContainer();
}

}  // namespace zabo
