// Size of the window (or of the headless canvas) in pixels.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void setSize(int width, int height);
  static bool fullscreen();
  static void setFullscreen(bool on);
  // Keeps the display awake while the game runs (a window hint on the desktop).
  static void setSleepTimeoutNever(bool never);
  static bool sleepTimeoutNever();
};

}  // namespace engine
