/*
 * Runs tweens on a sprite and its object by stepping an engine whose frames last 0.02 s, so every
 * moment checked is a count of frames. The fixture shares one engine, object and sprite between
 * the helper and the tests. Covered are delays, frozen time, destroyed targets, chained tweens and
 * the easing curves themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace zabo {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : engine_(EngineConfig{1, 0.02f}) {
    object_ = &engine_.CreateObject("Effect");
    sprite_ = &object_->AddComponent<SpriteRenderer>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  Engine engine_;
  SceneObject* object_;
  SpriteRenderer* sprite_;
};

TEST_F(TweenTest, UnscaledAlphaTweenWithDelayCompletesWhileTimeIsFrozen) {
  engine_.TimeScale(0);
  int completions = 0;
  Tweens::Fade(*sprite_, 0, 1.1f).Delay(0.25f).SetEase(Ease::OutQuint).Unscaled().OnComplete([&] {
    ++completions;
  });
  Frames(12);  // 0.24 s: still waiting
  EXPECT_FLOAT_EQ(sprite_->Alpha(), 1);
  Frames(28);  // 0.8 s: half way through, out-quint is nearly there
  // 40 frames make 0.8 s; less the delay that is 0.55 of 1.1 s. Out-quint at one half gives 1 -
  // 0.5^5 = 0.96875, so alpha is about 0.03.
  EXPECT_LT(sprite_->Alpha(), 0.1f);
  EXPECT_EQ(completions, 0);
  Frames(28);  // 1.36 s > 0.25 + 1.1
  EXPECT_FLOAT_EQ(sprite_->Alpha(), 0);
  EXPECT_EQ(completions, 1);
  Frames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Of(engine_).ActiveCount(), 0);
}

TEST_F(TweenTest, ScaledTweenWaitsForTimeAndStartsFromTheValueAtItsStart) {
  engine_.TimeScale(0);
  Tween& grow = Tweens::Scale(*object_, {5, 5, 1}, 1).Delay(0.1f).SetEase(Ease::Linear);
  object_->LocalScale({2, 2, 1});  // changed before the tween starts: it grows from here
  Frames(10);
  EXPECT_EQ(object_->LocalScale(), (Vec3{2, 2, 1}));
  engine_.TimeScale(1);
  Frames(30);  // 0.1 s delay, then half the duration
  // After 0.6 s the tween is 0.5 s in: 2 + (5 - 2) * 0.5 = 3.5. The tolerance is just under one
  // frame's step of 0.06.
  EXPECT_NEAR(object_->LocalScale().x, 3.5f, 0.05f);
  EXPECT_TRUE(grow.IsActive());
  Frames(30);
  EXPECT_EQ(object_->LocalScale(), (Vec3{5, 5, 1}));
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsWithoutCompleting) {
  bool completed = false;
  Tweens::Fade(*sprite_, 0, 0.5f).Unscaled().OnComplete([&] { completed = true; });
  Tweens::Scale(*object_, {3, 3, 3}, 0.5f);
  Frames(5);
  engine_.Destroy(*object_);
  // 0.8 s, well past both durations, so a tween that outlived its target would have completed by
  // now.
  Frames(40);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::Of(engine_).ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
  Tweens::Scale(*object_, {2, 2, 1}, 0.1f).Unscaled().OnComplete([&] {
    Tweens::Scale(*object_, {1, 1, 1}, 0.1f).Unscaled();
  });
  Frames(5);
  // The first tween ends on the fifth frame, and the one its callback starts must not have moved
  // the scale yet.
  EXPECT_EQ(object_->LocalScale(), (Vec3{2, 2, 1}));
  Frames(6);
  EXPECT_EQ(object_->LocalScale(), (Vec3{1, 1, 1}));
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  // Walks the enumerators by number, so a curve placed after OutBounce is not covered until this
  // bound moves.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutBounce); ++e) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
  }
  EXPECT_NEAR(Evaluate(Ease::OutQuint, 0.5f), 1 - std::pow(0.5f, 5.0f), 1e-6f);
  // The first half of the curve is 2t², here 2 * 0.0625 = 0.125.
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);  // overshoots before settling
}

}  // namespace
}  // namespace zabo
