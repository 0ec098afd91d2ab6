#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zabo {

// Which house-ad service a run talks to when the command line names one: "local" for the
// development server on this machine (port 3000), or HOST:PORT for another test server. Without
// it the title's production setting holds.
struct HouseAdService {
  static constexpr const char* kLocalHost = "127.0.0.1";
  static constexpr int kLocalPort = 3000;

  std::string host = kLocalHost;
  int port = kLocalPort;

  // Nothing, with `problem` saying why, for anything but "local" or HOST:PORT with a host name
  // of letters, digits, '.' and '-' (or an IPv4 address) and a port from 1 to 65535.
  static std::optional<HouseAdService> Parse(std::string_view text, std::string& problem);
};

}  // namespace zabo
