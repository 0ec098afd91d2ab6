#pragma once

#include "app/SceneSingleton.h"

namespace zabo {

class Engine;

// Starts the ad SDK once per run, before any scene exists, so that the first banner and the first
// full-screen loads already find it initialised.
//
// The SDK is the AdSdk bound in the engine's project container (main binds the simulated network
// there on desktop). Initialize() is class-wide and so cannot be injected; it resolves the binding
// from the running engine instead.
class AdMobInitializer : public SceneSingleton<AdMobInitializer> {
  ZABO_COMPONENT(AdMobInitializer)
 public:
  AdMobInitializer() = default;
  AdMobInitializer(const AdMobInitializer& other) : SceneSingleton(other) {}

  static void Initialize();
  // Makes Initialize() one of the engine's functions run right before the first scene loads.
  static void RegisterStartup(Engine& engine);
};

}  // namespace zabo
