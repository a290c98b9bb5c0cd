#include "menus/garage_screen.h"

#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/ui/text.h"

namespace game {

namespace {

bool giveFirstBike(bool unlessOwned) {
  auto* p = PlayerProfile::instance();
  auto* root = GameRoot::instance();
  if (!p || !root || root->cars.empty()) return false;
  const std::string& first = root->cars.front().model;
  if (unlessOwned ? p->isCarPurchased(first) : !p->lastSelectedCarModel().empty()) return false;
  p->setCarPurchased(first, true);
  p->setLastSelectedCarModel(first);
  return true;
}

// "ktm_duke_890" -> "KTM DUKE 890"
std::string shownName(std::string model) {
  for (char& c : model) c = c == '_' ? ' ' : (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  return model;
}

}  // namespace

bool GarageScreen::giveFirstBikeIfNotOwned() { return giveFirstBike(true); }

bool GarageScreen::giveFirstBikeToRiderWithout() { return giveFirstBike(false); }

void GarageScreen::display() {
  giveFirstBikeToRiderWithout();
  auto* garage = instance();
  if (!garage) return;
  auto* p = PlayerProfile::instance();
  garage->displayCarModel(p ? p->lastSelectedCarModel() : "");
  garage->setOpen(true);
}

void GarageScreen::hide() { setOpen(false); }

void GarageScreen::displayCarModel(const std::string& model) {
  shownModel = model;
  if (bikeLabel) bikeLabel->setText(shownName(model));
}

// Nothing is chosen here yet: leaving shows the selected bike again.
void GarageScreen::buttonCancelClicked() {
  auto* p = PlayerProfile::instance();
  displayCarModel(p ? p->lastSelectedCarModel() : "");
}

}  // namespace game
