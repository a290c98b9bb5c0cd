// The profile dialog as far as the menu needs it at first launch: it proposes a
// name ("Rider " and a number) that the player may change until one is stored,
// stores it on OK or on closing, and then starts the story guide. The country
// list comes with the dialog itself.
#pragma once

#include <string>

#include "menus/menu_panel.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class ProfileDialog : public MenuPanel<ProfileDialog> {
 public:
  engine::InputField* nameInput = nullptr;
  engine::GameObject* inputObject = nullptr;  // the name entry, shown while no name is stored
  engine::Text* nameLabel = nullptr;          // the stored name, shown once there is one
  std::string enteredName;
  std::string selectedCountry;

  static void display();
  void hide();
  void buttonOkClicked();
  void buttonCancelClicked();
  // Closing without OK (the close button, the back key): a player without a
  // name keeps the proposed one, so no one rides nameless.
  void close();
  void nameChanged(const std::string& newValue) { enteredName = newValue; }
  void applyChanges();
  void updateValues();

  // "Rider " and a whole number from 1000 to 99999.
  static std::string proposedName();

  void update() override;
};

}  // namespace game
