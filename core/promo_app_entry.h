// One cross-promoted app of the exit dialog and the garage billboard.
#pragma once

#include <optional>
#include <string>

#include "core/json_reader.h"

namespace game {

struct PromoAppEntry {
  std::string image;  // picture address
  std::string icon;   // picture address
  double cpi = 0.0;
  std::string name;
  std::string url;    // store link

  Json toJson() const;
  // Nullopt when `data` is not an object; bad fields are logged and defaulted.
  static std::optional<PromoAppEntry> fromJson(const Json& data, const std::string& context);
  bool operator==(const PromoAppEntry&) const = default;
};

}  // namespace game
