/*
 * Fetches a record from the service, decides from it and from stored values whether to show a
 * popup, then fetches the picture and fills the dialog. OnStart runs the chain once per start and
 * the debug button can run it again; each step goes on only if the one before succeeded. The
 * decoded record in appInfo_ is what the later steps read, so they must not run before
 * OnReceiveAppInfo has returned true. The launch count and the time of the last showing live in
 * the preferences and carry the decision from one run to the next.
 */
#include "promo/HttpClient.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "app/SaturatingAdd.h"
#include "platform/Log.h"
#include "platform/net/JsonDecoder.h"
#include "platform/net/WebClient.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Preferences.h"
#include "platform/system/DecimalText.h"
#include "platform/system/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/Review.h"
#include "promo/UrlText.h"

namespace zabo {
namespace {

// A record body can be up to the web client's cap; the log keeps its start.
constexpr std::size_t kLoggedBodyChars = 4096;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::strchr(" \t\r\n", text.front())) text.remove_prefix(1);
  while (!text.empty() && std::strchr(" \t\r\n", text.back())) text.remove_suffix(1);
  return text;
}

// A decimal integer, as the service writes it: digits with an optional sign.
std::optional<int> ReadInt(std::string_view text) {
  // Spaces and line ends around the number are accepted, so " 5\r\n" reads as 5. The plus sign is
  // removed by hand because from_chars does not take one.
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "3.5" and "5 min" are refused, and so is 2147483648, which
  // does not fit an int.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> ReadNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = DoubleFromChars(text.data(), end, value, std::chars_format::fixed);
  // Digits alone are not enough: a value that is infinite or not a number would make the later
  // comparison of minutes meaningless.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A reserved name (".invalid") is what an unconfigured build carries: it is refused here, so
// that such a build fails closed without asking any resolver about it.
bool IsPlaceholderHost(std::string_view host) {
  // The dot in the suffix matters: "app.invalid" is refused, "notinvalid" is not.
  return host == "invalid" || host.ends_with(".invalid");
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again. The searched text must not be empty, or the loop would never end.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The two-character mark "\n" becomes a line break; spaces become no-break spaces, so that a
// line only ever breaks where the service put a mark (or inside a word too long for the line).
std::string DialogText(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, "\\n", "\n"), " ", "\u00A0");
}

}  // namespace

std::optional<HttpClient::AppInfo> HttpClient::AppInfo::Decode(std::string_view body,
                                                               const std::string& defaultUrl,
                                                               std::string& error) {
  // With exceptions off, a parse failure comes back as a discarded value, which is tested first so
  // that the two errors stay apart.
  const Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    error = json.is_discarded() ? "is not valid JSON" : "is not a JSON object";
    return std::nullopt;
  }
  AppInfo info;
  // Set before the members are read, so that only a url in the record replaces it.
  info.url = defaultUrl;
  bool ok = true;
  // Reads one member when present; false, with the error naming it, when it is not a string.
  const auto read = [&](const char* name, auto& target) {
    // After the first bad member the rest are skipped, so the error names the first one in reading
    // order.
    if (!ok) return;
    const auto it = json.find(name);
    if (it == json.end()) return;
    if (!it->is_string()) {
      error = std::string("member \"") + name + "\" is not a string";
      ok = false;
      return;
    }
    target = it->template get<std::string>();
  };
  // Optionals tell a missing member from an empty one: an empty title is accepted, a missing one
  // is not.
  std::optional<std::string> title, description;
  read("title", title);
  read("description", description);
  read("imageid", info.imageid);
  read("is_open", info.is_open);
  read("start_show_launch_count", info.start_show_launch_count);
  read("url", info.url);
  read("is_text", info.is_text);
  read("display_time", info.display_time);
  read("yes_button_text", info.yes_button_text);
  read("no_button_text", info.no_button_text);
  if (!ok) return std::nullopt;
  if (!title || !description) {
    error = std::string("member \"") + (title ? "description" : "title") + "\" is missing";
    return std::nullopt;
  }
  info.title = std::move(*title);
  info.description = std::move(*description);
  return info;
}

