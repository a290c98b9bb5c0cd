// Cost of drawing UI in the software renderer at 1280x720: a screenful of 200
// widgets (half of them texts), and a dialog of large translucent panels over
// the race.
#include <benchmark/benchmark.h>

#include <memory>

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

// A fresh world with one 1280x720 canvas, and the offscreen device to draw it on.
static std::unique_ptr<GraphicsDevice> freshCanvas(GameObject*& root) {
  World::current().clear(true);
  ProcessState::resetAll();
  Screen::setSize(1280, 720);
  root = GameObject::create("ui");
  root->addComponent<Canvas>();
  return GraphicsDevice::createOffscreen(1280, 720);
}

static void BM_DrawTwoHundredWidgets(benchmark::State& state) {
  GameObject* root = nullptr;
  auto device = freshCanvas(root);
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

// A run-over dialog: screen-wide dimmer, a translucent rounded panel, rows of
// stats, a wide button and three small ones, with their labels.
static void BM_DrawDialog(benchmark::State& state) {
  GameObject* root = nullptr;
  auto device = freshCanvas(root);
  auto add = [&](const std::string& name, GameObject* parent, Vector2 at, Vector2 size, const char* sprite,
                 Color color) {
    auto* go = GameObject::create(name, parent);
    RectTransform::of(go)->place({0.5f, 0.5f}, at, size);
    go->addComponent<Image>(sprite)->setColor(color);
    return go;
  };
  add("dim", root, {0, 0}, {1280, 720}, "square_white", {0, 0, 0, 0.5f});
  auto* panel = add("panel", root, {0, 0}, {560, 520}, "panel_blue", {0.1f, 0.11f, 0.15f, 0.92f});
  for (int i = 0; i < 6; ++i) {
    auto* row = add("row" + std::to_string(i), panel, {0, 150.0f - 46.0f * static_cast<float>(i)}, {480, 40},
                    "panel_blue", {1, 1, 1, 0.06f});
    auto* label = GameObject::create("label" + std::to_string(i), row);
    RectTransform::of(label)->place({0.5f, 0.5f}, {0, 0}, {460, 40});
    label->addComponent<Text>("Near passes " + std::to_string(i * 7))->fontSize = 22;
  }
  add("resume", panel, {0, -145}, {500, 56}, "button_green", Color::white());
  for (int i = 0; i < 3; ++i)
    add("button" + std::to_string(i), panel, {-175.0f + 175.0f * static_cast<float>(i), -207}, {160, 48},
        "button_green", {0.55f, 0.55f, 0.55f, 1});
  for (auto _ : state) {
    device->clear(Color::black());
    UiRenderer::draw(*device);
  }
  World::current().clear(true);
}
BENCHMARK(BM_DrawDialog)->Unit(benchmark::kMillisecond);
