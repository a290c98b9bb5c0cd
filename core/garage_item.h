// Items a bike's garage sells: paint colours, decals and tyre colours. The kind
// text is also the tail of the profile key that lists the items bought.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

class GarageItem {
 public:
  virtual ~GarageItem() = default;
  virtual std::string type() const = 0;

  int price = 0;
  // Position in the bike's array of this kind; numbered at start-up and again by the garage.
  int index = 0;
  // Set by the garage while it lists the item; the catalogue never reads them.
  engine::GameObject* selected = nullptr;
  engine::GameObject* button = nullptr;

 protected:
  GarageItem() = default;
  GarageItem(const GarageItem&) = default;
  GarageItem& operator=(const GarageItem&) = default;
};

class ColorItem : public GarageItem {
 public:
  std::string type() const override { return "color"; }
  engine::Color mainColor = engine::Color::black();
  engine::Color specColor = engine::Color::white();
  float reflection = 1.0f;
};

class TireItem : public GarageItem {
 public:
  std::string type() const override { return "tire"; }
  engine::Color mainColor = engine::Color::black();
  engine::Color specColor = engine::Color::white();
  float reflection = 1.0f;
};

class DecalItem : public GarageItem {
 public:
  std::string type() const override { return "decal"; }
  // "0" is the plain bike; any other folder names "Skins/<folder>/skin" and ".../skinicon".
  std::string folder;
  engine::Color color = engine::Color::white();

  bool hasSkin() const { return !folder.empty() && folder != "0"; }
  std::string skinTexture() const { return "Skins/" + folder + "/skin"; }
  std::string skinIcon() const { return "Skins/" + folder + "/skinicon"; }
};

}  // namespace game
