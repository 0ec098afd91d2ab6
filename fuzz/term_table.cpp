// Any bytes as the term table. Whatever they hold, loading must end, refuse only with an error
// logged, and place every line it reports inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Localization.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  zabo::LogCapture log;
  zabo::Localization texts;
  const bool loaded = texts.LoadText(csv, "fuzz.csv");
  if (!loaded && log.Count(zabo::LogLevel::Error, "") == 0) std::abort();

  // A row ends at LF, CRLF or a lone CR.
  long lines = 1;
  for (std::size_t i = 0; i < csv.size(); ++i)
    lines += csv[i] == '\n' || (csv[i] == '\r' && (i + 1 == csv.size() || csv[i + 1] != '\n'));
  for (const auto& entry : log.Lines()) {
    const auto at = entry.message.find(": line ");
    if (at == std::string::npos) continue;
    const long line = std::strtol(entry.message.c_str() + at + 7, nullptr, 10);
    if (line < 1 || line > lines) std::abort();
  }

  for (const auto& language : texts.Languages()) {
    texts.SetLanguage(language);
    texts.Translate("Term");
  }
  return 0;
}
