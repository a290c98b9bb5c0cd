/*
 * Links the scene's mission points to the catalogue by their object names, then drives colours,
 * panel and scroll from the profile's current mission id. Opening the screen recolours the points
 * and selects the current mission; a selected point fills the panel and leaves a scroll target in
 * mapScrollPos, which update() approaches frame by frame. Starting a race hides the menu, passes
 * through the advert container and stores the selection before the game scene loads after a delay.
 */
#include "menus/mission_map_screen.h"

#include <string>

#include "core/game_root.h"
#include "core/game_utilities.h"
#include "core/menu_sound_manager.h"
#include "core/mission_catalog.h"
#include "core/player_profile.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menus/main_menu_controller.h"
#include "menus/menu_rules.h"
#include "menus/mode_screen_flow.h"
#include "race/opponent_finder.h"
#include "services/ads_show_container.h"
#include "ui_kit/tutorial_trainer.h"
#include "ui_kit/ui_lookup.h"
#include "ui_kit/ui_palette.h"

namespace game {

namespace {

void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}

void colour(engine::GameObject* point, const char* child, const engine::Color& c) {
  UiLookup::Image(point, child)->setColor(c);
}

// The mission id a point's name gives, when it is one of the catalogue's.
Mission* missionOf(const engine::GameObject* point) {
  auto* catalog = MissionCatalog::instance();
  if (!catalog || !point || point->tag() != "Race") return nullptr;
  try {
    // std::stoi stops at the first character that is no digit, so the characters used are compared
    // with the whole name: "12b" uses 2 of 3 and is refused. A name without digits, or a number
    // too large for int, throws and gives null too.
    size_t used = 0;
    int id = std::stoi(point->name(), &used);
    if (used != point->name().size()) return nullptr;
    return catalog->GetMissionById(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

float anchoredY(const engine::GameObject* point) {
  auto* rt = point ? point->getComponent<engine::RectTransform>() : nullptr;
  return rt ? rt->anchoredPosition().y : 0;
}

}  // namespace

void MissionMapScreen::display() {
  setOpen(true);
  refreshRacePoints();
  buttonGotoCurrentMission();
  // The target left by selecting the current mission is applied in one jump and then cleared, so
  // the map opens in place and update() has nothing left to glide to.
  if (mapScroll && mapScrollPos >= 0) mapScroll->setVerticalNormalizedPosition(mapScrollPos);
  mapScrollPos = -1;
}

void MissionMapScreen::hide() { setOpen(false); }

void MissionMapScreen::OnButtonBackClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  hide();
  ModeScreenFlow::backToHome();
}

engine::GameObject* MissionMapScreen::racePoint(int missionId) const {
  if (!racePoints) return nullptr;
  for (auto& child : racePoints->children())
    if (Mission* m = missionOf(child.get()); m && m->id == missionId) return child.get();
  return nullptr;
}

void MissionMapScreen::refreshRacePoints() {
  if (mapRing) {
    mapRing->gameObject()->setActive(true);
    mapRing->setAnchoredPosition({0, 1000});
  }
  if (mapImage) {
    auto* rt = mapImage->rectTransform();
    rt->setSizeDelta({rt->sizeDelta().x, mapBackgroundHeigth});
  }
  auto* p = PlayerProfile::instance();
  if (!racePoints || !p) return;
  const int current = p->currentMissionId();
  for (auto& child : racePoints->children()) {
    Mission* m = missionOf(child.get());
    if (!m) continue;
    engine::GameObject* point = child.get();
    // Ids are compared as a sequence: with current mission 5, points 6 and up are locked, 5 is
    // current and 1 to 4 are done. The line keeps its plain colour until the point's own mission
    // is done.
    if (m->id > current) {
      colour(point, "bg", UiPalette::racePointLocked);
      colour(point, "selected", UiPalette::racePointLocked);
      colour(point, "line", UiPalette::racePointLine);
    } else if (m->id == current) {
      colour(point, "bg", UiPalette::racePointCurrent);
      colour(point, "selected", UiPalette::racePointCurrent);
      colour(point, "line", UiPalette::racePointLine);
      if (mapRing) mapRing->setAnchoredPosition(point->getComponent<engine::RectTransform>()->anchoredPosition());
    } else {
      colour(point, "bg", UiPalette::racePointDone);
      colour(point, "selected", UiPalette::racePointDone);
      colour(point, "line", UiPalette::racePointDone);
    }
  }
  auto* catalog = MissionCatalog::instance();
  if (mapRing && (!catalog || !catalog->GetCurrentMission())) mapRing->gameObject()->setActive(false);
}

void MissionMapScreen::buttonGotoCurrentMission() {
  auto* p = PlayerProfile::instance();
  auto* catalog = MissionCatalog::instance();
  if (!p || !catalog) return;
  p->setShouldDisplayFirstRaceFromMap(false);
  // A current id past the last mission is brought back into range: 21 in a catalogue of 20 selects
  // point 20.
  const int id = MenuRules::missionPointId(p->currentMissionId(), catalog->GetNumMissions());
  engine::GameObject* point = racePoint(id);
  auto* toggle = point ? point->getComponent<engine::Toggle>() : nullptr;
  if (!toggle) {
    engine::log::warn("mission map: no point for mission {}", id);
    return;
  }
  // A toggle that is already on has no change to make, so the click is handled directly to refresh
  // the panel and the scroll target.
  if (toggle->isOn()) buttonRaceClicked(point);
  else toggle->setIsOn(true);
  if (p->shouldDisplayTrainerForMap()) {
    p->setShouldDisplayFirstRaceFromMap(true);
    auto* target = point->childCount() > 0 ? point->child(0)->getComponent<engine::Image>() : nullptr;
    invoke([target] { TutorialTrainer::display(TrainerTopic::ShowFirstRaceFromRaceSelect, target, 60, true, 0); },
           0.3f);
  }
}

void MissionMapScreen::buttonRaceClicked(engine::GameObject* raceObj) {
  auto* toggle = raceObj ? raceObj->getComponent<engine::Toggle>() : nullptr;
  // When the selection moves from one point to another, the point going off is ignored here and
  // just the one coming on fills the panel.
  if (!toggle || !toggle->isOn()) return;
  Mission* m = missionOf(raceObj);
  if (!m) {
    engine::log::warn("mission map: '{}' is no mission", raceObj->name());
    return;
  }
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (OpponentFinder::isSearching) OpponentFinder::CancelFindRandomOpponent();
  setCurrentRaceInfo(m->id);
  // Sets a target for update() rather than moving the map here. A point at 1500 on a map 3000 high
  // gives 0.5, the middle.
  mapScrollPos = MenuRules::missionScrollTarget(anchoredY(raceObj), mapImage ? mapImage->rectTransform()->size().y : 0);
}

void MissionMapScreen::setCurrentRaceInfo(int missionId) {
  auto* catalog = MissionCatalog::instance();
  auto* p = PlayerProfile::instance();
  Mission* m = catalog ? catalog->GetMissionById(missionId) : nullptr;
  if (!m || !p) return;
  setActive(missionInfoContainer, true);
  if (infoMissionTitle)
    infoMissionTitle->setText(GameUtilities::ucFirst(engine::Localization::get("mission")) + " " +
                              std::to_string(missionId));
  if (infoMissionDescription) infoMissionDescription->setText(m->title);
  if (infoMissionMap) infoMissionMap->setText(engine::Localization::get(MenuRules::mapTerm(m->mapType)));
  if (infoMissionPrize) infoMissionPrize->setText(std::to_string(m->prizeValue));
  // All three are hidden first so that nothing stays from the mission shown before. With current
  // mission 5, mission 7 shows the lock, 5 the race button, and 3 both race and done; the race
  // button there still starts mission 5, since OnButtonStartMission() reads the catalogue's
  // current mission.
  for (auto* go : {buttonRace, buttonLock, buttonDone}) setActive(go, false);
  const int current = p->currentMissionId();
  const bool allDone = catalog->GetCurrentMission() == nullptr;
  if (missionId > current) {
    setActive(buttonLock, true);
  } else {
    // With every mission done there is no race left to start.
    setActive(buttonRace, !allDone);
    setActive(buttonDone, missionId < current);
  }
}

void MissionMapScreen::update() {
  // Targets lie within 0 to 1, so a negative value can mark none; scrollBeginDrag() sets it to
  // hand the map to the player in mid-glide.
  if (mapScrollPos < 0 || !mapScroll) return;
  auto step = MenuRules::smoothScrollStep(mapScroll->verticalNormalizedPosition(), mapScrollPos,
                                          engine::Time::deltaTime());
  mapScroll->setVerticalNormalizedPosition(step.position);
  if (step.arrived) mapScrollPos = -1;
}

void MissionMapScreen::OnButtonStartMission() {
  auto* catalog = MissionCatalog::instance();
  Mission* mission = catalog ? catalog->GetCurrentMission() : nullptr;
  if (!mission) {
    engine::log::info("mission map: every mission is done; no race to start");
    return;
  }
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  ModeScreenFlow::leaveMenuForRace();
  // The callback keeps the id and looks the mission up again when it runs, so it holds no
  // catalogue pointer across the advert.
  const int id = mission->id;
  AdsShowContainer::show([this, id] {
    ModeScreenFlow::showLoading();
    auto* m = MissionCatalog::instance() ? MissionCatalog::instance()->GetMissionById(id) : nullptr;
    if (!m) return;
    const LaneType lane = MenuRules::missionLane(*m);
    // The last argument writes the lane to the profile as well, so the lane the mission's goal
    // calls for replaces the saved one.
    ModeScreenFlow::storeSelection(GameMode::Missions, m->mapType, ModeScreenFlow::randomWeather(), lane, true);
    invoke([this] { loadSceneDelayed(); }, ModeScreenFlow::kSceneLoadDelay);
  });
}

void MissionMapScreen::loadSceneDelayed() { engine::SceneManager::loadScene("game"); }

}  // namespace game
