// The career's mission ladder: a tall scrolling map on which every mission of
// the catalogue is a point, coloured done, current or locked, with a ring on
// the current one. Tapping a point shows its mission in the information panel
// and glides the map to it; the race button starts the player's current mission.
#pragma once

#include "menus/menu_panel.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class MissionMapScreen : public MenuPanel<MissionMapScreen> {
 public:
  engine::GameObject* racePoints = nullptr;  // the points: children tagged "Race", named by mission id
  engine::RectTransform* mapRing = nullptr;
  engine::ScrollRect* mapScroll = nullptr;
  engine::Image* mapImage = nullptr;
  float mapBackgroundHeigth = 3000;
  float mapScrollPos = -1;  // target of the smooth scroll (0 bottom, 1 top); -1: none
  engine::GameObject* missionInfoContainer = nullptr;
  engine::Text *infoMissionTitle = nullptr, *infoMissionDescription = nullptr, *infoMissionMap = nullptr,
               *infoMissionPrize = nullptr;
  engine::GameObject *buttonRace = nullptr, *buttonLock = nullptr, *buttonDone = nullptr;

  void display();
  void hide();
  void OnButtonBackClicked();
  void buttonRaceClicked(engine::GameObject* raceObj);
  void buttonGotoCurrentMission();
  void scrollBeginDrag() { mapScrollPos = -1; }
  void OnButtonStartMission();
  void loadSceneDelayed();

  void refreshRacePoints();
  void setCurrentRaceInfo(int missionId);
  // The point of a mission id under racePoints, or null.
  engine::GameObject* racePoint(int missionId) const;

  void update() override;
};

}  // namespace game
