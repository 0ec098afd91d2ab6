/*
 * Builds the services of one run in the constructor and hands them to a container in Install. The
 * order matters: the data folder is settled before the two stores that live in it, and the
 * language is chosen once both the preferences and the term table are there. The engine passed in
 * is used to attach the web client and the ad network.
 */
#include "platform/system/PlatformServices.h"

#include "platform/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Container.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/system/Haptics.h"
#include "platform/system/Localization.h"
#include "platform/system/SystemServices.h"

namespace zabo {

PlatformServices::PlatformServices(Engine& engine, const PlatformOptions& options) {
  // The override has to come before Path(), whose result places both the save file and the
  // preferences.
  if (!options.dataDir.empty()) DataFolder::Override(options.dataDir);
  const auto folder = DataFolder::Path();
  KeyValueStoreOptions save;
  save.soundData = options.soundSave;
  save_ = std::make_shared<SaveFile>(folder / SaveFile::kFileName, save);
  prefs_ = std::make_shared<Preferences>(folder / Preferences::kFileName);

  texts_ = std::make_shared<Localization>();
  // The result is not checked: start-up goes on with whatever table was loaded.
  texts_->LoadFile(Localization::DefaultTablePath());
  texts_->ChooseLanguage(options.language, prefs_->GetString(Localization::kChoiceKey));

  web_ = std::make_shared<WebClient>();
  web_->AttachTo(engine);

  system_ = std::make_shared<SystemServices>(options.openBrowser);

  SimulatedAdNetwork::Options ads;
  // An unknown mode is logged and leaves ads.mode at its default instead of stopping the run.
  if (auto mode = SimulatedAdNetwork::ParseMode(options.ads))
    ads.mode = *mode;
  else
    Log::Error("Unknown ad mode \"" + options.ads + "\"; every ad load will succeed");
  ads_ = std::make_shared<SimulatedAdNetwork>(ads);
  // A run with a fixed frame time (--dt) is meant to repeat: its ads keep the game's time.
  ads_->AttachTo(engine, engine.Config().fixedFrameTime ? AdClock::Game : AdClock::Wall);

  haptics_ = std::make_shared<Haptics>();
}

PlatformServices::~PlatformServices() = default;

void PlatformServices::Install(Container& container) {
  container.BindInstance(save_);
  container.BindInstance(prefs_);
  container.BindInstance(texts_);
  container.BindInstance(web_);
  container.BindInstance(system_);
  container.BindInstance(ads_);
  // The cast shares ownership of the same object, so both bindings refer to one ad network.
  container.BindInstance(std::static_pointer_cast<AdSdk>(ads_));
  container.BindInstance(haptics_);
}

}  // namespace zabo
