#pragma once

#include "promo/HttpClient.h"

namespace zabo {

// The addresses and names that the title's house ad and review request are set up with, in one
// place. None is a real address: the production host lies under the reserved ".invalid" name,
// so that a build nobody has configured shows no popup ("GetAppInfo Error ..." in the log) and
// sends nothing anywhere; the maker's pages lie under example.com. A release puts the maker's
// own values here.
struct PromoSettings {
  static constexpr const char* BundleIdentifier = "com.example.zabo";
  static constexpr HttpClient::ConnectionMode ConnectionMode =
      HttpClient::ConnectionMode::Production;
  static constexpr const char* ProductionApiHost = "houseads.zabo.invalid";
  // The development server (tools/house-ad-server), chosen with --house-ad local.
  static constexpr const char* LocalHost = "127.0.0.1";
  static constexpr int LocalPort = 3000;
  static constexpr const char* MakerHomePage = "https://www.example.com/";
  static constexpr const char* AndroidStorePage = "https://store.example.com/apps/com.example.zabo";
  static constexpr const char* IosStorePage = "https://store.example.com/ios/zabo";
  // The support form: the review dialog's request answer and the support screen both open it.
  static constexpr const char* SupportFormUrl = "https://www.example.com/zabo/support";
  // The support screen's other pages.
  static constexpr const char* LicenseNoticesUrl = "https://www.example.com/zabo/licenses";
  static constexpr const char* PrivacyPolicyUrl = "https://www.example.com/zabo/privacy";
  static constexpr const char* TermsOfServiceUrl = "https://www.example.com/zabo/terms";
};

}  // namespace zabo
