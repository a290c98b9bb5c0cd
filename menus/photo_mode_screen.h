// Photo mode, opened from the garage: the garage's controls and the top bar make
// way for the bike, the player may type a caption, and the share button saves
// the whole screen as a PNG named after the local time (with the store badges,
// without the screen's own buttons) and hands it to the platform's share sheet.
#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class InputField;
struct DateTime;
}  // namespace engine

namespace game {

class PhotoModeScreen : public MenuPanel<PhotoModeScreen> {
 public:
  // `container` is the screen's root.
  std::vector<engine::GameObject*> hideObjects;  // the controls left out of the picture
  engine::GameObject* androidBadge = nullptr;    // the store badges, shown only in the picture
  engine::GameObject* iosBadge = nullptr;
  engine::InputField* text = nullptr;  // the caption
  bool isProcessingScreenshot = false;
  // Where the last photo was written.
  std::string lastPhotoPath;

  void buttonPictureClicked();
  void buttonPictureCloseClicked();
  void buttonPictureShareClicked();

  // "yyyy-MM-dd-HHmmss.png" of a local time.
  static std::string photoFileName(const engine::DateTime& local);

 private:
  engine::Routine shareRoutine();
};

}  // namespace game
