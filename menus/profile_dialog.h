// The profile: the rider's name, chosen once (a name is proposed, "Rider " and
// a number, that the player may change until one is stored), and the country,
// chosen at any time from the list with its flags. The main menu opens it at
// first launch, when no name is stored. OK stores both; closing stores them
// too while no name is stored, so no one rides nameless.
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class CountrySelectBox;

class ProfileDialog : public MenuPanel<ProfileDialog> {
 public:
  engine::InputField* nameInput = nullptr;
  engine::GameObject* inputObject = nullptr;  // the name entry, shown while no name is stored
  engine::Text* nameLabel = nullptr;          // the stored name, shown once there is one
  CountrySelectBox* countrySelectBox = nullptr;
  std::string enteredName;
  std::string selectedCountry;

  static void display();
  void hide();
  void buttonOkClicked();
  void buttonCancelClicked();
  // Closing without OK (the close button, the back key): as Cancel, without its sound.
  void close();
  void countryChanged(const std::string& newValue) { selectedCountry = newValue; }
  void nameChanged(const std::string& newValue) { enteredName = newValue; }
  // Stores the name and the country and puts them on the player's roster card.
  void applyChanges();
  void updateValues();

  // "Rider " and a whole number from 1000 to 99999.
  static std::string proposedName();

  void start() override;
  void update() override;

 private:
  // The stored country, else the one the settings server saw; empty when the table has no such country.
  static std::string storedCountry();
  engine::Routine displayAtEndOfFrame();
};

}  // namespace game
