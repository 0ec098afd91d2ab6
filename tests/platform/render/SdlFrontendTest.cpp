/*
 * Drives an engine with a real SdlFrontend attached: each test pushes SDL events onto SDL's queue,
 * runs Frame, and reads the result from the engine's input, time, pause or quit state, from the
 * window's pixels or from CanvasShape. A pushed event counts only once a Frame has run. The SDL
 * queue, CanvasShape and AudioDevice::Instance() belong to the whole process rather than to the
 * fixture, so a test has to leave them as it found them.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/SdlFrontend.h"

namespace zabo {
namespace {

// A real SDL window on SDL's dummy video driver (the test environment selects it).
class SdlFrontendTest : public ::testing::Test {
 protected:
  SdlFrontendTest() : engine_(EngineConfig{1, 0.02f}) {
    SdlFrontend::Options options;
    options.windowWidth = 1000;
    options.windowHeight = 1000;
    frontend_ = std::make_unique<SdlFrontend>(options);
    // The engine gets a bare pointer; the fixture stays the owner. The frontend is attached before
    // the scene loads, and one Frame runs before any test body.
    engine_.SetFrontend(frontend_.get());
    engine_.RegisterScene({"Empty", nullptr, [](Engine&) {}});
    engine_.LoadScene("Empty");
    engine_.Frame();
  }
  // Members die in reverse order, frontend_ before engine_, so the engine must let go of the
  // pointer first.
  ~SdlFrontendTest() override { engine_.SetFrontend(nullptr); }

  // SDL_PushEvent gives 1 only when the event was queued, 0 when a filter dropped it. A failed
  // ASSERT leaves Push alone, not the test that called it.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }

  Engine engine_;
  std::unique_ptr<SdlFrontend> frontend_;
};

TEST_F(SdlFrontendTest, MousePositionsArriveInPixelsOfTheCanvasOfTheWindowsShape) {
  // The square window's canvas keeps the portrait height and grows as wide.
  ASSERT_EQ(CanvasShape::Size(), (Vec2{1920, 1920}));
  // Positions are in window pixels: 1000 of them span 1920 canvas pixels, a factor of 1.92, so 500
  // becomes 960.
  Push(Button(SDL_MOUSEBUTTONDOWN, 500, 500));
  engine_.Frame();
  EXPECT_TRUE(engine_.GetInput().PressedThisFrame());
  EXPECT_NEAR(engine_.GetInput().PressPosition().x, 960, 0.5f);
  EXPECT_NEAR(engine_.GetInput().PressPosition().y, 960, 0.5f);

  // A touch comes as the mouse events SDL makes of it; the finger event itself adds nothing.
  SDL_Event finger{};
  finger.type = SDL_FINGERUP;
  Push(finger);
  Push(Button(SDL_MOUSEBUTTONUP, 219, 0, SDL_TOUCH_MOUSEID));
  engine_.Frame();
  EXPECT_TRUE(engine_.GetInput().ReleasedThisFrame());
  EXPECT_FALSE(engine_.GetInput().PressedThisFrame());
  EXPECT_NEAR(engine_.GetInput().ReleasePosition().x, 219 * 1.92f, 1);
  EXPECT_NEAR(engine_.GetInput().ReleasePosition().y, 0, 1);

  // This press gets a Frame of its own, so its flag has run out by the Frame that takes the right
  // button.
  Push(Button(SDL_MOUSEBUTTONDOWN, 500, 500));  // the right button is not the pointer
  SDL_Event right = Button(SDL_MOUSEBUTTONDOWN, 500, 500);
  right.button.button = SDL_BUTTON_RIGHT;
  engine_.Frame();
  EXPECT_TRUE(engine_.GetInput().PressedThisFrame());
  Push(right);
  engine_.Frame();
  EXPECT_FALSE(engine_.GetInput().PressedThisFrame());
}

TEST_F(SdlFrontendTest, ASquareWindowIsFilledAndGivesItsCanvasBackWhenItCloses) {
  engine_.CreateObject("Camera").AddComponent<Camera>().BackgroundColor(Color::Rgb(200, 100, 50));
  engine_.Frame();
  const Bitmap window = frontend_->ReadWindow();
  ASSERT_EQ(window.Width(), 1000);
  // The last sample covers columns 990 to 999, up to the window's right edge.
  for (int x : {0, 200, 500, 990}) {  // where the bars were: the game's colour edge to edge
    const Color seen = window.Average(x, 400, 10, 10);
    EXPECT_NEAR(seen.r, 200 / 255.0f, 0.01f) << x;
    EXPECT_NEAR(seen.g, 100 / 255.0f, 0.01f) << x;
  }
  // Detached before it is destroyed, since the engine holds only the pointer. The canvas is then
  // read with no window left.
  engine_.SetFrontend(nullptr);
  frontend_.reset();
  EXPECT_EQ(CanvasShape::Size(), (Vec2{1080, 1920}));
}

TEST_F(SdlFrontendTest, BackgroundStopsTimeAndSoundUntilForeground) {
  const double before = engine_.GetTime().time;
  SDL_Event e{};
  e.type = SDL_APP_DIDENTERBACKGROUND;
  Push(e);
  engine_.Frame();
  EXPECT_TRUE(engine_.Paused());
  EXPECT_TRUE(AudioDevice::Instance().Paused());
  engine_.Frame();
  // Neither the Frame that took the event nor the one after it moved the clocks, the unscaled one
  // included.
  EXPECT_EQ(engine_.GetTime().time, before);
  EXPECT_EQ(engine_.GetTime().unscaledTime, before);

  e.type = SDL_APP_DIDENTERFOREGROUND;
  Push(e);
  engine_.Frame();
  EXPECT_FALSE(engine_.Paused());
  EXPECT_FALSE(AudioDevice::Instance().Paused());
  // The Frame that takes the foreground event already moves time on.
  EXPECT_GT(engine_.GetTime().time, before);
}

TEST_F(SdlFrontendTest, ClosingTheWindowQuits) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(e);
  engine_.Frame();
  EXPECT_TRUE(engine_.QuitRequested());
}

TEST_F(SdlFrontendTest, EscapeAndThePhoneBackKeyAreOneBackPressPerFrame) {
  // SDL sets repeat to a nonzero value on the key-down events it sends while a key is held.
  auto key = [](SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
  };
  Input& input = engine_.GetInput();
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    bool back;
  };
  // The cases share one engine, so the false ones also show that no press is left over from the
  // case before.
  for (const Case& c :
       {Case{"Escape", {key(SDL_SCANCODE_ESCAPE)}, true},
        Case{"phone Back", {key(SDL_SCANCODE_AC_BACK)}, true},
        Case{"both at once", {key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_AC_BACK)}, true},
        Case{"a held key repeating", {key(SDL_SCANCODE_ESCAPE, 1)}, false},
        Case{"another key", {key(SDL_SCANCODE_BACKSPACE)}, false}, Case{"nothing", {}, false}}) {
    SCOPED_TRACE(c.what);
    for (const SDL_Event& e : c.events) Push(e);
    engine_.Frame();
    EXPECT_EQ(input.BackPressedThisFrame(), c.back);
    if (c.back) {
      // One TakeBack uses up the press for the rest of the frame, even when two keys made it.
      input.TakeBack();
      EXPECT_FALSE(input.BackPressedThisFrame());
    }
  }
}

TEST_F(SdlFrontendTest, AQuitAskedForComesInAsClosingTheWindowDoes) {
  engine_.RequestQuit();
  EXPECT_FALSE(engine_.QuitRequested());  // SDL's quit event is on its way
  engine_.Frame();
  EXPECT_TRUE(engine_.QuitRequested());
}

}  // namespace
}  // namespace zabo
