// The renderer's quality level and the global maximum shader level of detail.
// The game sets both at start-up; the renderer reads them.
#pragma once

namespace engine {

class QualitySettings {
 public:
  static int qualityLevel();
  static void setQualityLevel(int level);
  static int globalMaximumLOD();
  static void setGlobalMaximumLOD(int lod);
};

}  // namespace engine
