// The persisted key-value store the game keeps its player data in. Each key
// holds one kind of value; reading it as another kind gives the default.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ValueKind { Int = 0, Float = 1, String = 2 };

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual float getFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;
  // Writes what is pending to lasting storage. True when the changes made so
  // far are there (stores kept only in memory have nothing to write: true);
  // false when they could not be written, so a caller that must know a value
  // is safe (a purchase's goods) can hold on until a later flush succeeds.
  virtual bool flush() = 0;
  virtual std::vector<std::string> keys() const = 0;

 protected:
  // A NaN or infinity has no stored form (SQLite would write NULL, which the
  // file refuses, failing every later save): it is refused with a log line and
  // the key keeps what it held.
  static bool storableFloat(const std::string& key, float value);
};

// The store the running game uses, reached from anywhere as Prefs::getInt(...).
// Until one is installed a memory store serves, so nothing ever writes nowhere.
class Prefs {
 public:
  static KeyValueStore& store();
  // Installs a store (not owned); nullptr goes back to the built-in memory store.
  static void use(KeyValueStore* store);

  static int getInt(const std::string& k, int d = 0) { return store().getInt(k, d); }
  static float getFloat(const std::string& k, float d = 0.0f) { return store().getFloat(k, d); }
  static std::string getString(const std::string& k, const std::string& d = "") { return store().getString(k, d); }
  static void setInt(const std::string& k, int v) { store().setInt(k, v); }
  static void setFloat(const std::string& k, float v) { store().setFloat(k, v); }
  static void setString(const std::string& k, const std::string& v) { store().setString(k, v); }
  static bool hasKey(const std::string& k) { return store().hasKey(k); }
  static void deleteKey(const std::string& k) { store().deleteKey(k); }
  static void deleteAll() { store().deleteAll(); }
  static bool flush() { return store().flush(); }
};

}  // namespace engine