void HttpClient::Inject(Container& c) {
  Construct(c.TryResolve<Preferences>(), c.TryResolve<WebClient>(), c.TryResolve<SystemServices>());
}

void HttpClient::OnCreate() {
  HideDialog();
  if (_touchGuardPanel) _touchGuardPanel->SetActive(false);
}

void HttpClient::OnStart() {
  // This return comes before the count and the button wiring, so a start that asks for a review
  // does not count as a launch here.
  if (_review && _review->ShouldRequest()) {
    _review->Request();
    return;
  }
  if (!prefs_ || !web_) return;
  // Held at the 32-bit limit: a count that wrapped round would keep the house ad away for good.
  const int count = SaturatingAdd(prefs_->GetInt(HouseAd_LaunchAppCountKey, 0), 1);
  // Stored before the request goes out, because ShouldDisplayOwnAd reads the count back from the
  // preferences and must see this launch in it.
  prefs_->SetInt(HouseAd_LaunchAppCountKey, count);
  prefs_->Save();
  Log::Info("Start launch_count=" + std::to_string(count));

  Ref<HttpClient> self(this);
  if (_debugRequestButton) {
    if (IsDebugMode) {
      _debugRequestButton->Object().SetActive(true);
      _debugRequestButton->OnClick().Add([self] {
        if (self) self->OnDebugRequest();
      });
    } else {
      _debugRequestButton->Object().SetActive(false);
    }
  }
  if (_connectionMode != ConnectionMode::Production && _debugRemoteText) {
    _debugRemoteText->Object().SetActive(true);
    _debugRemoteText->Value("接続先:Local");
  }
  if (_yesButton)
    _yesButton->OnClick().Add([self] {
      if (self) self->OnYes();
    });
  if (_noButton)
    _noButton->OnClick().Add([self] {
      if (self) self->OnNo();
    });
  StartTask(RequestAppInfo());
}

std::string HttpClient::BaseUrl() const {
  // The development server speaks plain http on this machine; the scheme is written out rather
  // than left for the transport to guess.
  if (_connectionMode == ConnectionMode::Production) return "https://" + productionHost;
  return "http://" + localHost + ":" + std::to_string(localPort);
}

std::string HttpClient::GetOs() const {
  // The override counts only in debug mode; otherwise the platform decides, and a name other than
  // the two below, or no system services, gives "Unknown".
  if (IsDebugMode && !_debugOS.empty()) return _debugOS;
  const std::string platform = system_ ? system_->PlatformName() : std::string();
  if (platform == "Android") return "Android";
  if (platform == "iOS") return "iOS";
  return "Unknown";
}

std::string HttpClient::GetAppInfoUrl() const {
  const std::string language = system_ ? system_->SystemLanguage() : "English";
  return BaseUrl() + "/appinfo?bundle_identifier=" + UrlText::Encode(BundleIdentifier) +
         "&os=" + UrlText::Encode(GetOs()) + "&lang=" + UrlText::Encode(language);
}

std::string HttpClient::GetAppTextureUrl() const {
  const std::string id = appInfo_ && appInfo_->imageid ? *appInfo_->imageid : std::string();
  return BaseUrl() + "/appimage/" + UrlText::PathSegment(id);
}

// Runs as a coroutine: it waits for the record, then for the picture if the popup is to be shown.
// The host is checked before any request is made. The caller must have made sure that web_ is set,
// as OnStart does.
Task HttpClient::RequestAppInfo() {
  const std::string host =
      _connectionMode == ConnectionMode::Production ? productionHost : localHost;
  if (IsPlaceholderHost(host)) {
    Log::Error("GetAppInfo Error the house-ad host \"" + host + "\" is a placeholder");
    HideDialog();
    co_return;
  }
  WebRequest request = web_->GetText(GetAppInfoUrl());
  co_await request.Wait();
  if (!OnReceiveAppInfo(request)) co_return;
  if (ShouldDisplayOwnAd()) co_await RequestAppTexture();
}

