// The settings: sound and music, steering sensitivity, speed unit, traffic
// side, steering, throttle, camera, graphics quality and language, the reset
// of all progress and the restore of purchases. The menu's settings button and,
// in a race, the pause panel's open it; every change is stored through the
// profile as it is made (whose events the race and the sound follow), so
// closing saves nothing. In a race the reset is hidden.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "engine/core/routine.h"
#include "menus/menu_panel.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class LocalizedSelectBox;
class ToggleSwitch;

class SettingsScreen : public MenuPanel<SettingsScreen> {
 public:
  engine::GameObject* resetButton = nullptr;
  ToggleSwitch* sfxToggle = nullptr;
  ToggleSwitch* musicToggle = nullptr;
  engine::Toggle* speedUnitKMHToggle = nullptr;
  engine::Toggle* speedUnitMPHToggle = nullptr;
  engine::Toggle* trafficDirRightToggle = nullptr;
  engine::Toggle* trafficDirLeftToggle = nullptr;
  LocalizedSelectBox* controlList = nullptr;
  LocalizedSelectBox* accelerationList = nullptr;
  LocalizedSelectBox* cameraList = nullptr;
  LocalizedSelectBox* qualityList = nullptr;
  LocalizedSelectBox* languageList = nullptr;
  engine::Slider* sensitivitySlider = nullptr;

  std::map<std::string, ControlMode> stringToControlModes;
  std::map<ControlMode, std::string> controlModesToString;
  std::map<std::string, AccelerationMode> stringToAccelerationModes;
  std::map<AccelerationMode, std::string> accelerationModesToString;
  std::map<std::string, CameraMode> stringToCameraModes;
  std::map<CameraMode, std::string> cameraModesToString;
  std::map<std::string, int> stringToQuality;
  std::map<int, std::string> qualityToString;
  // The language list's values are the codes of the tables; each is shown by
  // the language's own name ("nativelanguages" in it), or by its code when it has none.
  std::map<std::string, std::string> stringToLanguageCodes;
  std::vector<std::string> nativeLanguages;  // in the order of the sorted codes

  static void display();
  void hide();
  void buttonCloseClicked();
  void updateButtons();

  void sfxChanged(bool isChecked);
  void musicChanged(bool isChecked);
  void sensitivityChanged(float newSensitivity);
  void speedUnitChanged(bool newUnit);
  void trafficDirChanged(bool newDir);
  void controlChanged(const std::string& newControl);
  void accelerationChanged(const std::string& newAcceleration);
  void cameraChanged(const std::string& newCamera);
  void qualityChanged(const std::string& newQuality);
  void languageChanged(const std::string& newLanguageKey);

  void buttonResetGameClicked();
  void RestorePurchase();
  void OnCostMoneySuccess(const std::string& productId);

  // The shader level of detail a quality level takes: 200, 250, then 500.
  static int shaderLodFor(int quality);

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void buildMaps();
  void buildLanguages();
  // The stored values on the controls; the language list too when asked.
  void showStoredValues(bool language);
  engine::Routine displayAtEndOfFrame();
};

}  // namespace game
