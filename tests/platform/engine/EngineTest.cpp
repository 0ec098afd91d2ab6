/*
 * Runs the engine one frame at a time and checks the order of component calls, scene loading,
 * object lifetime, tasks, injection and copying. Most tests build a scene through Enter, which
 * also runs its first frame, then step on with Frame and compare what Recorder components wrote to
 * the shared journal. A frame lasts 0.02 s of unscaled time, which makes the counts of physics
 * steps and waits predictable. Events, subjects, the container and random draws are mostly tested
 * without an engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Subject.h"

namespace zabo {
namespace {

// Writes every moment it sees into a shared journal, prefixed with its label.
class Recorder : public Component {
  ZABO_COMPONENT(Recorder)
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* moment) {
    // A Recorder made without arguments has no journal and writes nothing.
    if (journal_) journal_->push_back(label_ + ":" + moment);
  }
  // Not owned. A copy made by Instantiate keeps the same pointer, so it writes to the same journal
  // as its template.
  std::vector<std::string>* journal_ = nullptr;
  std::string label_;
};

// Matches whole entries, label included, so "a:fixed" does not count another object's steps.
int CountOf(const std::vector<std::string>& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(EngineConfig{1, 0.02f}) {}
  // Registers a scene made by `build` and loads it in one frame.
  void Enter(const std::string& name, std::function<void(Engine&)> build,
             std::function<void(Container&)> install = nullptr) {
    // The engine keeps both functions and runs them again if the scene is loaded again, so
    // whatever they capture by reference must live until the last load.
    engine_.RegisterScene({name, std::move(install), std::move(build)});
    engine_.LoadScene(name);
    engine_.Frame();
  }
  std::vector<std::string> journal_;  // outlives the engine, whose teardown still writes to it
  Engine engine_;
};

TEST_F(EngineTest, FrameOrderAcrossFrames) {
  Enter("A", [&](Engine& e) { e.CreateObject("a").AddComponent<Recorder>(&journal_, "a"); });
  // Frame 1 (the load): created, enabled, first frame before the first update; one physics step
  // for 0.02 s.
  EXPECT_EQ(journal_,
            (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:fixed", "a:update"}));
  journal_.clear();
  engine_.Frame();
  // The first frame's create, enable and start do not come again.
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:fixed", "a:update"}));

  journal_.clear();
  engine_.TimeScale(0);
  engine_.Frame();
  engine_.Frame();
  // At scale 0 no time builds up for physics steps, but updates go on once a frame.
  EXPECT_EQ(journal_, (std::vector<std::string>{"a:update", "a:update"}));
  EXPECT_EQ(engine_.GetTime().deltaTime, 0);
  EXPECT_FLOAT_EQ(engine_.GetTime().unscaledDeltaTime, 0.02f);
}

TEST_F(EngineTest, LongFramesRunSeveralStepsUpToTheCap) {
  Engine::Current().TimeScale(1);
  Enter("A", [&](Engine& e) { e.CreateObject("a").AddComponent<Recorder>(&journal_, "a"); });
  journal_.clear();
  engine_.TimeScale(5);  // 0.1 s of scaled time a frame: five steps
  engine_.Frame();
  EXPECT_EQ(CountOf(journal_, "a:fixed"), 5);
  journal_.clear();
  engine_.TimeScale(50);  // 1 s asked, capped at 1/3 s: sixteen steps and a remainder
  engine_.Frame();
  // 1/3 s divided by 0.02 s is 16.67, so sixteen whole steps fit.
  EXPECT_EQ(CountOf(journal_, "a:fixed"), 16);
}

TEST_F(EngineTest, InactiveObjectIsCreatedOnFirstActivation) {
  SceneObject* hidden = nullptr;
  Enter("A", [&](Engine& e) {
    // The pointer is kept because Find will not return the object while it is inactive.
    hidden = &e.CreateObject("hidden");
    // Switched off before the component is added, so the Recorder never belongs to an active
    // object until the test turns it on.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&journal_, "h");
  });
  engine_.Frame();
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(engine_.Find("hidden"), nullptr);  // finding sees active objects only

  hidden->SetActive(true);
  // Both calls happen inside SetActive, with no frame in between; start waits for the next frame.
  EXPECT_EQ(journal_, (std::vector<std::string>{"h:create", "h:enable"}));
  engine_.Frame();
  EXPECT_EQ(journal_[2], "h:start");

  journal_.clear();
  hidden->SetActive(false);
  hidden->SetActive(true);
  EXPECT_EQ(journal_, (std::vector<std::string>{"h:disable", "h:enable"}));  // created once
}

TEST_F(EngineTest, DestructionAtEndOfFrameAndAfterDelay) {
  Enter("A", [&](Engine& e) {
    e.CreateObject("now").AddComponent<Recorder>(&journal_, "now");
    e.CreateObject("later").AddComponent<Recorder>(&journal_, "later");
  });
  // Weak handles, because a plain pointer could not be tested once its object is destroyed.
  Ref<SceneObject> now(engine_.Find("now"));
  Ref<SceneObject> later(engine_.Find("later"));
  engine_.Destroy(*now);
  EXPECT_TRUE(now);  // still there until the frame ends
  engine_.Destroy(*later, 0.1f);
  engine_.Frame();
  EXPECT_FALSE(now);
  EXPECT_EQ(CountOf(journal_, "now:destroy"), 1);
  EXPECT_TRUE(later);
  for (int i = 0; i < 3; ++i) engine_.Frame();  // 0.1 s after the request
  EXPECT_TRUE(later);
  // Four frames have passed since the request, which is 0.08 s of the 0.1 s delay. Two more make
  // 0.12 s, which leaves room for float rounding.
  engine_.Frame();
  engine_.Frame();
  EXPECT_FALSE(later);
  EXPECT_EQ(CountOf(journal_, "later:disable"), 1);
  EXPECT_EQ(CountOf(journal_, "later:destroy"), 1);
}

TEST_F(EngineTest, PersistentObjectSurvivesSceneLoad) {
  Enter("A", [&](Engine& e) {
    e.CreateObject("keeper").AddComponent<Recorder>(&journal_, "keeper");
    e.CreateObject("scenery").AddComponent<Recorder>(&journal_, "scenery");
  });
  engine_.DontDestroyOnLoad(*engine_.Find("keeper"));
  // Taken before the next load, since scenery can no longer be found after it.
  Ref<SceneObject> keeper(engine_.Find("keeper"));
  Ref<SceneObject> scenery(engine_.Find("scenery"));
  // From here the journal holds just what the load of B causes.
  journal_.clear();
  Enter("B", [&](Engine& e) { e.CreateObject("b"); });
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(scenery);
  EXPECT_EQ(engine_.ActiveSceneName(), "B");
  EXPECT_EQ(CountOf(journal_, "scenery:destroy"), 1);
  EXPECT_EQ(CountOf(journal_, "keeper:destroy"), 0);
  // The frame that changes the scene updates the survivor once, neither skipping it nor running it
  // twice.
  EXPECT_EQ(CountOf(journal_, "keeper:update"), 1);
}

TEST_F(EngineTest, LoadingASceneWithoutDataLogsAndStays) {
  Enter("A", [&](Engine& e) { e.CreateObject("a").AddComponent<Recorder>(&journal_, "a"); });
  LogCapture log;
  engine_.LoadScene("Nowhere");
  engine_.Frame();
  EXPECT_EQ(engine_.ActiveSceneName(), "A");
  // The old scene must not be torn down before the new one is known to exist.
  EXPECT_NE(engine_.Find("a"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Scene \"Nowhere\" has no scene data; staying in \"A\""), 1);
}

TEST_F(EngineTest, ObjectMadePersistentWhileItsSceneIsBuiltIsStillCreated) {
  Enter("A", [&](Engine& e) {
    SceneObject& keeper = e.CreateObject("keeper");
    keeper.AddComponent<Recorder>(&journal_, "keeper");
    // The object leaves its scene before its components have had their first calls, and must still
    // get them in this same frame.
    e.DontDestroyOnLoad(keeper);
  });
  EXPECT_EQ(CountOf(journal_, "keeper:create"), 1);
  EXPECT_EQ(CountOf(journal_, "keeper:enable"), 1);
  EXPECT_EQ(CountOf(journal_, "keeper:update"), 1);
  Enter("B", [&](Engine&) {});
  EXPECT_EQ(CountOf(journal_, "keeper:create"), 1);  // not a second time
}

TEST_F(EngineTest, WeakHandleReadsNoneAfterDestruction) {
  Enter("A", [&](Engine& e) { e.CreateObject("a").AddComponent<Recorder>(); });
  SceneObject* a = engine_.Find("a");
  Ref<SceneObject> object(a);
  // The component's handle is tested apart from the object's, as the component goes when its
  // object does.
  Ref<Recorder> component(a->GetComponent<Recorder>());
  ASSERT_TRUE(object && component);
  engine_.Destroy(*a);
  engine_.Frame();
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  // Comparing with nullptr goes by whether the target still lives, not by whether the handle was
  // ever set.
  EXPECT_TRUE(object == nullptr);
}

class Thrower : public Component {
  ZABO_COMPONENT(Thrower)
 protected:
  void OnUpdate() override { throw std::runtime_error("boom"); }
};

TEST_F(EngineTest, ExceptionEndsOnlyItsOwnHandler) {
  // Must come before Enter, whose frame already runs the update that throws.
  LogCapture log;
  Enter("A", [&](Engine& e) {
    e.CreateObject("t").AddComponent<Thrower>();
    e.CreateObject("r").AddComponent<Recorder>(&journal_, "r");
  });
  // If the exception ended the whole update pass, this entry could be missing.
  EXPECT_EQ(CountOf(journal_, "r:update"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);

  Event<int> event;
  int seen = 0;
  event.Add([](int) { throw std::runtime_error("first handler"); });
  event.Add([&](int v) { seen = v; });
  // Raise returns normally and the second handler still receives 7, although the first one threw.
  event.Raise(7);
  EXPECT_EQ(seen, 7);
  EXPECT_EQ(log.Count(LogLevel::Error, "first handler"), 1);
}

TEST(EventTest, HandlerMayRemoveItselfWhileRaised) {
  Event<> event;
  int calls = 0;
  // Declared ahead of the handler, which reads it by reference when raised; the id is not known
  // until Add returns.
  Event<>::Id self = 0;
  self = event.Add([&] {
    ++calls;
    event.Remove(self);
  });
  event.Add([&] { ++calls; });
  event.Raise();
  event.Raise();
  // The first raise calls both handlers and the second just the one that stayed: 2 + 1 = 3.
  EXPECT_EQ(calls, 3);
}

TEST(SubjectTest, SubscribersGetValuesUntilDisposed) {
  Subject<int> subject;
  // Values go in through the subject, while subscribers see the view alone.
  Observable<int> view = subject.AsObservable();
  std::vector<int> got;
  Subscription s = view.Subscribe([&](const int& v) { got.push_back(v); });
  subject.OnNext(1);
  s.Dispose();
  subject.OnNext(2);
  EXPECT_EQ(got, std::vector<int>{1});
}

// Runs one task through three kinds of wait and notes the frame number at its start and after each
// of the first two, so a test can tell how far it got and when.
class Waiter : public Component {
  ZABO_COMPONENT(Waiter)
 public:
  std::vector<long long> wokeAt;
  bool finished = false;

 protected:
  void OnStart() override { StartTask(Run()); }

 private:
  Task Run() {
    wokeAt.push_back(GetEngine().GetTime().frameCount);
    co_await NextFrame{};
    wokeAt.push_back(GetEngine().GetTime().frameCount);
    co_await WaitSeconds{0.1f};
    wokeAt.push_back(GetEngine().GetTime().frameCount);
    // Ten seconds are 500 frames here, so the task is still waiting when the tests end or destroy
    // its owner.
    co_await WaitSecondsUnscaled{10.0f};
    finished = true;
  }
};

TEST_F(EngineTest, CoroutineWaitsAcrossFramesAndEndsWithItsOwner) {
  Enter("A", [](Engine& e) { e.CreateObject("w").AddComponent<Waiter>(); });
  Waiter* w = engine_.FindObjectOfType<Waiter>();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 10; ++i) engine_.Frame();
  // Started in frame 0, the next frame's task phase, then 0.1 s (five or six frames, as the
  // float sums fall) of scaled time later.
  ASSERT_EQ(w->wokeAt.size(), 3u);
  EXPECT_EQ(w->wokeAt[0], 0);
  EXPECT_EQ(w->wokeAt[1], 1);
  // The bounds are 5.9 and 7.1, so frames 6 and 7 pass and no others.
  EXPECT_NEAR(w->wokeAt[2], 6.5, 0.6);
  // The task is now in its ten-second wait, which the owner's destruction has to end.
  EXPECT_EQ(engine_.Tasks().Count(), 1);
  // The component goes with its object, so w must not be used after the next frame.
  engine_.Destroy(w->Object());
  engine_.Frame();
  engine_.Frame();
  EXPECT_EQ(engine_.Tasks().Count(), 0);
}

TEST_F(EngineTest, ScaledWaitStandsStillAtTimeScaleZero) {
  Enter("A", [](Engine& e) { e.CreateObject("w").AddComponent<Waiter>(); });
  // Enter has already run one frame at normal scale, so the task stands at its first wait.
  engine_.TimeScale(0);
  Waiter* w = engine_.FindObjectOfType<Waiter>();
  for (int i = 0; i < 20; ++i) engine_.Frame();
  // The wait for the next frame still ends, giving the second entry; the 0.1 s of scaled time
  // never passes, so there is no third.
  EXPECT_EQ(w->wokeAt.size(), 2u);
}

// Counts how often it is constructed. The count is static and outlives any engine, so a test must
// reset it first.
struct Counter {
  static inline int made = 0;
  Counter() { ++made; }
};
struct ProjectWide {
  static inline int made = 0;
  ProjectWide() { ++made; }
};

// Takes two services by injection and notes whether they had arrived by the time OnCreate ran. It
// keeps plain pointers, so the containers must outlive it.
class Needs : public Component {
  ZABO_COMPONENT(Needs)
 public:
  void Construct(Counter& counter, ProjectWide& project) {
    this->counter = &counter;
    this->project = &project;
  }
  // The container supplies Construct's arguments by their types, so a new dependency needs just
  // another parameter there and a binding.
  void Inject(Container& c) override { c.Call(*this, &Needs::Construct); }
  Counter* counter = nullptr;
  ProjectWide* project = nullptr;
  bool injectedBeforeCreate = false;

 protected:
  void OnCreate() override { injectedBeforeCreate = counter != nullptr; }
};

TEST_F(EngineTest, SceneContainerIsNewOnEachLoadProjectContainerIsKept) {
  Counter::made = ProjectWide::made = 0;
  engine_.AddProjectInstaller([](Container& c) { c.BindSingle<ProjectWide>(); });
  auto build = [](Engine& e) { e.CreateObject("n").AddComponent<Needs>(); };
  auto install = [](Container& c) { c.BindSingle<Counter>(); };
  Enter("Play", build, install);
  Needs* first = engine_.FindObjectOfType<Needs>();
  ASSERT_TRUE(first && first->counter);
  EXPECT_TRUE(first->injectedBeforeCreate);
  Counter* firstCounter = first->counter;
  // Copied out now, because the next load destroys the component that first points to.
  ProjectWide* firstProject = first->project;

  engine_.LoadScene("Play");
  engine_.Frame();
  Needs* second = engine_.FindObjectOfType<Needs>();
  // One Counter for each of the two loads, but a single ProjectWide for both, at the same address.
  EXPECT_EQ(Counter::made, 2);
  EXPECT_EQ(ProjectWide::made, 1);
  EXPECT_EQ(second->project, firstProject);
  (void)firstCounter;
}

// Services leave the container newest first, by when each was bound or made, never in the order
// of the container's table.
template <int N>
struct Leaver {
  explicit Leaver(std::vector<int>& gone) : gone(gone) {}
  // Writes its number when destroyed, which turns the order of release into a list that can be
  // compared.
  ~Leaver() { gone.push_back(N); }
  std::vector<int>& gone;
};

TEST(ContainerTest, ServicesAreReleasedNewestFirst) {
  // Declared outside the inner scope, because the services write to it while the container is
  // being destroyed.
  std::vector<int> gone;
  {
    Container c;
    auto single = [&]<int N>() {
      c.BindSingle<Leaver<N>>([&](Container&) { return std::make_shared<Leaver<N>>(gone); });
    };
    // N appears in no parameter and cannot be deduced, so the call operator has to be named to
    // pass it.
    single.operator()<1>();
    single.operator()<2>();
    single.operator()<3>();
    c.BindSingle<Leaver<4>>([&](Container& in) {
      in.Resolve<Leaver<1>>();  // made inside 4's making: older than 4
      return std::make_shared<Leaver<4>>(gone);
    });
    // The test keeps no reference of its own, so the service dies when the container lets go of
    // it.
    c.BindInstance(std::make_shared<Leaver<5>>(gone));
    c.Resolve<Leaver<3>>();
    c.Resolve<Leaver<4>>();
    c.BindInstance(std::make_shared<Leaver<6>>(gone));
    // 2 is never asked for, so never made.
  }
  // By age they are 5 (bound), 3 (made), 1 (made within 4's making), 4 (finished after it) and 6
  // (bound last); the release runs backwards through that.
  EXPECT_EQ(gone, (std::vector<int>{6, 4, 1, 3, 5}));
}

TEST_F(EngineTest, UnknownSceneIsRefusedAndNothingChanges) {
  LogCapture log;
  Enter("A", [](Engine& e) { e.CreateObject("a"); });
  engine_.LoadScene("Nowhere");
  engine_.Frame();
  EXPECT_EQ(engine_.ActiveSceneName(), "A");
  EXPECT_NE(engine_.Find("a"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Nowhere"), 1);
}

class Linker : public Component {
  ZABO_COMPONENT(Linker)
 public:
  Ref<SceneObject> child;
  Ref<SceneObject> outside;
  // Only child is handed to the remap; outside is left as copied and goes on naming the original
  // object.
  void RemapLinks(const ObjectRemap& remap) override { remap.Remap(child); }
};

TEST_F(EngineTest, InstantiateCopiesComponentsChildrenAndInnerLinks) {
  SceneObject* tmpl = nullptr;
  Enter("A", [&](Engine& e) {
    SceneObject& other = e.CreateObject("other");
    tmpl = &e.CreateTemplate("piece");
    tmpl->Tag("Republic");
    SceneObject& child = e.CreateObject("child", tmpl);
    auto& link = tmpl->AddComponent<Linker>();
    link.child = Ref<SceneObject>(&child);
    link.outside = Ref<SceneObject>(&other);
    tmpl->AddComponent<Recorder>(&journal_, "copy");
    child.AddComponent<Recorder>(&journal_, "child");  // parts below a template wait as well
  });
  EXPECT_EQ(engine_.FindWithTag("Republic"), nullptr);  // templates are never found
  EXPECT_TRUE(journal_.empty());                        // nor run
  EXPECT_FALSE(tmpl->FindChild("child")->ActiveInHierarchy());

  // The copy and its child are created and enabled within this call, the parent first; no frame
  // runs before the journal is read.
  SceneObject& copy = engine_.Instantiate(*tmpl, Vec3{1, 2, 0});
  EXPECT_EQ(copy.Position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(engine_.FindWithTag("Republic"), &copy);
  auto* link = copy.GetComponent<Linker>();
  ASSERT_NE(link, nullptr);
  // The link must lead to the copy's own child, not to the template's.
  EXPECT_EQ(link->child.Get(), copy.FindChild("child"));
  EXPECT_EQ(link->outside.Get(), engine_.Find("other"));
  EXPECT_EQ(journal_, (std::vector<std::string>{"copy:create", "copy:enable", "child:create",
                                                "child:enable"}));
}

TEST_F(EngineTest, StartupFunctionsRunOnceBeforeTheFirstScene) {
  std::vector<std::string> order;
  engine_.BeforeFirstScene([&] { order.push_back("startup"); });
  engine_.RegisterScene({"A", nullptr, [&](Engine&) { order.push_back("build A"); }});
  engine_.LoadScene("A");
  engine_.Frame();
  engine_.LoadScene("A");
  engine_.Frame();
  // The second load builds the scene again but does not repeat the startup function.
  EXPECT_EQ(order, (std::vector<std::string>{"startup", "build A", "build A"}));
}

TEST(RandomTest, SameSeedSameDrawsAndRangesHold) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Range(0, 5);
    // Both generators must be drawn from in step, as each draw moves its own generator on.
    EXPECT_EQ(x, b.Range(0, 5));
    EXPECT_GE(x, 0);
    // The upper end is excluded, so the draws are 0 to 4.
    EXPECT_LT(x, 5);
  }
  // An empty range gives back its lower end.
  EXPECT_EQ(a.Range(3, 3), 3);
  // A GUID in text form has 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(a.NewGuid().size(), 36u);
}

}  // namespace
}  // namespace zabo
