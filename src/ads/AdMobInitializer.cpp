#include "ads/AdMobInitializer.h"

#include <functional>

#include "platform/Log.h"
#include "platform/ads/AdSdk.h"
#include "platform/engine/Engine.h"

namespace zabo {
namespace {

// Nothing waits for the SDK to finish starting: loads made before that are queued by the SDK.
const std::function<void()>& InitializationComplete() {
  static const std::function<void()> handler = [] {};
  return handler;
}

}  // namespace

void AdMobInitializer::Initialize() {
  Log::Info("AdMobInitializer.Initialize");
  AdSdk& sdk = Engine::Current().ProjectContainer().Resolve<AdSdk>();
  sdk.SetiOSAppPauseOnBackground(true);
  sdk.Initialize(InitializationComplete());
}

void AdMobInitializer::RegisterStartup(Engine& engine) {
  engine.BeforeFirstScene([] { Initialize(); });
}

}  // namespace zabo
