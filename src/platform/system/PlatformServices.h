#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zabo {

class AdSdk;
class Container;
class Engine;
class Haptics;
class Localization;
class Preferences;
class SaveFile;
class SimulatedAdNetwork;
class SystemServices;
class WebClient;

// How a run sets the services up; filled from the command line.
struct PlatformOptions {
  std::filesystem::path dataDir;  // --data-dir; empty: SDL's preference path
  std::string language;           // --lang; empty: the kept choice, else the system's locales
  std::string ads = "fill";       // --ads fill|nofill|failopen
  bool openBrowser = true;        // false for headless runs
  // Whether a save's entries may replace its good copy (see KeyValueStoreOptions::soundData).
  std::function<bool(const std::map<std::string, std::string, std::less<>>&)> soundSave;
};

// The platform services of one run, made in start-up order: data folder, save file,
// preferences, term table and language, web client and ad network (both driven by the engine's
// frame loop from now on), and the device's vibration. Install() binds each into a container, the
// ad network also as AdSdk.
class PlatformServices {
 public:
  PlatformServices(Engine& engine, const PlatformOptions& options);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  void Install(Container& container);

  SaveFile& Save() { return *save_; }
  Preferences& Prefs() { return *prefs_; }
  Localization& Texts() { return *texts_; }
  WebClient& Web() { return *web_; }
  SystemServices& System() { return *system_; }
  SimulatedAdNetwork& Ads() { return *ads_; }
  Haptics& Vibration() { return *haptics_; }

 private:
  std::shared_ptr<SaveFile> save_;
  std::shared_ptr<Preferences> prefs_;
  std::shared_ptr<Localization> texts_;
  std::shared_ptr<WebClient> web_;
  std::shared_ptr<SystemServices> system_;
  std::shared_ptr<SimulatedAdNetwork> ads_;
  std::shared_ptr<Haptics> haptics_;
};

}  // namespace zabo
