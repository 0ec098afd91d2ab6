#include "content/GameTunes.h"

#include <vector>

#include "content/SoundMix.h"
#include "platform/audio/AudioClip.h"

namespace zabo {
namespace {

struct Note {
  float at, note, length;  // beat offset in the bar, MIDI note, length in beats
};

}  // namespace

// C, Am, F, G (twice), ending on G so it leans back into the first bar when it loops.
std::shared_ptr<AudioClip> GameTunes::MakeTitle() {
  constexpr float beat = 0.5f;
  constexpr int bars = 8;
  SoundMix mix(kTitleSeconds, true);
  const std::vector<std::vector<Note>> melody{
      {{0, 76, 1}, {1, 79, 0.5f}, {1.5f, 81, 0.5f}, {2, 79, 1}, {3, 76, 1}},
      {{0, 72, 1}, {1, 74, 0.5f}, {1.5f, 76, 0.5f}, {2, 69, 2}},
      {{0, 69, 0.5f}, {0.5f, 72, 0.5f}, {1, 74, 1}, {2, 72, 0.5f}, {2.5f, 69, 0.5f}, {3, 72, 1}},
      {{0, 74, 1.5f}, {1.5f, 76, 0.5f}, {2, 74, 1}, {3, 67, 1}},
      {{0, 79, 1}, {1, 76, 0.5f}, {1.5f, 79, 0.5f}, {2, 81, 1}, {3, 79, 1}},
      {{0, 76, 1}, {1, 74, 0.5f}, {1.5f, 72, 0.5f}, {2, 76, 2}},
      {{0, 81, 1}, {1, 79, 0.5f}, {1.5f, 77, 0.5f}, {2, 76, 1}, {3, 72, 1}},
      {{0, 74, 1}, {1, 76, 0.5f}, {1.5f, 74, 0.5f}, {2, 71, 1}, {3, 74, 1}},
  };
  const std::vector<std::vector<float>> chords{
      {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  const float roots[4] = {48, 45, 41, 43};
  for (int bar = 0; bar < bars; ++bar) {
    const float start = bar * 4 * beat;
    for (const Note& n : melody[bar])
      mix.Mallet(start + n.at * beat, n.note, n.length * beat, 0.55f, 0.15f);
    for (float tone : chords[bar % 4]) mix.Pad(start, tone, 4 * beat - 0.05f, 0.07f);
    mix.Bass(start, roots[bar % 4], 1.5f * beat, 0.32f);
    mix.Bass(start + 2 * beat, roots[bar % 4] + (bar % 2 ? 7 : 0), 1.5f * beat, 0.26f);
    for (int b = 0; b < 4; ++b) mix.Shaker(start + (b + 0.5f) * beat, 0.05f);
  }
  return mix.Finish("MainTheme", 0.5f, true);
}

// D, G, Em, A, Bm, G, Em, A: a bouncing bass on every beat and a melody of short skips; the
// last bar climbs back to the first.
std::shared_ptr<AudioClip> GameTunes::MakePlay() {
  constexpr float beat = 0.625f;
  constexpr int bars = 8;
  SoundMix mix(kPlaySeconds, true);
  const std::vector<std::vector<Note>> melody{
      {{0, 74, 0.5f}, {0.5f, 73, 0.5f}, {1, 71, 0.5f}, {1.5f, 69, 0.5f}, {2, 66, 1}, {3, 69, 1}},
      {{0, 71, 0.5f}, {0.5f, 69, 0.5f}, {1, 67, 1}, {2, 71, 0.5f}, {2.5f, 74, 0.5f}, {3, 76, 1}},
      {{0, 74, 1}, {1, 71, 0.5f}, {1.5f, 67, 0.5f}, {2, 64, 1}, {3, 67, 1}},
      {{0, 69, 1.5f}, {1.5f, 71, 0.5f}, {2, 73, 1}, {3, 76, 1}},
      {{0, 78, 1}, {1, 76, 0.5f}, {1.5f, 74, 0.5f}, {2, 71, 1}, {3, 74, 1}},
      {{0, 71, 0.5f}, {0.5f, 74, 0.5f}, {1, 79, 1}, {2, 78, 0.5f}, {2.5f, 76, 0.5f}, {3, 74, 1}},
      {{0, 76, 0.5f}, {0.5f, 74, 0.5f}, {1, 71, 0.5f}, {1.5f, 67, 0.5f}, {2, 69, 1}, {3, 71, 1}},
      {{0, 73, 1}, {1, 76, 0.5f}, {1.5f, 73, 0.5f}, {2, 69, 1.5f}, {3.5f, 73, 0.5f}},
  };
  const std::vector<std::vector<float>> chords{{62, 66, 69}, {59, 62, 67}, {59, 64, 67},
                                               {57, 61, 64}, {59, 62, 66}, {59, 62, 67},
                                               {59, 64, 67}, {57, 61, 64}};
  const float roots[8] = {50, 43, 40, 45, 47, 43, 40, 45};
  for (int bar = 0; bar < bars; ++bar) {
    const float start = bar * 4 * beat;
    for (const Note& n : melody[bar])
      mix.Mallet(start + n.at * beat, n.note, n.length * beat * 0.7f, 0.5f, -0.2f);
    for (float tone : chords[bar]) mix.Pad(start, tone, 4 * beat - 0.05f, 0.05f);
    // Root and fifth in turn, one a beat.
    for (int b = 0; b < 4; ++b)
      mix.Bass(start + b * beat, roots[bar] + (b % 2 ? 7 : 0), 0.6f * beat, b % 2 ? 0.22f : 0.3f);
    // A light off-beat chord stab from the pad's notes an octave up keeps the field moving.
    for (int b = 0; b < 4; ++b)
      for (float tone : chords[bar])
        mix.Mallet(start + (b + 0.5f) * beat, tone + 12, 0.1f, 0.06f, 0.3f);
    for (int e = 0; e < 8; ++e) mix.Shaker(start + e * 0.5f * beat, e % 2 ? 0.05f : 0.03f);
  }
  return mix.Finish("PlayTheme", 0.5f, true);
}

}  // namespace zabo
