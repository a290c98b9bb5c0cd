/*
 * The finiteness check that float setters run first; it only reports, so the caller must skip the
 * write on false.
 */
#include "engine/store/key_value_store.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

bool KeyValueStore::storableFloat(const std::string& key, float value) {
  if (std::isfinite(value)) return true;
  log::error("prefs store: refused {} for '{}'; it keeps its last value", value, key);
  return false;
}

}  // namespace engine
