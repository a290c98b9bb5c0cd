// Draws the 3D scene on the CPU's side of SDL: every mesh is taken to camera
// space, culled whole when it lies outside the view, clipped against the near
// and far planes, shaded flat (ambient plus lights, emission on top), fogged per
// vertex, projected, sorted far to near and filled. Particles are camera-facing
// quads. A software renderer gets the triangles filled by the engine's own
// rasteriser into one texture (SDL's software geometry is several times slower),
// each camera's picture in bands of rows drawn side by side on worker threads;
// an accelerated one gets them as SDL_RenderGeometry batches.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Camera;
class GraphicsDevice;

class SceneRenderer {
 public:
  // Registers the scene as pass 0 of the render pipeline (the UI draws later, on top).
  static void install();
  // Every enabled camera: those with a target texture first, then the rest, each by depth.
  static void render(GraphicsDevice& device);
  // One camera into its target texture, or into the device when it has none.
  static void renderCamera(Camera& camera, GraphicsDevice& device);

  struct Stats {
    int triangles = 0;   // drawn after clipping and culling
    int particles = 0;
    int batches = 0;     // SDL draw calls for the triangles
    long long shadedPixels = 0;  // by the rasteriser (overdraw)
    // The rasteriser's work for every camera, in milliseconds: putting the
    // triangles in order and in bands, then filling the pixels.
    double sortMs = 0, fillMs = 0;
    int fillBands = 0;           // the most bands of rows one camera's fill was split into
  };
  static const Stats& lastStats();

  // Who fills the triangles: the rasteriser on software renderers and SDL on the
  // others (Automatic), or always one of them (tests compare the two).
  enum class Fill { Automatic, Geometry, Rasterizer };
  static void setFill(Fill fill);
  static Fill fill();
  // Threads the rasteriser's fill is spread over: 0 (the default) one per core,
  // 1 the drawing thread alone. The picture is the same whatever the number.
  static void setFillThreads(int threads);
  static int fillThreads();  // in use

  // The SDL renderer's name ("software", "opengl", ...) and whether it is accelerated.
  static std::string rendererName(const GraphicsDevice& device, bool* accelerated = nullptr);
};

}  // namespace engine
