// house-ad-server: the house-ad service on this machine, for trying the title's popup without
// the maker's service. It answers GET /appinfo?bundle_identifier=..&os=..&lang=.. with a record
// and GET /appimage/<imageid> with a picture, both from a folder (see HouseAdFolder.h), and
// prints one line for each request.
#include <httplib.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "HouseAdFolder.h"

namespace {

std::string Clock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream out;
  out << std::put_time(&local, "%H:%M:%S");
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = HOUSE_AD_SAMPLE_DIR;
  std::string host = "127.0.0.1";
  int port = 3000;
  CLI::App app{"house-ad-server: serves house-ad records and pictures from a folder"};
  app.add_option("--folder", folder, "Folder with appinfo/ and appimage/ (default: the sample)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--host", host, "Address to listen on (default 127.0.0.1: this machine only)");
  app.add_option("--port", port, "Port to listen on (default 3000, the game's local setting)")
      ->check(CLI::Range(1, 65535));
  CLI11_PARSE(app, argc, argv);

  const zabo::tools::HouseAdFolder records{std::filesystem::path(folder)};
  httplib::Server server;
  // The page of ./play.sh --web comes from another port: the browser lets it read the answers.
  server.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
  server.Get("/appinfo", [&records](const httplib::Request& request, httplib::Response& response) {
    const auto file = records.AppInfo(request.get_param_value("bundle_identifier"),
                                      request.get_param_value("lang"));
    if (!file) {
      response.status = 404;
      response.set_content("no record for this app\n", "text/plain");
      return;
    }
    response.set_content(file->body, file->contentType);
  });
  server.Get(R"(/appimage/(.*))",
             [&records](const httplib::Request& request, httplib::Response& response) {
               const auto file = records.AppImage(request.matches[1].str());
               if (!file) {
                 response.status = 404;
                 response.set_content("no such picture\n", "text/plain");
                 return;
               }
               response.set_content(file->body, file->contentType);
             });
  server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    std::cout << Clock() << " " << request.remote_addr << " " << request.method << " "
              << request.target << " -> " << response.status << " (" << response.body.size()
              << " bytes)" << std::endl;
  });

  if (!server.bind_to_port(host, port)) {
    std::cerr << "house-ad-server: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  std::cout << "house-ad-server: serving " << folder << " on http://" << host << ":" << port
            << " (Ctrl-C ends it)" << std::endl;
  server.listen_after_bind();
  return 0;
}
