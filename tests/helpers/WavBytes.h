#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zabo::test {

// The bytes of a WAV file with a "fmt " chunk of `tag` (1 PCM, 3 float) and `bits`, holding
// `data` as given.
inline std::string WavBytes(int rate, int channels, int bits, const std::string& data,
                            int tag = 1) {
  std::string out;
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto align = static_cast<std::uint32_t>(channels * bits / 8);
  out += "RIFF";
  put(static_cast<std::uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  put(16, 4);
  put(static_cast<std::uint32_t>(tag), 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate) * align, 4);
  put(align, 2);
  put(static_cast<std::uint32_t>(bits), 2);
  out += "data";
  put(static_cast<std::uint32_t>(data.size()), 4);
  return out + data;
}

// 16-bit samples as WAV data bytes.
inline std::string Pcm16(const std::vector<std::int16_t>& samples) {
  std::string out;
  for (std::int16_t s : samples) {
    out.push_back(static_cast<char>(static_cast<std::uint16_t>(s) & 0xFF));
    out.push_back(static_cast<char>(static_cast<std::uint16_t>(s) >> 8));
  }
  return out;
}

}  // namespace zabo::test
