// A key-value store that lives only in memory: the fallback before a real
// store is installed, the cache under SqliteStore, and the store tests use.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/key_value_store.h"

namespace engine {

class MemoryStore : public KeyValueStore {
 public:
  int getInt(const std::string& key, int defaultValue = 0) const override;
  float getFloat(const std::string& key, float defaultValue = 0.0f) const override;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) const override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  bool flush() override { return true; }
  // Sorted, so callers iterating them see a stable order.
  std::vector<std::string> keys() const override;

  // The kind the key currently holds, or nothing if it is absent.
  std::optional<ValueKind> kindOf(const std::string& key) const;

 private:
  // Index order matches ValueKind.
  using Value = std::variant<int, float, std::string>;

  template <typename T>
  T get(const std::string& key, const T& defaultValue) const;
  void set(const std::string& key, Value value);

  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