bool HttpClient::OnReceiveAppInfo(const WebRequest& request) {
  const WebResult& result = request.Result();
  if (result.networkError || result.httpError) {
    Log::Error("GetAppInfo Error" + result.error);
    HideDialog();
    return false;
  }
  Log::Info(result.body.size() > kLoggedBodyChars
                ? result.body.substr(0, kLoggedBodyChars) + "... (" +
                      std::to_string(result.body.size()) + " bytes)"
                : result.body);
  std::string error;
  // A body that does not decode clears any earlier record. A network or HTTP error returned above,
  // so in that case the earlier record stays.
  appInfo_ = AppInfo::Decode(result.body, homePageUrl, error);
  if (!appInfo_) {
    Log::Error("GetAppInfo Error the answer " + error);
    HideDialog();
    return false;
  }
  return true;
}

// The tests run in order: the open switch, the launch count, then the time since the last showing;
// the first that fails ends it. Debug mode skips them all. Needs appInfo_ and prefs_ to be set.
bool HttpClient::ShouldDisplayOwnAd() const {
  if (IsDebugMode) return true;
  const auto number = [](const char* name, const std::optional<std::string>& text) {
    std::optional<int> value = ReadInt(text.value_or("0"));
    // An absent member is read as "0", which always parses, so text holds a value whenever this
    // line logs it.
    if (!value)
      Log::Error(std::string("AppInfo ") + name + " is not a whole number: \"" + *text + "\"");
    return value;
  };
  const std::optional<int> isOpen = number("is_open", appInfo_->is_open);
  if (!isOpen) return false;
  if (*isOpen == 0) {
    Log::Info("表示設定が off になっている");
    return false;
  }
  const std::optional<int> threshold =
      number("start_show_launch_count", appInfo_->start_show_launch_count);
  if (!threshold) return false;
  const int count = prefs_->GetInt(HouseAd_LaunchAppCountKey, 0);
  // With a threshold of 3, launches 1 and 2 stop here and launch 3 goes on.
  if (count < *threshold) {
    Log::Info("launch_app_count=" + std::to_string(count) +
              ", start_show_launch_count=" + std::to_string(*threshold));
    return false;
  }
  return IsElapsedLastLaunchFromDisplayOwnAdTime();
}

bool HttpClient::IsElapsedLastLaunchFromDisplayOwnAdTime() const {
  // Before the first showing the default date from 1999 stands in, so any ordinary waiting time
  // has long passed.
  const std::string stored = prefs_->GetString(HouseAd_LastDisplayOwnAdTimeKey, kNeverShown);
  const std::optional<DateTime> last = SystemServices::ParseDateTime(stored);
  if (!last) {
    Log::Error(std::string(HouseAd_LastDisplayOwnAdTimeKey) + " holds no date and time: \"" +
               stored + "\"");
    return false;
  }
  // Fractions are allowed here, unlike in the two counts: "0.5" means 30 seconds.
  const std::optional<double> displayTime = ReadNumber(appInfo_->display_time);
  if (!displayTime) {
    Log::Error("AppInfo display_time is not a number: \"" + appInfo_->display_time + "\"");
    return false;
  }
  const DateTime now = system_ ? system_->Now() : DateTime::Now();
  const double minutes = static_cast<double>(now.SecondsSince(*last)) / 60.0;
  // The time must be exceeded, not just reached: with "5", 300 seconds give exactly 5 minutes and
  // no popup, 301 seconds give one. If the clock was set back behind the stored time, the minutes
  // are negative and a waiting time of zero or more has not passed.
  if (minutes > *displayTime) return true;
  Log::Info(appInfo_->display_time + "分、時間が経過してないので表示しない");
  return false;
}

