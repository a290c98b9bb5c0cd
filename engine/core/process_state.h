// Static fields that outlive scene loads register a reset here, so that tests
// (and a full restart) can bring the process back to its starting state.
#pragma once

#include <functional>
#include <string>

namespace engine {

class ProcessState {
 public:
  // Registers a reset; returns true so it can initialise a static in a .cpp file:
  //   static const bool registered = ProcessState::add("RaceSession", [] { ... });
  static bool add(const std::string& name, std::function<void()> reset);
  static void resetAll();
};

}  // namespace engine
