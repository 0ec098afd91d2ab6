#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/image/DecodedImage.h"

namespace zabo {

class Button;
class Image;
class Preferences;
class Review;
class SystemServices;
class Text;
class WebClient;
class WebRequest;

// The house ad: a popup for another app of the maker, whose content and showing rules come from
// the maker's service. On its first frame it gives way to the review request when that is due;
// otherwise it counts the launch, fetches the app's record, decides, fetches the picture and
// shows the popup. Both buttons close it by deactivating this component's object, so the scene
// puts the touch guard and the dialog under that object.
//
// Every answer is checked before use: an error, an answer that is no record of strings, a missing
// title or description, a number that does not read, a picture that does not decode: each is one
// error line and no popup. Values sent to the service are percent-encoded, and only an http or
// https link is ever opened.
class HttpClient : public Component {
  ZABO_COMPONENT(HttpClient)
 public:
  enum class ConnectionMode { Local = 0, Production = 1 };

  // The service's record of an app, every value a string as sent; absent optional members read
  // as the defaults below.
  struct AppInfo {
    std::string title;
    std::string description;
    std::optional<std::string> imageid;
    std::optional<std::string> is_open;                  // absent: "0", off
    std::optional<std::string> start_show_launch_count;  // absent: "0"
    std::string url;                                     // absent: the maker's home page
    std::optional<std::string> is_text;                  // carried, not acted on
    std::string display_time = "5";                      // minutes
    std::string yes_button_text = "Yes";
    std::string no_button_text = "No";

    // Nothing, with `error` naming what is wrong, for a text that is no JSON object, a member
    // that is not a string, or a missing title or description.
    static std::optional<AppInfo> Decode(std::string_view body, const std::string& defaultUrl,
                                         std::string& error);
  };

  static constexpr const char* HouseAd_LaunchAppCountKey = "HouseAd_LaunchAppKey";
  static constexpr const char* HouseAd_LastDisplayOwnAdTimeKey = "HouseAd_BeforeDisplayTimerKey";
  static constexpr const char* kNeverShown = "1999/01/01 12:34:56";

  // Scene links and settings.
  Ref<SceneObject> _touchGuardPanel;
  Ref<SceneObject> _dialog;
  Ref<Text> _titleText;
  Ref<Text> _descriptionText;
  Ref<Image> _image;
  Ref<Button> _yesButton;
  Ref<Button> _noButton;
  Ref<Text> _yesButtonText;
  Ref<Text> _noButtonText;
  std::string BundleIdentifier;
  ConnectionMode _connectionMode = ConnectionMode::Production;
  bool IsDebugMode = false;
  Ref<Button> _debugRequestButton;  // may be none
  Ref<Text> _debugRemoteText;       // may be none
  std::string _debugOS;
  Ref<Review> _review;
  std::string productionHost;  // reached over https
  std::string localHost = "127.0.0.1";
  int localPort = 3000;
  std::string homePageUrl;  // the default of the record's url

  // Without the web client or the preferences (a bare test engine) the client stays hidden.
  void Construct(Preferences* preferences, WebClient* web, SystemServices* system) {
    prefs_ = preferences;
    web_ = web;
    system_ = system;
  }
  void Inject(Container& c) override;

  std::string GetAppInfoUrl() const;
  std::string GetAppTextureUrl() const;
  std::string GetOs() const;
  const std::optional<AppInfo>& Info() const { return appInfo_; }
  // The popup is up: the client's object is active and so is its dialog.
  bool IsShow() const;

  void RemapLinks(const ObjectRemap& remap) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Task RequestAppInfo();
  bool OnReceiveAppInfo(const WebRequest& request);
  bool ShouldDisplayOwnAd() const;
  bool IsElapsedLastLaunchFromDisplayOwnAdTime() const;
  Task RequestAppTexture();
  void OnReceiveAppTexture(const WebRequest& request, const std::string& url);
  void ShowOwnAdDialog(const DecodedImage& texture);
  void OnYes();
  void OnNo();
  void OnDebugRequest();
  void HideDialog();
  std::string BaseUrl() const;

  std::optional<AppInfo> appInfo_;
  Preferences* prefs_ = nullptr;
  WebClient* web_ = nullptr;
  SystemServices* system_ = nullptr;
};

}  // namespace zabo
