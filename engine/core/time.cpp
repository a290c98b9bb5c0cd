/*
 * Holds the frame clock in one struct that beginFrame() advances and the getters read. A new scale
 * or cap changes no current value: it counts from the next beginFrame(). Sums are kept as doubles,
 * and the deltas narrow to float on the way out.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/process_state.h"

namespace engine {
namespace {
struct TimeState {
  double delta = 0, unscaledDelta = 0;
  double time = 0, unscaledTime = 0, realtime = 0;
  float scale = 1.0f;
  int64_t frame = 0;
  int targetFps = 60;
  int captureFps = 0;
  float maxDelta = 1.0f / 3.0f;
};
TimeState g_time;
const bool registered = ProcessState::add("Time", [] { Time::reset(); });
}  // namespace

float Time::deltaTime() { return static_cast<float>(g_time.delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(g_time.unscaledDelta); }
double Time::time() { return g_time.time; }
double Time::unscaledTime() { return g_time.unscaledTime; }
double Time::realtimeSinceStartup() { return g_time.realtime; }
float Time::timeScale() { return g_time.scale; }
void Time::setTimeScale(float scale) { g_time.scale = std::max(0.0f, scale); }
int64_t Time::frameCount() { return g_time.frame; }
int Time::targetFrameRate() { return g_time.targetFps; }
void Time::setTargetFrameRate(int fps) { g_time.targetFps = fps; }
int Time::captureFramerate() { return g_time.captureFps; }
void Time::setCaptureFramerate(int fps) { g_time.captureFps = std::max(0, fps); }
float Time::maximumDeltaTime() { return g_time.maxDelta; }
// The floor keeps the cap above 0, as std::clamp in beginFrame() needs an upper bound no lower
// than its lower one.
void Time::setMaximumDeltaTime(float s) { g_time.maxDelta = std::max(0.0001f, s); }

void Time::beginFrame(double step, double realNow) {
  // At the default cap a stall of 2 s advances the clock by a third of a second; a negative step
  // counts as 0.
  step = std::clamp(step, 0.0, static_cast<double>(g_time.maxDelta));
  ++g_time.frame;
  g_time.unscaledDelta = step;
  g_time.unscaledTime += step;
  g_time.delta = step * g_time.scale;
  g_time.time += g_time.delta;
  // Neither capped nor scaled, so it runs ahead of unscaledTime() after a long stall.
  g_time.realtime = realNow;
}

void Time::reset() { g_time = TimeState{}; }

}  // namespace engine
