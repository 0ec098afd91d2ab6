// Any text as the stored value of a save key, read as each type the game keeps there. A value
// either reads as the type or reads as absent with an error naming its key; one that reads must
// store again and read back the same.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFile.h"
#include "platform/system/DateTime.h"
#include "save/SaveDataManager.h"

namespace {

constexpr const char* kKey = "Value";
constexpr const char* kCopy = "Copy";

std::filesystem::path g_folder;
std::unique_ptr<zabo::KeyValueStore> g_raw;  // stores the text as it comes, bypassing the JSON
std::unique_ptr<zabo::SaveFile> g_save;

void RemoveFolder() {
  g_save.reset();
  g_raw.reset();
  std::error_code ec;
  std::filesystem::remove_all(g_folder, ec);
}

template <class T>
void ReadAs() {
  zabo::LogCapture log;
  const auto value = g_save->Find<T>(kKey);
  if (!value) {
    if (log.Count(zabo::LogLevel::Error, kKey) == 0) std::abort();
    return;
  }
  g_save->Save(kCopy, *value);
  const auto copy = g_save->Find<T>(kCopy);
  if (!copy || !(*copy == *value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Shared memory when there is some: every write is a synced transaction.
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path();
  // A run that crashed left its folder behind: its process is gone.
  const std::string prefix = "zabo-fuzz-save-";
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
      std::filesystem::remove_all(entry.path(), ec);
  }
  g_folder = base / (prefix + std::to_string(getpid()));
  std::filesystem::create_directories(g_folder);
  const auto file = g_folder / zabo::SaveFile::kFileName;
  g_save = std::make_unique<zabo::SaveFile>(file);
  g_raw = std::make_unique<zabo::KeyValueStore>(file);
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  g_raw->Write({{kKey, std::string(reinterpret_cast<const char*>(data), size)}});
  ReadAs<int>();
  ReadAs<bool>();
  ReadAs<float>();
  ReadAs<double>();
  ReadAs<std::string>();
  ReadAs<zabo::DateTime>();
  ReadAs<std::vector<int>>();
  ReadAs<std::vector<std::string>>();
  ReadAs<std::vector<zabo::SaveDataManager::Item>>();
  return 0;
}
