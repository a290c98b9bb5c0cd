// Frame time. Scaled game time stands still at time scale 0; unscaled and real
// time do not. Kept in double precision so long sessions do not drift.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();           // scaled, capped
  static float unscaledDeltaTime();
  static double time();               // scaled time since start-up
  static double unscaledTime();
  static double realtimeSinceStartup();
  static float timeScale();
  static void setTimeScale(float scale);  // negative values read as 0
  static int64_t frameCount();
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);  // <= 0: no pacing target (60 is used for pacing)
  // Frames per second a frame recorder asks for (0: off). Only stored: the loop
  // paces by its own step and does not read it.
  static int captureFramerate();
  static void setCaptureFramerate(int fps);
  static float maximumDeltaTime();
  static void setMaximumDeltaTime(float seconds);

  // Driven by the app loop at the start of each frame: the frame's unscaled
  // step and the real time now.
  static void beginFrame(double unscaledStep, double realNow);
  static void reset();
};

}  // namespace engine
