// The UI's render pass ("ui", order 100, over the 3D scene): every enabled
// root canvas in sorting order, each graphic in tree order.
#pragma once

namespace engine {

class GraphicsDevice;

class UiRenderer {
 public:
  static constexpr int kPassOrder = 100;
  static constexpr const char* kPassName = "ui";
  // Adds the pass unless the pipeline has it.
  static void install();
  static void draw(GraphicsDevice& device);
};

}  // namespace engine
