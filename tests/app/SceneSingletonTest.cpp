/*
 * Checks where SceneSingleton finds or makes its one instance, using a small component of its own.
 * Instance() serves a component already placed in the scene, and otherwise creates a holder object
 * that outlives scene loads. After the engine's shutdown it returns null.
 */
#include "app/SceneSingleton.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace zabo {
namespace {

class Keeper : public SceneSingleton<Keeper> {
  ZABO_COMPONENT(Keeper)
 public:
  Keeper() = default;
  // Names the base explicitly, since a hand-written copy constructor would otherwise
  // default-construct it.
  Keeper(const Keeper& other) : SceneSingleton(other) {}
};

class SceneSingletonTest : public ::testing::Test {
 protected:
  SceneSingletonTest() : engine_(EngineConfig{1, 0.02f}) {}
  // Registers a scene with the given number of placed Keepers and runs the frame that opens it.
  void Enter(const std::string& name, int placedKeepers) {
    engine_.RegisterScene({name, nullptr, [placedKeepers](Engine& e) {
                             for (int i = 0; i < placedKeepers; ++i)
                               e.CreateObject("placed").AddComponent<Keeper>();
                           }});
    engine_.LoadScene(name);
    engine_.Frame();
  }
  // Counts the holders by object name; each comparison adds 0 or 1.
  int Holders() const {
    int n = 0;
    engine_.ForEachObject([&](SceneObject& o) { n += o.Name() == "Keeper (singleton)"; });
    return n;
  }
  Engine engine_;
};

TEST_F(SceneSingletonTest, CreatesOneHolderThatSurvivesSceneLoads) {
  Enter("A", 0);
  Keeper* first = Keeper::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(Holders(), 1);
  Enter("B", 0);
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_EQ(Holders(), 1);
}

TEST_F(SceneSingletonTest, PlacedDuplicatesServeWithoutAHolder) {
  Enter("A", 2);
  Keeper* found = Keeper::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Object().Name(), "placed");
  EXPECT_EQ(Holders(), 0);
}

TEST_F(SceneSingletonTest, DestroyEmptiesTheSlotButKeepsTheComponent) {
  Enter("A", 1);
  Keeper* placed = Keeper::Instance();
  // Destroy here is the singleton's own and leaves the component alive, so the next Instance() can
  // return the same pointer.
  placed->Destroy();
  EXPECT_FALSE(placed->IsDestroyed());
  EXPECT_EQ(Keeper::Instance(), placed);  // found again by the scene search
  EXPECT_EQ(Holders(), 0);
}

TEST_F(SceneSingletonTest, NoneOnceTheQuitIsSignalled) {
  Enter("A", 1);
  Keeper* placed = Keeper::Instance();
  ASSERT_NE(placed, nullptr);
  engine_.Shutdown();
  EXPECT_EQ(Keeper::Instance(), nullptr);
}

}  // namespace
}  // namespace zabo
