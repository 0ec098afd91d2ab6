#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/PictureBytes.h"
#include "helpers/TempFolder.h"
#include "helpers/TestHttpServer.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"
#include "platform/storage/Preferences.h"
#include "platform/system/SystemServices.h"
#include "promo/AndroidReviewDialogPresenter.h"
#include "promo/AndroidReviewDialogView.h"
#include "promo/HouseAdService.h"
#include "promo/HttpClient.h"
#include "scenes/PromoOverlays.h"

namespace zabo::test {

// The device as the promotion sees it: a fixed language and platform, a clock the test sets, and
// a browser that only records what it was asked to open.
class FakeDevice : public SystemServices {
 public:
  FakeDevice() : SystemServices(false) {}
  bool OpenURL(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::string SystemLanguage() const override { return "English"; }
  std::string PlatformName() const override { return "Linux"; }
  DateTime Now() const override { return now; }

  DateTime now{2026, 12, 24, 9, 0, 0};
  std::vector<std::string> opened;
};

// The title's promotion layer alone in a scene, with real preferences in a temporary folder, the
// real web client (short time-outs) and a house-ad service on 127.0.0.1 started by the test. Each
// Launch() builds the screen anew, as a visit of the title does.
class PromoTest : public ::testing::Test {
 protected:
  static constexpr int kMaxFrames = 5000;  // about five seconds of a quiet network at most

  PromoTest() : engine_(EngineConfig{3, 0.02f}) {
    prefs_ = std::make_shared<Preferences>(folder_.Path() / Preferences::kFileName);
    WebClientOptions web;
    web.connectTimeoutSeconds = 2;
    web.totalTimeoutSeconds = 1;
    web_ = std::make_shared<WebClient>(web);
    web_->AttachTo(engine_);
    device_ = std::make_shared<FakeDevice>();
    Container& c = engine_.ProjectContainer();
    c.BindInstance(prefs_);
    c.BindInstance(web_);
    c.BindInstance(std::static_pointer_cast<SystemServices>(device_));
    c.BindInstance(std::make_shared<HouseAdService>(HouseAdService{"127.0.0.1", server_.Port()}));
    engine_.RegisterScene({"Promo", nullptr, [this](Engine& engine) {
                             BuildPromoOverlays(engine);
                             client_ = Ref<HttpClient>(engine.FindObjectOfType<HttpClient>());
                             // The rules of a build for players, whichever this one is.
                             if (client_) client_->IsDebugMode = false;
                             if (configure_ && client_) configure_(*client_);
                           }});
  }

  // Serves `record` (members as given) as the app-info answer, and a 4 x 2 picture as "pic".
  void Serve(const nlohmann::json& record) {
    const std::string body = record.dump();
    server_.Route("/appinfo", [body] { return TestHttpServer::Response{200, "OK", {}, body}; });
    server_.Route("/appimage/pic", [] {
      return TestHttpServer::Response{200,
                                      "OK",
                                      {{"Content-Type", "image/png"}},
                                      Png(4, 2, std::vector<std::uint32_t>(8, 0x3FB3A6FF))};
    });
  }
  static nlohmann::json Record(nlohmann::json changes = nlohmann::json::object()) {
    nlohmann::json record = {{"title", "Marble Garden"},
                             {"description", "Roll the marbles."},
                             {"imageid", "pic"},
                             {"is_open", "1"},
                             {"start_show_launch_count", "1"}};
    for (const auto& [name, value] : changes.items()) {
      if (value.is_null())
        record.erase(name);
      else
        record[name] = value;
    }
    return record;
  }

  // One visit of the screen, run until the network has been quiet for two frames.
  void Launch() {
    log_.Clear();
    engine_.LoadScene("Promo");
    int quiet = 0;
    for (int frame = 0; frame < kMaxFrames && quiet < 2; ++frame) {
      engine_.Frame();
      if (during_) during_();
      quiet = frame >= 2 && web_->Running() == 0 ? quiet + 1 : 0;
      if (quiet == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool PopupShown() const { return client_ && client_->IsShow(); }
  AndroidReviewDialogPresenter* ReviewDialog() const {
    return engine_.FindObjectOfType<AndroidReviewDialogPresenter>();
  }
  int AppInfoRequests() const {
    int n = 0;
    for (const std::string& target : server_.Targets()) n += target.starts_with("/appinfo");
    return n;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const LogLine& line : log_.Lines())
      if (line.level == LogLevel::Error) errors.push_back(line.message);
    return errors;
  }
  static void Press(Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
  }

  LogCapture log_;
  TestHttpServer server_;
  TempFolder folder_;
  std::shared_ptr<Preferences> prefs_;
  std::shared_ptr<WebClient> web_;
  std::shared_ptr<FakeDevice> device_;
  Engine engine_;
  Ref<HttpClient> client_;
  std::function<void(HttpClient&)> configure_;  // settings for the client as the scene is built
  std::function<void()> during_;                // runs after each frame of a launch
};

}  // namespace zabo::test
