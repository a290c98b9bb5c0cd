// Scenes are builders registered by name. A load takes effect at the end of the
// frame: every object not marked to outlive loads is destroyed, then the builder runs.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void registerScene(const std::string& name, Builder builder);
  static bool hasScene(const std::string& name);
  // Schedules the load for the end of this frame; an unknown name is logged and ignored.
  static void loadScene(const std::string& name);
  static const std::string& activeSceneName();
  static bool loadPending();
  // Runs a pending load now (the app loop calls this at the end of the frame).
  static void processPendingLoad();
  // Loads at once: for start-up and tests.
  static void loadSceneNow(const std::string& name);

  static inline Event<const std::string&> sceneLoaded;
};

}  // namespace engine
