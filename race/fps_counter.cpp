#include "race/fps_counter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace game {

void FpsCounter::start() { timeleft = updateInterval; }

void FpsCounter::update() {
  const float dt = engine::Time::deltaTime();
  timeleft -= dt;
  // A frame without time (paused, or the first) has no rate to add.
  if (dt > 0) accum += engine::Time::timeScale() / dt;
  frames += 1;
  if (timeleft > 0) return;
  const float fps = accum / static_cast<float>(frames);
  if (auto* text = getComponent<engine::Text>()) {
    // A float frame time makes a steady 60 frames a second 59.99996; it reads 60.
    text->setText(fmt::format("{} fps", static_cast<int>(std::floor(fps + 0.001f))));
    text->setColor(fps < 10   ? engine::Color{1, 0, 0, 1}
                   : fps < 30 ? engine::Color{1, 0.92156863f, 0.015686275f, 1}
                              : engine::Color{0, 1, 0, 1});
  }
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

}  // namespace game
