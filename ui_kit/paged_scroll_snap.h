// Turns a horizontal scroll view of map buttons into pages that snap: a drag
// lets go onto the nearest page, a quick flick turns one page, the current
// page's button is enlarged and the page dots follow. Sits on the scroll view.
#pragma once

#include <vector>

#include "core/game_types.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
class ScrollRect;
struct PointerEventData;
}  // namespace engine

namespace game {

class MapButton;

class PagedScrollSnap : public engine::Component {
 public:
  float snapSpeed = 10;
  float inertiaCutoffMagnitude = 200;
  float activeElementScale = 1;
  float inactiveElementScale = 1;
  engine::GameObject* pagination = nullptr;  // its i-th child carries page i's toggle
  float totalWidth = 0;
  int pageCount = 1;
  std::vector<MapButton*> elements;
  std::vector<float> points;
  engine::ScrollRect* scroll = nullptr;
  bool LerpH = false, LerpV = false;
  float targetH = 0, targetV = 0;
  bool snapInH = true, snapInV = true;
  int currentElement = 0;
  bool dragInit = true;
  int dragStartNearest = 0;
  float screenRate = 0;

  // Page positions from the laid-out content; then the page of the profile's selected map.
  void setPositions();
  void GotoTarget(int target);
  void GotoLevel(MapType levelType);
  // Lowest index on a tie; 0 for an empty array.
  static int FindNearest(float f, const std::vector<float>& array);
  void CheckPages();
  void RescaleElements();

  void OnBeginDrag(const engine::PointerEventData& e);
  void OnDrag(const engine::PointerEventData& e);
  void OnEndDrag(const engine::PointerEventData& e);

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void easeScales(float t);
  bool hasPoint(int i) const { return i >= 0 && i < static_cast<int>(points.size()); }
  engine::SubscriptionSet drags_;
};

}  // namespace game
