#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zabo {

// The engine's random generator (xoshiro256**): every random draw of the game comes from here, so
// a run with the same seed repeats exactly on the same build.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // Uniform float in [min, max).
  float Range(float min, float max);
  // A random version-4 GUID in its usual text form, drawn from this generator.
  std::string NewGuid();

 private:
  std::array<std::uint64_t, 4> s_{};
};

}  // namespace zabo
