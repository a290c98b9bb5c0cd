// Cost of drawing a screenful of UI in the software renderer: 200 widgets at
// 1280x720, half of them texts.
#include <benchmark/benchmark.h>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"

using namespace engine;

static void BM_DrawTwoHundredWidgets(benchmark::State& state) {
  World::current().clear(true);
  ProcessState::resetAll();
  Screen::setSize(1280, 720);
  auto device = GraphicsDevice::createOffscreen(1280, 720);
  auto* root = GameObject::create("ui");
  root->addComponent<Canvas>();
  const char* sprites[] = {"panel_blue", "button_green", "bar_dark", "icon_star", "circle_orange"};
  for (int i = 0; i < 100; ++i) {
    float x = -560.0f + 125.0f * static_cast<float>(i % 10), y = 315.0f - 70.0f * static_cast<float>(i / 10);
    auto* box = GameObject::create("box" + std::to_string(i), root);
    RectTransform::of(box)->place({0.5f, 0.5f}, {x, y}, {115, 60});
    box->addComponent<Image>(sprites[i % 5]);
    auto* label = GameObject::create("label" + std::to_string(i), root);
    RectTransform::of(label)->place({0.5f, 0.5f}, {x, y}, {115, 60});
    auto* text = label->addComponent<Text>("<color=#FFD700>" + std::to_string(i * 37) + "</color> pts");
    text->fontSize = 20;
    text->alignment = TextAnchor::MiddleCenter;
  }
  for (auto _ : state) {
    device->clear(Color::black());
    UiRenderer::draw(*device);
  }
  World::current().clear(true);
}
BENCHMARK(BM_DrawTwoHundredWidgets)->Unit(benchmark::kMillisecond);
