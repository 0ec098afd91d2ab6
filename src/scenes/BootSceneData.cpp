#include "scenes/BootSceneData.h"

#include "ads/AdMobBanner.h"
#include "app/ApplicationEntryPoint.h"
#include "app/BootScene.h"
#include "scenes/AdUnitSettings.h"

namespace zabo {

SceneData BootSceneData() {
  return {"Boot", nullptr, [](Engine& engine) {
            engine.CreateObject("Application Entry Point").AddComponent<ApplicationEntryPoint>();
            SceneObject& ads = engine.CreateObject("Banner");
            auto& banner = ads.AddComponent<AdMobBanner>();
            AdUnitSettings::Banner().ApplyTo(banner);
            // The banner stays for the whole run, at the bottom of every screen.
            engine.DontDestroyOnLoad(ads);
            engine.CreateObject("Boot").AddComponent<BootScene>()._adMobBanner =
                Ref<AdMobBanner>(&banner);
          }};
}

}  // namespace zabo
