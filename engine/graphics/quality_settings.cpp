/*
 * Holds two process-wide integers behind static accessors and registers a function that puts back
 * their starting values.
 */
#include "engine/graphics/quality_settings.h"

#include "engine/core/process_state.h"

namespace engine {

namespace {
int g_quality = 2;
int g_maxLod = 500;
// Repeats the initialisers above; change both together.
const bool g_registered = ProcessState::add("QualitySettings", [] {
  g_quality = 2;
  g_maxLod = 500;
});
}  // namespace

int QualitySettings::qualityLevel() { return g_quality; }
void QualitySettings::setQualityLevel(int level) {
  (void)g_registered;
  // Stored as given, with no range check.
  g_quality = level;
}
int QualitySettings::globalMaximumLOD() { return g_maxLod; }
void QualitySettings::setGlobalMaximumLOD(int lod) { g_maxLod = lod; }

}  // namespace engine
