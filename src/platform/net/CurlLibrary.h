#pragma once

#include <curl/curl.h>

#include <string>

namespace zabo {

// The functions of libcurl the web client uses, taken from the library at the first request (the
// game does not link it: with the TLS, LDAP, SSH and Kerberos libraries it pulls in it would
// slow every start, and most runs never ask the network for anything).
struct CurlLibrary {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_strerror) multi_strerror = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;

  // The library, loaded and set up on the first call; null when it cannot be had (`problem` then
  // says why).
  static const CurlLibrary* Get(std::string* problem = nullptr);
};

}  // namespace zabo
