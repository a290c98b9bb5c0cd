// Keeps the Text on its object showing a term in the current language, and
// follows language changes while enabled.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class LocalizedText : public Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string term) : term_(std::move(term)) {}
  const std::string& term() const { return term_; }
  void setTerm(const std::string& term);
  void refresh();

  void onEnable() override;
  void onDisable() override;

 private:
  std::string term_;
  Subscription sub_;
};

}  // namespace engine
