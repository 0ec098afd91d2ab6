#pragma once

#include <memory>
#include <vector>

namespace zabo {

class AudioClip;

// A stereo buffer that the game's sounds are mixed into, note by note, and the few instruments
// they are played on. With `wrap`, tails that run past the end fold back to the start, which is
// what lets a tune loop without a seam.
class SoundMix {
 public:
  static constexpr int kRate = 44100;

  // The frequency of a MIDI note number (69: A at 440 Hz).
  static float Midi(float note);

  SoundMix(float seconds, bool wrap);

  int Frames() const { return frames_; }
  void Add(int frame, float left, float right);

  // A soft mallet: a round fundamental, a quick woody click and a fading overtone.
  void Mallet(float start, float note, float length, float gain, float pan);
  // A warm chord tone that swells in slowly, for the background.
  void Pad(float start, float note, float length, float gain);
  void Bass(float start, float note, float length, float gain);
  // A short airy tick of noise, off the beat.
  void Shaker(float start, float gain);
  // A glassy bell: a pure tone with a faint inharmonic ring that fades first.
  void Chime(float start, float note, float gain, float decay);
  // A bubbly upward glide from `fromHz` to `toHz`.
  void Glide(float start, float fromHz, float toHz, float length, float gain);

  // The next value of the mix's own noise, from -1 to 1: the same sequence every run.
  float Noise();

  // The mix scaled so that its loudest sample is `peak`; mono folds the two sides together.
  std::shared_ptr<AudioClip> Finish(const char* name, float peak, bool stereo) const;

 private:
  int frames_;
  bool wrap_;
  std::vector<float> left_, right_;
  unsigned noise_ = 12345;  // the same noise every run
};

}  // namespace zabo
