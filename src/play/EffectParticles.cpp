/*
 * Throws short-lived sprites outwards from a point and recycles them. The first Emit that has
 * something to show builds the pool; each Emit then fills pieces with random values, and OnUpdate
 * moves, shrinks and fades them until their life runs out. A life of 0 marks a piece as free,
 * which is how the two sides hand pieces back and forth.
 */
#include "play/EffectParticles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace zabo {
namespace {

constexpr int kSortingOrder = 12;  // over every fruit and the ring

}  // namespace

void EffectParticles::MakePool() {
  pieces_.resize(kPoolSize);
  for (Piece& piece : pieces_) {
    SceneObject& object = GetEngine().CreateObject("Effect Piece", &Object());
    auto& sprite = object.AddComponent<SpriteRenderer>(dot, Color{1, 1, 1, 0}, kSortingOrder);
    piece.sprite = Ref<SpriteRenderer>(&sprite);
  }
}

// Needs a filled pool, since it divides by the pool's size. With next_ at 190, pieces 190 and 191
// busy and 0 free, the third try wraps to 0 and next_ becomes 1.
EffectParticles::Piece& EffectParticles::FreePiece() {
  // A free piece if there is one; else the oldest in turn gives way.
  for (std::size_t n = 0; n < pieces_.size(); ++n) {
    Piece& piece = pieces_[(next_ + n) % pieces_.size()];
    if (piece.life <= 0) {
      next_ = (next_ + n + 1) % pieces_.size();
      return piece;
    }
  }
  Piece& piece = pieces_[next_];
  next_ = (next_ + 1) % pieces_.size();
  return piece;
}

void EffectParticles::Emit(const Burst& burst) {
  if (!dot || burst.count <= 0) return;
  if (pieces_.empty()) MakePool();
  const std::vector<Color> white{Color::White()};
  const std::vector<Color>& colours = burst.colours.empty() ? white : burst.colours;
  for (int n = 0; n < burst.count; ++n) {
    Piece& piece = FreePiece();
    const float angle = random_.Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float speed = burst.speed * random_.Range(0.35f, 1.0f);
    // The same angle sets the start and the velocity, so pieces leave the circle straight outwards
    // before upwards and gravity bend their paths.
    piece.position = burst.at + Vec3{std::cos(angle), std::sin(angle), 0} * burst.radius;
    piece.velocity = {std::cos(angle) * speed, std::sin(angle) * speed + burst.upwards};
    piece.gravity = burst.gravity;
    piece.age = 0;
    piece.life = burst.seconds * random_.Range(0.6f, 1.0f);
    piece.size = burst.size * random_.Range(0.5f, 1.0f);
    piece.colour = colours[static_cast<std::size_t>(n) % colours.size()];
    // Set even when the burst has no clip, or a reused piece would keep the one from its last
    // burst.
    if (SpriteRenderer* sprite = piece.sprite.Get()) sprite->WorldClip(burst.clip);
  }
}

int EffectParticles::Alive() const {
  return static_cast<int>(
      std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.life > 0; }));
}

void EffectParticles::OnUpdate() {
  const float dt = GetEngine().GetTime().unscaledDeltaTime;
  for (Piece& piece : pieces_) {
    SpriteRenderer* sprite = piece.sprite.Get();
    if (!sprite || piece.life <= 0) continue;
    piece.age += dt;
    if (piece.age >= piece.life) {
      piece.life = 0;
      sprite->Alpha(0);
      continue;
    }
    piece.velocity.y += piece.gravity * dt;
    piece.position = piece.position + Vec3{piece.velocity.x * dt, piece.velocity.y * dt, 0};
    const float t = piece.age / piece.life;
    // Full size at once, shrinking and fading over the second half of the life.
    const float fade = t < 0.5f ? 1 : 1 - (t - 0.5f) * 2;
    // Size falls to 40% while alpha falls to 0. At three quarters of its life fade is 0.5, so a
    // piece of size 0.1 is 0.07 across, a scale of 0.14 for a dot 0.5 wide.
    const float across = piece.size * (0.4f + 0.6f * fade) / std::max(dot->WorldSize().x, 1e-4f);
    sprite->Object().Position(piece.position);
    sprite->Object().LocalScale({across, across, 1});
    Color c = piece.colour;
    c.a *= fade;
    sprite->Color(c);
  }
}

}  // namespace zabo
