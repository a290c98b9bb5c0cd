/*
 * Keeps the custom race screen's controls and its settings in step and starts the race they
 * describe. Settings are read once from the profile; after that, control handlers edit them and
 * recalculate the prize. A mode change goes through raceModeChanged, which resets the rows,
 * applies the rules and then shows what the mode allows. Both closing and starting write the
 * settings to the profile and the race catalogue, and starting then loads the game scene once the
 * ad step calls back.
 */
#include "menus/custom_race_screen.h"

#include <algorithm>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/menu_rules.h"
#include "menus/mode_screen_flow.h"
#include "services/ads_show_container.h"
#include "ui_kit/numerator.h"
#include "ui_kit/shared_screens.h"

namespace game {

using engine::Localization;

namespace {

// May be null, so callers check it before use.
PlayerProfile* profile() { return PlayerProfile::instance(); }

void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}
void setText(engine::Text* t, const std::string& s) {
  if (t) t->setText(s);
}
// Leaving out the last argument unlocks the slider as well as setting its value.
void setSlider(engine::Slider* s, float value, bool interactable = true) {
  if (!s) return;
  s->setValue(value, false);
  s->setInteractable(interactable);
}
void setToggle(engine::Toggle* t, bool on) {
  if (t) t->setIsOn(on, false);
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Falls back to kilometres when there is no profile.
bool kmh() { return !profile() || profile()->speedUnitKMH(); }

}  // namespace

std::string CustomRaceScreen::timeToString(float time) { return MenuRules::minutesSeconds(time); }

// Loads first if start has not yet done so, because the prize and the weather limits read the
// loaded state. The prize is recalculated on each opening, as it depends on the current time of
// day, which can differ from last time.
void CustomRaceScreen::display() {
  CustomRaceScreen* screen = instance();
  if (!screen) return;
  if (!screen->loaded_) screen->load();
  screen->setOpen(true);
  screen->calculatePrize();
  screen->showLimitsOf(GameRoot::currentLevelType);
}

void CustomRaceScreen::hide() { setOpen(false); }

void CustomRaceScreen::start() {
  if (!loaded_) load();
}

void CustomRaceScreen::onEnable() {
  // The handler holds this, so onDisable must drop the subscription; enabling the screen again
  // makes a new one.
  subscriptions_ += Localization::languageChanged.subscribe([this](const std::string&) { OnLocalize(); });
}

void CustomRaceScreen::onDisable() { subscriptions_.clear(); }

void CustomRaceScreen::load() {
  PlayerProfile* p = profile();
  if (!p) return;
  // Set only once a profile is found, so an attempt without one is repeated at the next display.
  loaded_ = true;
  settings = CustomRaceRules::load(*p);
  setSlider(trafficRateSlider, settings.trafficRate);
  setSlider(trafficSpeedSlider, settings.trafficSpeed);
  setSlider(trafficMobilitySlider, settings.trafficMobility);
  setSlider(raceDifficultySlider, settings.raceDifficulty);
  setSlider(raceDistanceSlider, settings.raceDistance);
  // The limit is set before the value so that a stored time of up to 600 seconds fits under it.
  if (raceTimeSlider) raceTimeSlider->maxValue = CustomRaceRules::maxRaceTime;
  setSlider(raceTimeSlider, settings.raceTime);
  setText(raceDistanceLabel, CustomRaceRules::distanceLabel(settings.raceDistance, kmh()));
  setText(raceTimeLabel, timeToString(settings.raceTime));
  if (policeRateNumerator) {
    // The profile keeps a fraction and the control a whole scale: 0.3 is shown as 3. The value is
    // also remembered so that policeRateChanged can ignore a report of the same number.
    policeRateNumerator->value = settings.policeRate * maxPolice;
    policeControl_ = policeRateNumerator->value;
    policeRateNumerator->RefreshLabel();
  }
  if (racerCountNumerator) {
    // A timed race keeps no rivals; the control keeps a count for the next race.
    racerCountNumerator->value =
        std::clamp(settings.racerCount, racerCountNumerator->minValue, racerCountNumerator->maxValue);
    racerControl_ = racerCountNumerator->value;
    racerCountNumerator->RefreshLabel();
  }
  setToggle(oneWayRow, settings.laneType == LaneType::Oneway);
  setToggle(twoWayRow, settings.laneType == LaneType::Twoway);
  const bool rain = settings.weatherMode == "rain", snow = settings.weatherMode == "snow";
  setToggle(weatherRain, rain);
  setToggle(weatherSnow, snow);
  setToggle(weatherOpen, !rain && !snow);
  // Toggles in the mode list are matched by object name, so a child must carry the lower-case key,
  // such as "nocrash", to be selected.
  const std::string key = CustomRaceRules::modeKey(settings);
  if (modeList)
    for (const auto& child : modeList->children())
      if (auto* t = child->getComponent<engine::Toggle>(); t && child->name() == key) t->setIsOn(true, false);
  // Runs last, because the mode may lock or overwrite the sliders filled above, and it needs the
  // rival control's value already in place.
  raceModeChanged(settings.isRacing ? enumName(settings.raceMode) : "free");
}

void CustomRaceScreen::showLimitsOf(MapType map) {
  const auto limits = CustomRaceRules::limitsOf(map);
  // If the map bars the weather now selected, the choice moves to open before the barred toggles
  // are locked. On Desert both rain and snow are locked; on City only snow is.
  if ((!limits.snow && weatherSnow && weatherSnow->isOn()) || (!limits.rain && weatherRain && weatherRain->isOn()))
    if (weatherOpen) weatherOpen->setIsOn(true);
  if (weatherSnow) weatherSnow->setInteractable(limits.snow);
  if (weatherRain) weatherRain->setInteractable(limits.rain);
}

// Returns the column to its free ride layout, undoing the locks and the shorter time limit of the
// previous mode. The two-way toggle is left to forceOneWay.
void CustomRaceScreen::resetOptions() {
  for (engine::Slider* s : {trafficRateSlider, trafficSpeedSlider, trafficMobilitySlider, raceDifficultySlider})
    if (s) s->setInteractable(true);
  for (engine::GameObject* row : {raceDifficultyRow, raceRacerCountRow, raceDistanceRow, raceTimeRow})
    setActive(row, false);
  setActive(laneSettings, true);
  setActive(racingSettings, false);
  setText(rightTitle, Localization::get("lanesettings"));
  if (raceTimeSlider) raceTimeSlider->maxValue = CustomRaceRules::maxRaceTime;
}

// Changes only the toggles; the rules have already put one-way in the settings when police
// requires it. Lifting the force makes two-way selectable again but does not select it.
void CustomRaceScreen::forceOneWay(bool force) {
  if (force) {
    setToggle(oneWayRow, true);
    setToggle(twoWayRow, false);
  }
  if (twoWayRow) twoWayRow->setInteractable(!force);
}

// Accepts either the enum's spelling or the lower-case key. The reset comes before the new mode's
// rows are opened, otherwise rows and locks from the old mode would remain.
void CustomRaceScreen::raceModeChanged(const std::string& newValue) {
  setActive(modeList, false);
  resetOptions();
  auto rows = CustomRaceRules::chooseMode(settings, newValue,
                                          racerCountNumerator ? racerCountNumerator->value : settings.racerCount);
  if (!rows) return;
  if (!rows->racing) {
    forceOneWay(!CustomRaceRules::twoWayOpen(settings));
  } else {
    setActive(laneSettings, false);
    setActive(racingSettings, true);
    setText(rightTitle, Localization::get("racesettings"));
    setActive(raceDifficultyRow, rows->difficulty);
    setActive(raceRacerCountRow, rows->racerCount);
    setActive(raceDistanceRow, rows->distance);
    setActive(raceTimeRow, rows->time);
    if (rows->trafficLocked)
      for (engine::Slider* s : {trafficRateSlider, trafficSpeedSlider, trafficMobilitySlider}) setSlider(s, 0, false);
    // Fixed at the middle against the clock; otherwise the difficulty the race has.
    if (rows->difficultyLocked) setSlider(raceDifficultySlider, 0.5f, false);
    else setSlider(raceDifficultySlider, settings.raceDifficulty);
    if (raceTimeSlider) {
      // The limit goes in before the value. Elimination lowers it to 60, and chooseMode has
      // already cut the time to match.
      raceTimeSlider->maxValue = rows->timeMax;
      raceTimeSlider->setValue(settings.raceTime, false);
    }
    setText(raceTimeLabel, timeToString(settings.raceTime));
  }
  // The text keys are lower case: "NoCrash" looks up "race_opt_nocrash" and
  // "race_comment_nocrash".
  const std::string key = lower(newValue);
  setText(modeLabel, Localization::get("race_opt_" + key));
  setText(modeComment, Localization::get("race_comment_" + key));
  // modeNames and modeIcons run in parallel, so their order must match. A key that is not listed
  // leaves the icon as it was.
  const auto* at = std::find(modeNames.begin(), modeNames.end(), key);
  if (at != modeNames.end() && modeIcon) {
    modeIcon->setSprite(modeIcons[static_cast<size_t>(at - modeNames.begin())]);
    modeIcon->setNativeSize();
  }
  calculatePrize();
}

void CustomRaceScreen::laneModeChanged(bool state) {
  settings.laneType = state ? LaneType::Oneway : LaneType::Twoway;
  calculatePrize();
}

void CustomRaceScreen::weatherChanged(const std::string& newValue) {
  settings.weatherMode = newValue;
  calculatePrize();
}

void CustomRaceScreen::trafficRateChanged(float newValue) {
  settings.trafficRate = newValue;
  // Without traffic, speed and mobility have no meaning, so both drop to 0 and lock. Raising the
  // rate again unlocks them, but they start from 0 and not from their former values.
  if (newValue <= 0) settings.trafficSpeed = settings.trafficMobility = 0;
  for (engine::Slider* s : {trafficSpeedSlider, trafficMobilitySlider}) {
    if (!s) continue;
    if (newValue <= 0) s->setValue(0, false);
    s->setInteractable(newValue > 0);
  }
  calculatePrize();
}

void CustomRaceScreen::trafficSpeedChanged(float newValue) {
  settings.trafficSpeed = newValue;
  calculatePrize();
}

void CustomRaceScreen::trafficMobilityChanged(float newValue) {
  settings.trafficMobility = newValue;
  calculatePrize();
}

void CustomRaceScreen::raceDifficultyChanged(float newValue) {
  settings.raceDifficulty = newValue;
  calculatePrize();
}

void CustomRaceScreen::racerCountChanged(float newValue) {
  // A timed race sets the rival count to 0 while the control keeps its number. Without this check,
  // a repeated report of that number would put rivals back into the settings.
  if (newValue == racerControl_) return;
  racerControl_ = newValue;
  settings.racerCount = newValue;
  calculatePrize();
}

void CustomRaceScreen::policeRateChanged(float newValue) {
  if (newValue == policeControl_) return;
  policeControl_ = newValue;
  // The rules may switch the lane to one-way here, so the toggles are updated afterwards from the
  // new settings. In a race the lane rows are hidden and need no update.
  CustomRaceRules::setPoliceRate(settings, newValue);
  if (!settings.isRacing) forceOneWay(!CustomRaceRules::twoWayOpen(settings));
  calculatePrize();
}

void CustomRaceScreen::raceDistanceChanged(float newValue) {
  settings.raceDistance = newValue;
  setText(raceDistanceLabel, CustomRaceRules::distanceLabel(newValue, kmh()));
  calculatePrize();
}

void CustomRaceScreen::raceTimeChanged(float newValue) {
  settings.raceTime = newValue;
  setText(raceTimeLabel, timeToString(newValue));
  calculatePrize();
}

void CustomRaceScreen::openModeSelect() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (modeList) modeList->setActive(!modeList->activeSelf());
}

