#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/system/Random.h"

namespace zabo {

class SpriteRenderer;

// Small round pieces that fly out of a point, fall a little and fade: merge bursts, the
// watermelon's confetti, the puff of a removed fruit. A fixed pool of sprites, moved on real
// time, so they finish while the game is frozen. Their randomness is their own: the game's draws
// stay exactly as they would be without them. Never physics bodies.
class EffectParticles : public Component {
  ZABO_COMPONENT(EffectParticles)
 public:
  static constexpr int kPoolSize = 192;

  struct Burst {
    Vec3 at{};
    float radius = 0;            // world units: the pieces start on a circle this large round `at`
    std::vector<Color> colours;  // each piece takes one of them in turn
    int count = 12;
    float speed = 2;           // world units a second, the fastest piece
    float size = 0.1f;         // world units across, the largest piece
    float seconds = 0.6f;      // the longest life
    float gravity = -4;        // world units a second squared
    float upwards = 0;         // added to every piece's upward speed (confetti)
    std::optional<Rect> clip;  // world units, as SpriteRenderer::WorldClip
  };

  EffectParticles() = default;
  EffectParticles(const EffectParticles& other) : Component(other), dot(other.dot) {}

  SpritePtr dot;  // scene link: a soft white disc, tinted per piece

  void Emit(const Burst& burst);
  int Alive() const;
  // The generator is seeded in the scene so that tests and benchmarks see the same pieces.
  void Seed(std::uint64_t seed) { random_.Seed(seed); }

 protected:
  void OnUpdate() override;

 private:
  struct Piece {
    Ref<SpriteRenderer> sprite;
    Vec3 position{};
    Vec2 velocity{};
    float gravity = 0;
    float age = 0;
    float life = 0;  // 0: free
    float size = 0;
    Color colour{};
  };

  void MakePool();
  Piece& FreePiece();

  std::vector<Piece> pieces_;
  std::size_t next_ = 0;
  Random random_{0x5EEDF00Dull};
};

}  // namespace zabo
