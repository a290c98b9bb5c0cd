/*
 * Keeps typed values in one mutex-guarded map, where the active alternative of each entry's
 * variant is the key's kind. The typed getters and setters go through get and set, which take the
 * lock themselves. The mutex is not recursive, so code holding it must not call another locking
 * method.
 */
#include "engine/store/memory_store.h"

namespace engine {

// kindOf casts the variant's index straight to ValueKind, so renumbering the enum has to stop the
// build.
static_assert(static_cast<int>(ValueKind::Int) == 0 && static_cast<int>(ValueKind::Float) == 1 &&
              static_cast<int>(ValueKind::String) == 2);

template <typename T>
T MemoryStore::get(const std::string& key, const T& defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Null when the key holds another kind: getInt on a key set to 2.5f gives the default, with no
  // conversion.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryStore::set(const std::string& key, Value value) {
  std::lock_guard lock(mutex_);
  // Replaces the whole variant, so a key may change kind: setInt after setString leaves only the
  // int.
  values_.insert_or_assign(key, std::move(value));
}

int MemoryStore::getInt(const std::string& key, int defaultValue) const { return get<int>(key, defaultValue); }

float MemoryStore::getFloat(const std::string& key, float defaultValue) const {
  return get<float>(key, defaultValue);
}

std::string MemoryStore::getString(const std::string& key, const std::string& defaultValue) const {
  return get<std::string>(key, defaultValue);
}

void MemoryStore::setInt(const std::string& key, int value) { set(key, Value(std::in_place_index<0>, value)); }
void MemoryStore::setFloat(const std::string& key, float value) {
  if (storableFloat(key, value)) set(key, Value(std::in_place_index<1>, value));
}
void MemoryStore::setString(const std::string& key, const std::string& value) {
  set(key, Value(std::in_place_index<2>, value));
}

bool MemoryStore::hasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.count(key) != 0;
}

void MemoryStore::deleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  values_.erase(key);
}

void MemoryStore::deleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
}

std::vector<std::string> MemoryStore::keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

std::optional<ValueKind> MemoryStore::kindOf(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return static_cast<ValueKind>(it->second.index());
}

}  // namespace engine
