/*
 * Binds libcurl's functions by name into one static table and starts the library, all inside a
 * single call_once. The outcome is kept, so a failed first attempt is not tried again and later
 * callers get the same null and reason.
 */
#include "platform/net/CurlLibrary.h"

#include <mutex>

#include "platform/system/SharedLibrary.h"

namespace zabo {

const CurlLibrary* CurlLibrary::Get(std::string* problem) {
  static CurlLibrary curl;
  static std::string why;
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] {
    // Static, so the library object outlives this lambda and the bound pointers can go on being
    // used.
    static SharedLibrary library("libcurl.so.4");
    ready = library.Bind(curl.global_init, "curl_global_init") &&
            library.Bind(curl.multi_init, "curl_multi_init") &&
            library.Bind(curl.multi_cleanup, "curl_multi_cleanup") &&
            library.Bind(curl.multi_add_handle, "curl_multi_add_handle") &&
            library.Bind(curl.multi_remove_handle, "curl_multi_remove_handle") &&
            library.Bind(curl.multi_perform, "curl_multi_perform") &&
            library.Bind(curl.multi_info_read, "curl_multi_info_read") &&
            library.Bind(curl.multi_strerror, "curl_multi_strerror") &&
            library.Bind(curl.easy_init, "curl_easy_init") &&
            library.Bind(curl.easy_cleanup, "curl_easy_cleanup") &&
            library.Bind(curl.easy_setopt, "curl_easy_setopt") &&
            library.Bind(curl.easy_getinfo, "curl_easy_getinfo") &&
            library.Bind(curl.easy_strerror, "curl_easy_strerror");
    why = library.Problem();
    // Reached with `ready` false when a name was missing; the test then keeps a null global_init
    // from being called.
    if (ready && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      ready = false;
      why = "libcurl did not start";
    }
  });
  if (!ready && problem) *problem = why;
  return ready ? &curl : nullptr;
}

}  // namespace zabo
