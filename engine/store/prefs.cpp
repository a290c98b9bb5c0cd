#include <atomic>

#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"

namespace engine {
namespace {
std::atomic<KeyValueStore*> g_installed{nullptr};

KeyValueStore& builtIn() {
  // Never destroyed, so code running during static teardown still has a store.
  static MemoryStore* store = new MemoryStore();
  return *store;
}
}  // namespace

KeyValueStore& Prefs::store() {
  KeyValueStore* installed = g_installed.load(std::memory_order_acquire);
  return installed ? *installed : builtIn();
}

void Prefs::use(KeyValueStore* store) { g_installed.store(store, std::memory_order_release); }

}  // namespace engine
