// Records the application root holds that no other catalogue defines yet: the
// country table and the store's products with their prices. Kept apart so that
// they can move to the scene records without touching the root.
#pragma once

#include <string>

namespace game {

struct CountryInfo {
  std::string name;
  std::string code;  // compared exactly by GameRoot::getCountryFromCode
  std::string flag;  // picture resource name
};

struct StoreItem {
  std::string name;
  std::string sku;
  double price = 0.0;
  std::string currencyCode;
};

}  // namespace game
