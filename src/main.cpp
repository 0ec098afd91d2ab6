#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <variant>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/ApplicationVersionView.h"
#include "content/GameContent.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/render/SdlFrontend.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/system/PlatformServices.h"
#include "platform/system/QuitSignals.h"
#include "platform/ui/FontLibrary.h"
#include "run/CommandLine.h"
#include "run/FolderLockNotice.h"
#include "run/GameSetup.h"
#include "run/ReplaySession.h"
#include "save/SaveDataManager.h"
#include "sim/SimCommand.h"

namespace {

// For a run that draws (a window or a screenshot), before its window or offscreen renderer opens.
void TuneAllocatorForDrawing() {
#ifdef __GLIBC__
  // Pictures are the big blocks of a run that draws, and they come and go: read on one thread
  // and let go on another, texts, turned pieces. At the first big block freed glibc raises its
  // threshold for mapping blocks on their own, and from then on keeps up to twice that free at
  // the top of every thread's pool, for good. A fixed threshold gives the big ones back as they
  // go. It is low enough to take the turned copies of the pieces too (a 128-pixel square and up),
  // made and let go every frame while a pile moves: in the pool their holes kept megabytes free
  // that it could not give back.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  // The threads that read pictures come and go with the screens, and each pool they leave keeps
  // its holes; a run that draws has little to gain from many.
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "sim") return zabo::SimCommand::Run(argc - 1, argv + 1);
  auto parsed = zabo::CommandLine::Parse(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const zabo::RunOptions& o = std::get<zabo::RunOptions>(parsed);
  zabo::QuitSignals::Install();

  using zabo::LogLevel;
  zabo::Log::SetLevel(o.logLevel == "error"     ? LogLevel::Error
                      : o.logLevel == "warning" ? LogLevel::Warning
                      : o.logLevel == "debug"   ? LogLevel::Debug
                                                : LogLevel::Info);

  // Before any save file is opened: two games writing one folder would undo each other's saves.
  if (!o.dataDir.empty()) zabo::DataFolder::Override(o.dataDir);
  // The fonts open beside the save file and the window; a headless run draws no text.
  if (!o.headless || !o.screenshot.empty()) zabo::FontLibrary::Shared().OpenAhead();
  // On the heap, not on main's stack: in the browser main returns before the first frame.
  struct Session {
    std::unique_ptr<zabo::DataFolderLock> folderLock;
    std::unique_ptr<zabo::Engine> engine;
    std::unique_ptr<zabo::PlatformServices> services;
    std::unique_ptr<zabo::Presentation> presentation;
    std::unique_ptr<zabo::ReplaySession> replay;
    int status = 0;
  };
  auto session = std::make_shared<Session>();
  session->folderLock = std::make_unique<zabo::DataFolderLock>(zabo::DataFolder::Path());
  const zabo::DataFolderLock& folderLock = *session->folderLock;
  // Unlocked, another game could write the same save file and undo this one's saves.
  if (folderLock.GetState() != zabo::DataFolderLock::State::Held) {
    zabo::FolderLockNotice::Tell(folderLock, o.lang, !o.headless);
    return 2;
  }

  zabo::EngineConfig config;
  config.seed = o.seed ? *o.seed : static_cast<std::uint64_t>(std::random_device{}());
  config.fixedFrameTime = o.dt;
  // Without a window nothing paces the frames: a headless run plays 60 frames per game second as
  // fast as it can, instead of spinning through millions of tiny real-time frames.
  if (o.headless && !o.dt) config.fixedFrameTime = 1.0f / 60;
  // A recording repeats only with a fixed frame time.
  if (!o.record.empty() && !config.fixedFrameTime) config.fixedFrameTime = 1.0f / 60;
  session->engine = std::make_unique<zabo::Engine>(config);
  zabo::Engine& engine = *session->engine;
  zabo::PlatformOptions platform;
  platform.dataDir = o.dataDir;
  platform.language = o.lang;
  platform.ads = o.ads;
  platform.openBrowser = !o.headless;
  platform.soundSave = zabo::SaveDataManager::SoundForGoodCopy;
  session->services = std::make_unique<zabo::PlatformServices>(engine, platform);
  session->services->Install(engine.ProjectContainer());
  const zabo::RunSummary runSummary =
      zabo::SetUpGame(engine, {o.autoplay, o.games, o.houseAd, o.randomBot, o.mode});
  if (o.replay) {
    session->replay = std::make_unique<zabo::ReplaySession>(engine, *o.replay);
  } else {
    zabo::ReplayFile header;
    header.version = zabo::ApplicationVersionView::CreateVersionText();
    header.seed = config.seed;
    header.dt = config.fixedFrameTime.value_or(0);
    header.scene = o.scene;
    header.mode = o.mode;
    session->replay = std::make_unique<zabo::ReplaySession>(engine, o.record, header);
  }
  const std::string first = o.scene.empty() ? "Boot" : o.scene;
  if (!engine.HasScene(first)) {
    std::cerr << (o.replay ? "--replay: the replay's scene is unknown: there is no scene \""
                           : "--scene: there is no scene \"")
              << first << "\"\n";
    return zabo::CommandLine::kBadUsage;
  }

  // The window (or the offscreen renderer for --screenshot), the art, the sound.
  if (!o.headless || !o.screenshot.empty()) TuneAllocatorForDrawing();
  zabo::PresentationOptions look;
  look.headless = o.headless;
  look.screenshot = o.screenshot;
  look.frames = o.frames;
  if (o.shape) std::tie(look.screenWidth, look.screenHeight) = *o.shape;
  try {
    session->presentation =
        std::make_unique<zabo::Presentation>(engine, look, zabo::GameContent::ForPresentation());
  } catch (const zabo::NoDisplayError& e) {
    std::cerr << "zabo: cannot open a window: " << e.what() << "\n"
              << "zabo: there seems to be no display; run with --headless to play without a window"
                 " (add --screenshot FILE.png to see the last frame)\n";
    return 1;
  } catch (const zabo::FontError& e) {
    std::cerr << "zabo: " << e.what() << "\n";
    return 1;
  }

  engine.LoadScene(first);
  zabo::FrameLoop::Run(engine, o.frames, [session, runSummary] {
    zabo::Engine& engine = *session->engine;
    const std::string summary = runSummary.Line();  // before the shutdown takes the scene away
    if (!session->replay->Finish()) session->status = 1;
    session->replay.reset();
    engine.Shutdown();
    // A run ended by a signal still ends in order, but says so the way shells expect.
    if (zabo::QuitSignals::Received()) session->status = 128 + zabo::QuitSignals::Received();
    try {
      session->presentation->Finish();
    } catch (const std::exception& e) {
      std::cerr << "zabo: " << e.what() << "\n";
      session->status = 1;
    }
    std::cout << summary << std::endl;
  });
  return session->status;
}
