/*
 * Draws the nodes of UiTree::collect() in list order, with one UiPainter for each run of nodes on
 * the same canvas. A node's alpha and clip are set on the painter, then its graphic draws itself
 * through it.
 */
#include "engine/ui/ui_renderer.h"

#include <exception>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/graphics_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_tree.h"

namespace engine {

void UiRenderer::install() {
  if (!RenderPipeline::hasPass(kPassName)) RenderPipeline::addPass(kPassOrder, kPassName, &UiRenderer::draw);
}

void UiRenderer::draw(GraphicsDevice& device) {
  auto nodes = UiTree::collect();
  std::unique_ptr<UiPainter> painter;
  Canvas* current = nullptr;
  for (const UiNode& n : nodes) {
    if (n.alpha <= 0.0f) continue;
    if (n.canvas != current) {
      // Destroys the old painter before the next is built; assignment alone would build the new
      // one first.
      painter.reset();
      painter = std::make_unique<UiPainter>(device, *n.canvas);
      current = n.canvas;
    }
    if (n.clipped) {
      if (n.clip.intersect(n.graphic->rectTransform()->canvasRect()).empty()) continue;
      painter->pushClip(n.clip);
    }
    painter->setAlpha(n.alpha);
    try {
      n.graphic->draw(*painter);
    } catch (const std::exception& e) {
      log::error("Drawing {} failed: {}", n.graphic->gameObject()->name(), e.what());
    }
    // Placed after the catch, so a graphic that throws still gets its clip popped.
    if (n.clipped) painter->popClip();
  }
}

}  // namespace engine