// Every change of a setting ends here. The coin figure is kept as well as shown, because
// saveValues puts it into the race definition.
void CustomRaceScreen::calculatePrize() {
  const auto prize = CustomRaceRules::prize(settings, GameRoot::currentWeatherType);
  prizeCoin = prize.prizeCoin;
  setText(prizeText, prize.text);
  setText(prizeTitle, Localization::get(prize.titleTerm));
}

// Stores the settings even when there is no catalogue to receive the race. The definition uses the
// last calculated prize and the weather of the profile's selected level, so the prize must be up
// to date before this runs.
void CustomRaceScreen::saveValues() {
  GameRoot::currentGameType = GameMode::Customizable;
  PlayerProfile* p = profile();
  if (!p) return;
  p->setSelectedGameType(GameMode::Customizable);
  CustomRaceRules::store(*p, settings);
  RaceCatalog* catalog = RaceCatalog::instance();
  if (!catalog) return;
  catalog->currentRacingType = RacingType::Customized;
  catalog->customizedRace = CustomRaceRules::raceDefinition(
      settings, prizeCoin, p->getSelectedWeatherForLevel(p->selectedLevel()), p->speedUnitKMH(), catalog->racers);
}

void CustomRaceScreen::buttonStartClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  // Saved before the screen hides and the ad step begins, so the choices are already stored
  // whatever follows.
  saveValues();
  hide();
  ModeScreenFlow::leaveMenuForRace();
  // The scene change waits in this callback. It holds this and reads the settings, so the screen
  // object must still exist when it runs, though it is hidden by then.
  AdsShowContainer::show([this] {
    LoadingScreenLink::open(settings.isRacing, false);
    MenuSoundManager::stopMenuMusic();
    if (PlayerProfile* p = profile()) {
      p->setCustomizableModeTried(true);
      p->setShouldDisplayTrainerForCustomizableMode(false);
      p->setSelectedGameType(GameMode::Customizable);
    }
    GameRoot::currentGameType = GameMode::Customizable;
    // A map that can carry the chosen weather, and the lanes chosen here.
    const auto maps = CustomRaceRules::mapsFor(settings.weatherMode);
    // Snow leaves Winter as the single candidate; otherwise one of the allowed maps is drawn at
    // random, with the upper bound exclusive. Village is the fallback for an empty list, which
    // would have nothing to index.
    GameRoot::currentLevelType = maps.empty() ? MapType::Village
                                              : maps[static_cast<size_t>(engine::Random::range(0, static_cast<int>(maps.size())))];
    GameRoot::currentLaneType = settings.laneType;
    // Comes after the map, lane and game type are set, so that they are in place when the game
    // scene loads.
    engine::SceneManager::loadScene("game");
  });
}

void CustomRaceScreen::buttonCloseClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  // Closing keeps the changes: there is no way here to leave and discard them.
  saveValues();
  hide();
}

void CustomRaceScreen::OnLocalize() {
  // Choosing the current mode again rewrites its title, name and comment in the new language. It
  // also closes the mode list if it was open.
  raceModeChanged(CustomRaceRules::modeKey(settings));
  calculatePrize();
}

}  // namespace game
