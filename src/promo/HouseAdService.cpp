/*
 * Turns a short text into the host and port of the ad service, or into a message saying what was
 * wrong with it. The text is cut at its last colon, then the host's characters and the port's
 * range are checked in turn; the first check that fails fills the message and ends the parse.
 */
#include "promo/HouseAdService.h"

#include <charconv>

namespace zabo {
namespace {

bool HostName(std::string_view host) {
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
  for (const char c : host) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<HouseAdService> HouseAdService::Parse(std::string_view text, std::string& problem) {
  if (text == "local") return HouseAdService{};
  const std::size_t colon = text.rfind(':');
  // For "a:b:80" the host part is "a:b", which HostName refuses for its colon.
  const std::string_view host = colon == std::string_view::npos ? text : text.substr(0, colon);
  if (colon == std::string_view::npos || !HostName(host)) {
    problem = "expected \"local\" or HOST:PORT (a host name or IPv4 address, a port), got \"" +
              std::string(text) + "\"";
    return std::nullopt;
  }
  const std::string_view portText = text.substr(colon + 1);
  int port = 0;
  const char* end = portText.data() + portText.size();
  const auto [stop, error] = std::from_chars(portText.data(), end, port);
  // The number must fill the whole rest of the text: "3000x" reads as 3000 but stops at the x and
  // is refused.
  if (portText.empty() || error != std::errc() || stop != end || port < 1 || port > 65535) {
    problem = "expected a port from 1 to 65535 after the host, got \"" + std::string(text) + "\"";
    return std::nullopt;
  }
  return HouseAdService{std::string(host), port};
}

}  // namespace zabo
