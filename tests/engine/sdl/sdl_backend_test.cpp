/*
 * Pushes synthetic SDL events into a running App, steps it one frame at a time and checks what
 * input, screen and pause callbacks report; a second test draws a UI panel and reads the picture
 * back. The fixture opens the App on an SDL backend and keeps a raw pointer to that backend for
 * screenshots and pixel reads. World and ProcessState are shared by the whole process, so both are
 * reset around each test. State carries over between frames inside a test, so the order of the
 * frameWith calls matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/input/input.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/png_size.h"
#include "tests/support/run_redline.h"

using namespace engine;

namespace {

// Keeps the callbacks in order, so a repeated or extra pause shows up as a longer list.
class PauseProbe : public Component {
 public:
  std::vector<bool> calls;
  void onApplicationPause(bool paused) override { calls.push_back(paused); }
};

// A window on SDL's dummy video driver (ctest sets it), fed with pushed events.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::current().clear(true);
    ProcessState::resetAll();
    AppConfig config;
    config.fast = true;
    config.fixedStepGiven = true;
    auto b = std::make_unique<SdlBackend>();
    // Taken before the move, because the App owns the backend from then on; the pointer is good
    // only while app lives.
    backend = b.get();
    app = std::make_unique<App>(config, std::move(b));
    ASSERT_TRUE(app->open()) << backend->error();
    // Opening a window queues events of its own; dropping them leaves the first frame with just
    // what the test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    World::current().clear(true);
    app.reset();
    ProcessState::resetAll();
  }
  void frameWith(std::initializer_list<SDL_Event> events) {
    // SDL copies the event into its queue, so pushing the address of a loop variable is fine.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    app->runFrame();
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
  }
  SdlBackend* backend = nullptr;
  std::unique_ptr<App> app;
};

TEST_F(SdlBackendTest, EventsFeedInputAndWindowStateDrivesPauseAndQuit) {
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  auto* probe = GameObject::create("probe")->addComponent<PauseProbe>();

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 200;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "©a", sizeof text.text.text);
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = 3;
  frameWith({down, key(SDL_KEYDOWN, SDLK_ESCAPE), text, pad});
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0) << "the mouse is pointer 0";
  EXPECT_EQ(Input::getTouch(0).position, (Vector2{100, 200}));
  EXPECT_TRUE(Input::backPressed());
  EXPECT_EQ(Input::inputString(), "©a");
  EXPECT_TRUE(Input::getButtonDown(3));

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // The axis spans -32768 to 32767, so this is half way left: -16384 / 32768 = -0.5.
  stick.caxis.value = -16384;
  frameWith({finger, stick});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(1).fingerId, 1) << "touches follow the mouse";
  // Finger positions are fractions of the window: 0.5 * 1280 = 640 and 0.25 * 720 = 180.
  EXPECT_EQ(Input::getTouch(1).position, (Vector2{640, 180}));
  EXPECT_NEAR(Input::getAxis("Horizontal"), -0.5f, 0.01f);
  EXPECT_NEAR(Input::acceleration().x, -0.5f, 0.01f) << "the stick tilts";

  // The stick is centred first, so the tilt that follows can only come from the keys. No key-up is
  // pushed, so both keys stay held through the extra frames.
  stick.caxis.value = 0;
  frameWith({stick, key(SDL_KEYDOWN, SDLK_LSHIFT), key(SDL_KEYDOWN, SDLK_RIGHT)});
  for (int i = 0; i < 30; ++i) app->runFrame();
  EXPECT_NEAR(Input::acceleration().x, SdlBackend::kKeyboardTilt, 1e-4) << "Shift and an arrow tilt too";

  frameWith({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  // Both events land in one frame, so the window has focus but is minimised when that frame ends.
  // The single false in the list comes from the restore.
  frameWith({window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_MINIMIZED)});
  frameWith({window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}))
      << "focus loss pauses; regaining focus while minimised does not resume";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  frameWith({quit});
  EXPECT_TRUE(app->quitRequested());
}

TEST_F(SdlBackendTest, TheWindowDrawsTheUiAndSavesItsPicture) {
  auto* canvas = GameObject::create("ui");
  canvas->addComponent<Canvas>();
  auto* panel = GameObject::create("panel", canvas);
  RectTransform::of(panel)->stretch();
  panel->addComponent<Image>("square_green");
  app->runFrame();
  std::string dir = testing_support::makeTempDir("redline-shot");
  std::string path = dir + "/window.png";
  ASSERT_TRUE(backend->saveScreenshot(path));
  auto size = testing_support::pngSize(path);
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, std::make_pair(1280, 720));
  // The centre of the 1280x720 window, which the stretched panel covers. The bounds ask for a
  // mostly green pixel, not an exact shade.
  Color c = backend->device()->pixel(640, 360);
  EXPECT_GT(c.g, 0.6f);
  EXPECT_LT(c.r, 0.4f);
  std::filesystem::remove_all(dir);
}

}  // namespace
