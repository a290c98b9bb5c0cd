/*
 * Collects reset callbacks in one list and runs them in the order they were added.
 */
#include "engine/core/process_state.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
// Created on first use, so statics in other .cpp files can register during start-up whatever their
// initialisation order.
std::vector<std::pair<std::string, std::function<void()>>>& registry() {
  static std::vector<std::pair<std::string, std::function<void()>>> r;
  return r;
}
}  // namespace

bool ProcessState::add(const std::string& name, std::function<void()> reset) {
  registry().emplace_back(name, std::move(reset));
  return true;
}

void ProcessState::resetAll() {
  for (auto& [name, reset] : registry()) reset();
}

}  // namespace engine
