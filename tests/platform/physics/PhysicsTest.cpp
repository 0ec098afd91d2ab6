#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"

namespace zabo {
namespace {

std::vector<Vec2> Box(float halfWidth, float halfHeight) {
  return {{-halfWidth, -halfHeight},
          {halfWidth, -halfHeight},
          {halfWidth, halfHeight},
          {-halfWidth, halfHeight}};
}

std::vector<Vec2> Round(float radius, int vertices) {
  std::vector<Vec2> outline;
  for (int i = 0; i < vertices; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / vertices;
    outline.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return outline;
}

// Writes down every physics callback its object receives, by the other object's name.
class Probe : public Component {
  ZABO_COMPONENT(Probe)
 public:
  std::vector<std::string> enters, exits;
  std::map<std::string, int> stays;
  std::vector<Collision> collisions;
  std::vector<PolygonCollider*> exitColliders;

 protected:
  void OnCollisionEnter(const Collision& c) override {
    enters.push_back(c.object->Name());
    collisions.push_back(c);
  }
  void OnTriggerStay(PolygonCollider& other) override { ++stays[other.Object().Name()]; }
  void OnTriggerExit(PolygonCollider& other) override {
    exits.push_back(other.Object().Name());
    exitColliders.push_back(&other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : engine_(EngineConfig{1, 0.02f}) {}

  // A static floor whose top is at y = 0.5. Without restitution (Box2D takes the larger of the
  // two), so that a landing is one contact and not a few small bounces.
  SceneObject& Floor(float halfWidth = 5) {
    SceneObject& o = engine_.CreateObject("floor");
    PolygonColliderDef def{Box(halfWidth, 0.5f)};
    def.restitution = 0;
    o.AddComponent<PolygonCollider>(def);
    return o;
  }
  SceneObject& Zone(std::string name, Vec3 at, float halfWidth, float halfHeight) {
    SceneObject& o = engine_.CreateObject(std::move(name));
    o.Position(at);
    PolygonColliderDef def{Box(halfWidth, halfHeight)};
    def.isTrigger = true;
    o.AddComponent<PolygonCollider>(def);
    return o;
  }
  SceneObject& Ball(std::string name, Vec3 at, float radius = 0.5f, int vertices = 16) {
    SceneObject& o = engine_.CreateObject(std::move(name));
    o.Position(at);
    o.AddComponent<PhysicsBody>();
    PolygonColliderDef def{Round(radius, vertices)};
    def.restitution = 0;
    o.AddComponent<PolygonCollider>(def);
    return o;
  }
  void Steps(int n) {  // one physics step per frame at the fixed frame time of 0.02 s
    for (int i = 0; i < n; ++i) engine_.Frame();
  }

  Engine engine_;
};

TEST_F(PhysicsTest, DroppedBodyComesToRestOnTheFloor) {
  struct Case {
    float radius;
    int vertices;
    float scale;
  };
  for (const Case c : {Case{0.5f, 16, 1}, Case{0.3f, 32, 1}, Case{0.25f, 16, 2}}) {
    SceneObject& floor = Floor();
    SceneObject& ball = engine_.CreateObject("ball");
    ball.Position({0.2f, 3, 0});
    ball.LocalScale({c.scale, c.scale, 1});
    auto& body = ball.AddComponent<PhysicsBody>();
    ball.AddComponent<PolygonCollider>(PolygonColliderDef{Round(c.radius, c.vertices)});
    Steps(200);

    // It rests on a flat side: the apothem above the floor's top, give or take Box2D's skin.
    const float apothem = c.radius * c.scale * std::cos(std::numbers::pi_v<float> / c.vertices);
    EXPECT_NEAR(ball.Position().y, 0.5f + apothem, 0.03f) << c.radius << " " << c.vertices;
    EXPECT_LT(body.Velocity().Length(), 0.01f);
    EXPECT_FALSE(body.Awake());
    EXPECT_EQ(body.WorldPosition(), ball.Position().XY());
    engine_.Destroy(floor);
    engine_.Destroy(ball);
    engine_.Frame();
    EXPECT_EQ(engine_.Physics().BodyCount(), 0);
  }
}

TEST_F(PhysicsTest, FirstContactIsReportedOncePerNewPairToBothObjects) {
  auto& floorProbe = Floor().AddComponent<Probe>();
  SceneObject& ball = Ball("ball", {0, 2, 0});
  auto& ballProbe = ball.AddComponent<Probe>();
  Steps(100);
  EXPECT_EQ(ballProbe.enters, std::vector<std::string>{"floor"});
  EXPECT_EQ(floorProbe.enters, std::vector<std::string>{"ball"});
  ASSERT_EQ(ballProbe.collisions.size(), 1u);
  EXPECT_EQ(ballProbe.collisions[0].collider,
            engine_.Find("floor")->GetComponent<PolygonCollider>());
  EXPECT_EQ(floorProbe.collisions[0].collider, ball.GetComponent<PolygonCollider>());

  // Lifted from outside and dropped again: a new pair, once more.
  ball.Position({0, 2, 0});
  ball.GetComponent<PhysicsBody>()->Velocity({0, 0});
  Steps(100);
  EXPECT_EQ(ballProbe.enters, (std::vector<std::string>{"floor", "floor"}));

  // Another body landing is a pair of its own; the first one hears nothing of it.
  auto& otherProbe = Ball("other", {3, 2, 0}).AddComponent<Probe>();
  Steps(100);
  EXPECT_EQ(otherProbe.enters, std::vector<std::string>{"floor"});
  EXPECT_EQ(floorProbe.enters, (std::vector<std::string>{"ball", "ball", "other"}));
  EXPECT_EQ(ballProbe.enters.size(), 2u);
}

TEST_F(PhysicsTest, ColliderOfSeveralFixturesCountsAsOne) {
  // An arch stands on two legs, which no convex piece can share: at least two fixture pairs
  // touch the floor at once.
  Floor().AddComponent<Probe>();
  SceneObject& arch = engine_.CreateObject("arch");
  arch.Position({0, 1.6f, 0});
  arch.AddComponent<PhysicsBody>();
  PolygonColliderDef archDef{
      {{-1, -1}, {-0.5f, -1}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  archDef.restitution = 0;
  auto& archCollider = arch.AddComponent<PolygonCollider>(archDef);
  auto& archProbe = arch.AddComponent<Probe>();
  EXPECT_GE(archCollider.FixtureCount(), 3);
  Steps(100);
  EXPECT_EQ(archProbe.enters, std::vector<std::string>{"floor"});

  // A round body of five fixtures wholly inside a zone: one stay per step, one exit.
  engine_.Physics().Gravity({0, 0});
  SceneObject& zone = Zone("zone", {5, 5, 0}, 2, 2);
  auto& zoneProbe = zone.AddComponent<Probe>();
  SceneObject& ball = Ball("ball", {5, 5, 0}, 0.5f, 32);
  auto& ballProbe = ball.AddComponent<Probe>();
  EXPECT_EQ(ball.GetComponent<PolygonCollider>()->FixtureCount(), 5);
  Steps(10);
  EXPECT_EQ(zoneProbe.stays["ball"], 10);
  EXPECT_EQ(ballProbe.stays["zone"], 10);
  ball.Position({20, 5, 0});
  Steps(5);
  EXPECT_EQ(zoneProbe.exits, std::vector<std::string>{"ball"});
  EXPECT_EQ(ballProbe.exits, std::vector<std::string>{"zone"});
  EXPECT_EQ(zoneProbe.stays["ball"], 10);
}

TEST_F(PhysicsTest, TouchingCollidersNameEachSolidNeighbourOnceAsleepOrAwake) {
  // Two round bodies of several fixtures each, side by side on the floor inside a zone: each
  // touches the floor and the other, once each however many fixture pairs touch; the zone is
  // no touch.
  Floor();
  Zone("zone", {0, 1.5f, 0}, 3, 1);
  SceneObject& a = Ball("a", {-0.5f, 1, 0}, 0.5f, 32);
  SceneObject& b = Ball("b", {0.5f, 1, 0}, 0.5f, 32);
  auto& body = *a.GetComponent<PhysicsBody>();
  EXPECT_TRUE(body.TouchingColliders().empty());  // nothing before the first step
  Steps(150);
  ASSERT_FALSE(body.Awake()) << "the test needs the pile asleep";
  auto names = [](const PhysicsBody& of) {
    std::vector<std::string> out;
    for (PolygonCollider* c : of.TouchingColliders()) out.push_back(c->Object().Name());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(names(body), (std::vector<std::string>{"b", "floor"}));
  EXPECT_EQ(names(*b.GetComponent<PhysicsBody>()), (std::vector<std::string>{"a", "floor"}));
  b.Position({3, 5, 0});
  Steps(1);
  EXPECT_EQ(names(body), std::vector<std::string>{"floor"});
}

TEST_F(PhysicsTest, TriggerStayEveryStepWhileRestingInsideAndExitOnceOnLeaving) {
  Floor();
  SceneObject& zone = Zone("zone", {0, 1.5f, 0}, 2, 1);
  auto& zoneProbe = zone.AddComponent<Probe>();
  SceneObject& ball = Ball("ball", {0, 2, 0});
  auto& ballProbe = ball.AddComponent<Probe>();
  auto& body = *ball.GetComponent<PhysicsBody>();
  Steps(150);
  ASSERT_FALSE(body.Awake()) << "the test needs the body asleep";
  EXPECT_EQ(zoneProbe.stays["ball"], 150);  // from its first step inside, the zone enclosing it
  EXPECT_EQ(ballProbe.stays["zone"], 150);

  Steps(50);  // asleep all along: Box2D reports nothing, the stays go on
  EXPECT_EQ(zoneProbe.stays["ball"], 200);
  EXPECT_EQ(ballProbe.stays["zone"], 200);
  EXPECT_TRUE(zoneProbe.exits.empty());

  ball.Position({20, 2, 0});  // off the floor, away from the zone
  Steps(20);
  EXPECT_EQ(zoneProbe.exits, std::vector<std::string>{"ball"});
  EXPECT_EQ(ballProbe.exits, std::vector<std::string>{"zone"});
  EXPECT_EQ(zoneProbe.exitColliders[0], ball.GetComponent<PolygonCollider>());
  EXPECT_EQ(ballProbe.exitColliders[0], zone.GetComponent<PolygonCollider>());
  EXPECT_EQ(zoneProbe.stays["ball"], 200);
  EXPECT_EQ(ballProbe.stays["zone"], 200);
}

TEST_F(PhysicsTest, DisabledColliderCollidesWithNothing) {
  auto& floorProbe = Floor().AddComponent<Probe>();
  auto& zoneProbe = Zone("zone", {0, 0, 0}, 2, 2).AddComponent<Probe>();
  SceneObject& ball = engine_.CreateObject("ball");
  ball.Position({0, 1.5f, 0});
  ball.AddComponent<PhysicsBody>();
  PolygonColliderDef def{Round(0.5f, 16)};
  def.enabled = false;
  auto& collider = ball.AddComponent<PolygonCollider>(def);
  auto& ballProbe = ball.AddComponent<Probe>();
  Steps(100);
  EXPECT_EQ(collider.FixtureCount(), 0);
  EXPECT_LT(ball.Position().y, -5);  // straight through the floor
  EXPECT_TRUE(floorProbe.enters.empty());
  EXPECT_TRUE(zoneProbe.stays.empty());
  EXPECT_TRUE(ballProbe.enters.empty() && ballProbe.stays.empty());
}

TEST_F(PhysicsTest, DisablingInsideAZoneExitsAndDestroyingLeavesQuietly) {
  // A game's zone timer resets on exit: switching a collider off inside the zone must say so,
  // while a destroyed one takes its pairs with it and nobody is called with it.
  engine_.Physics().Gravity({0, 0});
  SceneObject& zone = Zone("zone", {0, 0, 0}, 2, 2);
  auto& zoneProbe = zone.AddComponent<Probe>();
  SceneObject& ball = Ball("ball", {0, 0, 0});
  auto& collider = *ball.GetComponent<PolygonCollider>();
  auto& ballProbe = ball.AddComponent<Probe>();
  Steps(3);
  collider.Enabled(false);
  Steps(3);
  EXPECT_EQ(zoneProbe.stays["ball"], 3);
  EXPECT_EQ(zoneProbe.exits, std::vector<std::string>{"ball"});
  EXPECT_EQ(ballProbe.exits, std::vector<std::string>{"zone"});

  collider.Enabled(true);
  Steps(3);
  EXPECT_EQ(zoneProbe.stays["ball"], 6);
  ball.SetActive(false);  // deactivating the object is disabling too
  Steps(1);
  EXPECT_EQ(zoneProbe.exits.size(), 2u);
  ball.SetActive(true);
  Steps(1);
  EXPECT_EQ(zoneProbe.stays["ball"], 7);

  engine_.Destroy(ball);  // at the end of the frame, after its physics step
  Steps(3);
  EXPECT_EQ(zoneProbe.stays["ball"], 8);
  EXPECT_EQ(zoneProbe.exits.size(), 2u);
  EXPECT_EQ(engine_.Physics().BodyCount(), 1);  // the zone's own static body
}

TEST_F(PhysicsTest, NonDynamicBodyStaysWhereItIsPutUntilDropped) {
  auto& floorProbe = Floor().AddComponent<Probe>();
  SceneObject& piece = engine_.CreateTemplate("piece");
  PhysicsBodyDef bodyDef;
  bodyDef.dynamic = false;
  bodyDef.mass = 2;
  piece.AddComponent<PhysicsBody>(bodyDef);
  PolygonColliderDef colliderDef{Round(0.5f, 16)};
  colliderDef.enabled = false;
  colliderDef.restitution = 0;
  piece.AddComponent<PolygonCollider>(colliderDef);
  EXPECT_EQ(engine_.Physics().BodyCount(), 1);  // a template simulates nothing

  SceneObject& held = engine_.Instantiate(piece, {1, 4, 0});
  Steps(20);
  EXPECT_EQ(held.Position(), (Vec3{1, 4, 0}));
  held.Position({-1, 3, 0});  // following the pointer
  Steps(5);
  EXPECT_EQ(held.Position(), (Vec3{-1, 3, 0}));

  auto& body = *held.GetComponent<PhysicsBody>();
  held.GetComponent<PolygonCollider>()->Enabled(true);
  body.Dynamic(true);
  body.Mass(body.Mass() * 10);
  EXPECT_FLOAT_EQ(body.Mass(), 20);
  Steps(100);
  EXPECT_NEAR(held.Position().y, 1.0f, 0.05f);
  EXPECT_EQ(floorProbe.enters, std::vector<std::string>{"piece"});
}

TEST_F(PhysicsTest, ImpulseChangesVelocityByImpulseOverMass) {
  engine_.Physics().Gravity({0, 0});
  struct Case {
    float mass;
    std::vector<Vec2> outline;  // the area must not matter
    Vec2 impulse;
  };
  const std::vector<Case> cases = {
      {1, Round(0.5f, 16), {3, 0}},
      {1, Round(3, 32), {3, 0}},
      {2.5f, Box(0.1f, 4), {-1, 2}},
      {0.04f, Round(0.2f, 24), {0.01f, -0.02f}},
  };
  float x = 0;
  for (const Case& c : cases) {
    SceneObject& o = engine_.CreateObject("body");
    o.Position({x += 10, 0, 0});
    PhysicsBodyDef def;
    def.mass = c.mass;
    auto& body = o.AddComponent<PhysicsBody>(def);
    o.AddComponent<PolygonCollider>(PolygonColliderDef{c.outline});
    body.AddImpulse(c.impulse);
    EXPECT_NEAR(body.Velocity().x, c.impulse.x / c.mass, 1e-4f);
    EXPECT_NEAR(body.Velocity().y, c.impulse.y / c.mass, 1e-4f);

    // Setting the mass later counts the same; the velocity carries over a step untouched.
    body.Velocity({0, 0});
    body.Mass(body.Mass() * 10);
    body.AddImpulse(c.impulse);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.impulse.x / (10 * c.mass), 1e-4f);
    EXPECT_NEAR(body.Velocity().y, c.impulse.y / (10 * c.mass), 1e-4f);
    EXPECT_FLOAT_EQ(body.Mass(), 10 * c.mass);
  }

  PhysicsBody& body = *engine_.Find("body")->GetComponent<PhysicsBody>();
  EXPECT_THROW(body.Mass(0), std::invalid_argument);
  EXPECT_THROW(body.Mass(-1), std::invalid_argument);
}

// Destroys both bodies of its first contact with another "Republic" and puts a new one, taken
// from a template whose collider starts disabled, at their midpoint, enabling it at once.
class Merger : public Component {
  ZABO_COMPONENT(Merger)
 public:
  Merger() = default;
  explicit Merger(SceneObject* next) : next_(next) {}
  int* merges = nullptr;

 protected:
  void OnCollisionEnter(const Collision& c) override {
    if (done_ || c.object->Tag() != "Republic") return;
    auto* other = c.object->GetComponent<Merger>();
    if (!other || other->done_) return;
    done_ = other->done_ = true;
    Engine& engine = GetEngine();
    const Vec3 mid = (Object().Position() + c.object->Position()) * 0.5f;
    engine.Destroy(Object());
    engine.Destroy(*c.object);
    SceneObject& made = engine.Instantiate(*next_, mid);
    made.GetComponent<PolygonCollider>()->Enabled(true);
    made.GetComponent<PhysicsBody>()->Dynamic(true);
    if (merges) ++*merges;
  }
  void OnTriggerStay(PolygonCollider& other) override {
    // Pieces that sink below the floor's zone are taken away as they are seen.
    if (other.Object().Tag() == "Republic") GetEngine().Destroy(other.Object());
  }

 private:
  SceneObject* next_ = nullptr;
  bool done_ = false;
};

// Notes first contacts and exits of every object it is on in one list: "hearer<-other".
class Journal : public Component {
  ZABO_COMPONENT(Journal)
 public:
  explicit Journal(std::vector<std::string>* lines = nullptr) : lines_(lines) {}

 protected:
  void OnCollisionEnter(const Collision& c) override { Note("enter ", *c.object); }
  void OnTriggerExit(PolygonCollider& other) override { Note("exit ", other.Object()); }

 private:
  void Note(const char* what, const SceneObject& other) {
    if (lines_) lines_->push_back(what + Object().Name() + "<-" + other.Name());
  }
  std::vector<std::string>* lines_;
};

// Who hears of a pair first follows the order in which the colliders were switched on, so that
// a run repeats whatever addresses the allocator hands out; both orders are tried, which no
// order of addresses can satisfy by chance.
TEST_F(PhysicsTest, ThePairsCallbacksFollowTheOrderInWhichTheCollidersWereEnabled) {
  engine_.Physics().Gravity({0, 0});
  struct Case {
    std::vector<std::string> enableOrder;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"a", "b", "z1", "z2"},
       {"enter a<-b", "enter b<-a", "exit a<-z1", "exit z1<-a", "exit a<-z2", "exit z2<-a"}},
      {{"b", "a", "z2", "z1"},
       {"enter b<-a", "enter a<-b", "exit a<-z2", "exit z2<-a", "exit a<-z1", "exit z1<-a"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    std::vector<SceneObject*> made;
    auto withJournal = [&](SceneObject& o) {
      o.GetComponent<PolygonCollider>()->Enabled(false);
      o.AddComponent<Journal>(&lines);
      made.push_back(&o);
    };
    withJournal(Ball("a", {0, 0, 0}));
    withJournal(Ball("b", {0.9f, 0, 0}));  // overlapping a: they touch in the first step
    withJournal(Zone("z1", {0, 0, 0}, 3, 3));
    withJournal(Zone("z2", {0, 0, 0}, 3, 3));
    for (const std::string& name : c.enableOrder)
      engine_.Find(name)->GetComponent<PolygonCollider>()->Enabled(true);
    Steps(1);
    engine_.Find("a")->GetComponent<PolygonCollider>()->Enabled(false);
    Steps(1);
    EXPECT_EQ(lines, c.expected) << c.enableOrder[0];
    for (SceneObject* o : made) engine_.Destroy(*o);
    Steps(1);
  }
}

TEST_F(PhysicsTest, CallbacksThatDestroyAndCreateBodiesLeaveTheWorldSound) {
  LogCapture log;
  Floor(3);
  for (float x : {-3.2f, 3.2f}) {  // walls
    SceneObject& wall = engine_.CreateObject("wall");
    wall.Position({x, 3, 0});
    wall.AddComponent<PolygonCollider>(PolygonColliderDef{Box(0.2f, 3)});
  }
  // Below the floor: anything that falls out is destroyed from inside a trigger stay.
  Zone("drain", {0, -20, 0}, 50, 5).AddComponent<Merger>();

  SceneObject& piece = engine_.CreateTemplate("piece");
  piece.Tag("Republic");
  PhysicsBodyDef bodyDef;
  bodyDef.dynamic = false;
  piece.AddComponent<PhysicsBody>(bodyDef);
  PolygonColliderDef colliderDef{Round(0.3f, 16)};
  colliderDef.enabled = false;
  piece.AddComponent<PolygonCollider>(colliderDef);
  int merges = 0;
  piece.AddComponent<Merger>(&piece).merges = &merges;

  Random& random = engine_.GetRandom();
  for (int frame = 0; frame < 1500; ++frame) {
    if (frame % 10 == 0 && frame < 1000) {
      const float x = static_cast<float>(random.Range(-250, 250)) / 100.0f;
      SceneObject& drop = engine_.Instantiate(piece, {x, 7, 0});
      drop.GetComponent<PolygonCollider>()->Enabled(true);
      drop.GetComponent<PhysicsBody>()->Dynamic(true);
    }
    if (frame == 600) engine_.Destroy(*engine_.Find("floor"));  // the pile drains away
    if (frame == 650) Floor(3);
    engine_.Frame();
  }
  EXPECT_GT(merges, 10);
  const auto bodies = engine_.FindObjectsOfType<PhysicsBody>();
  for (PhysicsBody* body : bodies) {
    EXPECT_TRUE(std::isfinite(body->WorldPosition().x) && std::isfinite(body->WorldPosition().y));
    EXPECT_EQ(body->Object().GetComponent<PolygonCollider>()->FixtureCount(), 3);
  }
  // The floor, the two walls and the drain have static bodies of their own.
  EXPECT_EQ(engine_.Physics().BodyCount(), static_cast<int>(bodies.size()) + 4);
  EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(PhysicsTest, UnusableOutlineLogsAnErrorAndCollidesWithNothing) {
  LogCapture log;
  SceneObject& o = engine_.CreateObject("flat");
  o.AddComponent<PhysicsBody>();
  auto& collider = o.AddComponent<PolygonCollider>(PolygonColliderDef{{{0, 0}, {1, 0}, {2, 0}}});
  Steps(5);
  EXPECT_EQ(collider.FixtureCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "PolygonCollider on \"flat\""), 1);
}

}  // namespace
}  // namespace zabo