Task HttpClient::RequestAppTexture() {
  Log::Info("GetAppTexture");
  // Kept as a local of the coroutine, so it is still there after the wait for the error line.
  const std::string url = GetAppTextureUrl();
  Log::Info("GetAppTexture url = " + url);
  WebRequest request = web_->GetImage(url);
  co_await request.Wait();
  OnReceiveAppTexture(request, url);
}

void HttpClient::OnReceiveAppTexture(const WebRequest& request, const std::string& url) {
  const WebResult& result = request.Result();
  if (result.Ok() && result.image) {
    ShowOwnAdDialog(*result.image);
    return;
  }
  // A picture that does not come is a bad answer like any other: an error, not a note.
  Log::Error("GetAppTexture Error" + result.error + ", url=" + url);
  HideDialog();
}

// Fills the picture and the texts first and switches the dialog on last, so it does not appear
// half filled. Each scene link may be missing, but appInfo_ and prefs_ must be set.
void HttpClient::ShowOwnAdDialog(const DecodedImage& texture) {
  if (_touchGuardPanel) _touchGuardPanel->SetActive(true);
  if (_image) {
    Bitmap pixels(texture.width, texture.height);
    // The byte count comes from the decoded picture, so its buffer must be no larger than the
    // bitmap made from the same width and height.
    std::memcpy(pixels.Data(), texture.rgba.data(), texture.rgba.size());
    _image->Sprite(Sprite::Create(std::move(pixels), 100, {0, 1}, {}, "House Ad"));
  }
  if (_titleText) _titleText->Value(DialogText(appInfo_->title));
  if (_descriptionText) _descriptionText->Value(DialogText(appInfo_->description));
  if (_yesButtonText) _yesButtonText->Value(appInfo_->yes_button_text);
  if (_noButtonText) _noButtonText->Value(appInfo_->no_button_text);
  if (_dialog) _dialog->SetActive(true);
  // The waiting time runs from the moment the popup is shown, whichever button is pressed later. A
  // showing in debug mode is stored too.
  prefs_->SetString(HouseAd_LastDisplayOwnAdTimeKey,
                    SystemServices::FormatDateTime(system_ ? system_->Now() : DateTime::Now()));
  prefs_->Save();
}

bool HttpClient::IsShow() const {
  // Both are needed: the buttons switch off this object and leave the dialog's own flag on.
  return Object().ActiveInHierarchy() && _dialog && _dialog->ActiveSelf();
}

void HttpClient::OnYes() {
  // Falls back to the home page when there is no record. A link that is refused is only logged;
  // the popup closes all the same.
  const std::string url = appInfo_ ? appInfo_->url : homePageUrl;
  Log::Info("OpenURL=" + url);
  if (!SystemServices::IsOpenableUrl(url))
    Log::Error("House ad link not opened: \"" + url + "\" is no http or https address");
  else if (system_)
    system_->OpenURL(url);
  Object().SetActive(false);
}

void HttpClient::OnNo() {
  Object().SetActive(false);
}

void HttpClient::OnDebugRequest() {
  // An earlier answer may have switched the object off, so it is made active before the new
  // request starts.
  Object().SetActive(true);
  StartTask(RequestAppInfo());
}

void HttpClient::HideDialog() {
  if (_dialog) _dialog->SetActive(false);
}

// Lists each scene link the class holds, so a new Ref field needs its own line here.
void HttpClient::RemapLinks(const ObjectRemap& remap) {
  remap.Remap(_touchGuardPanel);
  remap.Remap(_dialog);
  remap.Remap(_titleText);
  remap.Remap(_descriptionText);
  remap.Remap(_image);
  remap.Remap(_yesButton);
  remap.Remap(_noButton);
  remap.Remap(_yesButtonText);
  remap.Remap(_noButtonText);
  remap.Remap(_debugRequestButton);
  remap.Remap(_debugRemoteText);
  remap.Remap(_review);
}

}  // namespace zabo
