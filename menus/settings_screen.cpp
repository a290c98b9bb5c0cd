#include "menus/settings_screen.h"

#include <algorithm>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/quality_settings.h"
#include "engine/i18n/localization.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "menus/main_menu_controller.h"
#include "menus/restored_purchase.h"
#include "services/games_service_manager.h"
#include "services/purchase_manage.h"
#include "ui_kit/localized_select_box.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/shared_screens.h"
#include "ui_kit/toggle_switch.h"

namespace game {

namespace {

// The store's restore: each product it restores goes to `restored`.
void askStoreToRestore(std::function<void(const std::string&)> restored) {
  auto* purchases = PurchaseManage::instance();
  if (!purchases) {
    engine::log::warn("Restore purchases: no purchase manager in this scene");
    return;
  }
  purchases->IsRestore = true;
  purchases->RestorePurchases(std::move(restored));
}

template <typename K, typename V>
std::map<V, K> reversed(const std::map<K, V>& forward) {
  std::map<V, K> out;
  for (const auto& [k, v] : forward) out.emplace(v, k);
  return out;
}

template <typename K, typename V>
const V* lookUp(const std::map<K, V>& map, const K& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

void select(LocalizedSelectBox* list, const std::string* value) {
  if (list && value) list->setValue(*value);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void SettingsScreen::awake() {
  MenuPanel::awake();
  buildMaps();
  buildLanguages();
  showStoredValues(true);
  SettingsScreenLink::display = [] { display(); };
  SettingsScreenLink::hide = [this] { hide(); };
  SettingsScreenLink::isOpen = [] { return isOpen(); };
}

void SettingsScreen::onDestroy() {
  MenuPanel::onDestroy();
  SettingsScreenLink::display = nullptr;
  SettingsScreenLink::hide = nullptr;
  SettingsScreenLink::isOpen = nullptr;
}

void SettingsScreen::start() { updateButtons(); }

void SettingsScreen::buildMaps() {
  stringToControlModes = {{"gyro", ControlMode::GYRO},
                          {"wheel", ControlMode::STEERING_WHEEL},
                          {"buttons", ControlMode::BUTTONS},
                          {"joystick", ControlMode::JOYSTICK}};
  stringToAccelerationModes = {{"manuel", AccelerationMode::MANUEL}, {"auto", AccelerationMode::AUTO}};
  stringToCameraModes = {
      {"top", CameraMode::TOP}, {"back", CameraMode::BACK}, {"helmet", CameraMode::FRONT}, {"hood", CameraMode::HOOD}};
  stringToQuality = {{"low", 0}, {"medium", 1}, {"high", 2}, {"ultra", 3}};
  controlModesToString = reversed(stringToControlModes);
  accelerationModesToString = reversed(stringToAccelerationModes);
  cameraModesToString = reversed(stringToCameraModes);
  qualityToString = reversed(stringToQuality);
}

// Each language's own name is read from its table, without switching to it.
void SettingsScreen::buildLanguages() {
  std::vector<std::string> codes = engine::Localization::languages();
  std::sort(codes.begin(), codes.end());
  stringToLanguageCodes.clear();
  nativeLanguages.clear();
  std::map<std::string, std::string> names;
  for (const std::string& code : codes) {
    stringToLanguageCodes[code] = code;
    std::string name = engine::Localization::get("nativelanguages", code);
    if (name.empty()) name = code;
    nativeLanguages.push_back(name);
    names[code] = name;
  }
  if (languageList) {
    languageList->options = codes;
    languageList->optionTexts = names;
  }
}

void SettingsScreen::showStoredValues(bool language) {
  auto* p = PlayerProfile::instance();
  if (!p) return;
  if (sfxToggle) sfxToggle->setIsChecked(p->sfxVolume() > 0);
  if (musicToggle) musicToggle->setIsChecked(p->musicVolume() > 0);
  if (sensitivitySlider) sensitivitySlider->setValue(p->sensitivity());
  select(controlList, lookUp(controlModesToString, p->controlMode()));
  select(accelerationList, lookUp(accelerationModesToString, p->accelerationMode()));
  select(cameraList, lookUp(cameraModesToString, p->cameraMode()));
  select(qualityList, lookUp(qualityToString, p->qualityLevel()));
  if (language) {
    const std::string current = engine::Localization::language();
    engine::log::info(" Dil {}", current);
    select(languageList, lookUp(stringToLanguageCodes, current));
  }
  const bool kmh = p->speedUnitKMH(), right = p->trafficDirRight();
  if (speedUnitKMHToggle) speedUnitKMHToggle->setIsOn(kmh);
  if (speedUnitMPHToggle) speedUnitMPHToggle->setIsOn(!kmh);
  if (trafficDirRightToggle) trafficDirRightToggle->setIsOn(right);
  if (trafficDirLeftToggle) trafficDirLeftToggle->setIsOn(!right);
}

// ---------------------------------------------------------------- showing

void SettingsScreen::display() {
  if (auto* screen = instance()) screen->startRoutine(screen->displayAtEndOfFrame());
}

engine::Routine SettingsScreen::displayAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  updateButtons();
  setOpen(true);
  showStoredValues(false);
}

void SettingsScreen::updateButtons() {
  if (resetButton) resetButton->setActive(MainMenuController::menuState != MenuState::INGAME);
}

void SettingsScreen::hide() {
  setOpen(false);
  for (auto* list : {controlList, accelerationList, cameraList, qualityList, languageList})
    if (list) list->close();
}

void SettingsScreen::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  hide();
}

// ---------------------------------------------------------------- options

void SettingsScreen::sfxChanged(bool isChecked) {
  if (auto* p = PlayerProfile::instance()) p->setSfxVolume(isChecked ? 1.0f : 0.0f);
}

void SettingsScreen::musicChanged(bool isChecked) {
  if (auto* p = PlayerProfile::instance()) p->setMusicVolume(isChecked ? 1.0f : 0.0f);
}

void SettingsScreen::sensitivityChanged(float newSensitivity) {
  if (auto* p = PlayerProfile::instance()) p->setSensitivity(newSensitivity);
}

void SettingsScreen::speedUnitChanged(bool newUnit) {
  if (auto* p = PlayerProfile::instance()) p->setSpeedUnitKMH(newUnit);
}

void SettingsScreen::trafficDirChanged(bool newDir) {
  if (auto* p = PlayerProfile::instance()) p->setTrafficDirRight(newDir);
}

void SettingsScreen::controlChanged(const std::string& newControl) {
  auto* p = PlayerProfile::instance();
  if (const ControlMode* mode = lookUp(stringToControlModes, newControl); p && mode) p->setControlMode(*mode);
}

void SettingsScreen::accelerationChanged(const std::string& newAcceleration) {
  auto* p = PlayerProfile::instance();
  if (const auto* mode = lookUp(stringToAccelerationModes, newAcceleration); p && mode) p->setAccelerationMode(*mode);
}

void SettingsScreen::cameraChanged(const std::string& newCamera) {
  auto* p = PlayerProfile::instance();
  if (const CameraMode* mode = lookUp(stringToCameraModes, newCamera); p && mode) p->setCameraMode(*mode);
}

int SettingsScreen::shaderLodFor(int quality) { return quality <= 0 ? 200 : quality == 1 ? 250 : 500; }

void SettingsScreen::qualityChanged(const std::string& newQuality) {
  auto* p = PlayerProfile::instance();
  const int* q = lookUp(stringToQuality, newQuality);
  if (!p || !q || *q == p->qualityLevel()) return;
  p->setQualityLevel(*q);
  engine::QualitySettings::setQualityLevel(*q);
  engine::QualitySettings::setGlobalMaximumLOD(shaderLodFor(*q));
}

void SettingsScreen::languageChanged(const std::string& newLanguageKey) {
  const std::string* code = lookUp(stringToLanguageCodes, newLanguageKey);
  if (!code) return;
  engine::Localization::setLanguage(*code);
  if (auto* missions = MissionCatalog::instance()) missions->RetranslateMissions();
}

// ---------------------------------------------------------------- reset and restore

void SettingsScreen::buttonResetGameClicked() {
  MenuSoundManager::stopMenuMusic();
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  MessagePopup::display(engine::Localization::get("warning"), engine::Localization::get("everythingwillbedeleted"));
  MessagePopup::addButton(engine::Localization::get("cancel"), nullptr, MessageButtonColor::GRAY);
  MessagePopup::addButton(engine::Localization::get("reset"), [] {
    engine::log::info("Every saved value is reset");
    if (auto* p = PlayerProfile::instance()) p->clearAll();
    if (auto* games = GamesServiceManager::Instance(); games && games->Authenticated()) games->DeleteAll();
    engine::SceneManager::loadScene("scenario");
  }, MessageButtonColor::YELLOW);
}

void SettingsScreen::RestorePurchase() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  askStoreToRestore([life = lifetime(), this](const std::string& productId) {
    if (!life.expired()) OnCostMoneySuccess(productId);
  });
}

void SettingsScreen::OnCostMoneySuccess(const std::string& productId) {
  auto* p = PlayerProfile::instance();
  auto* root = GameRoot::instance();
  if (p && root) RestoredPurchase::grant(productId, *p, root->syncedData);
  if (auto* games = GamesServiceManager::Instance()) games->SaveToCloud();
}

}  // namespace game
