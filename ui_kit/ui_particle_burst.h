// A burst of small pictures rising from an interface object and fading out,
// such as the coins that fly from the top bar's balance when it grows. The
// pieces are the object's own children, placed by the scene.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
}

namespace game {

class UiParticleBurst : public engine::Component {
 public:
  float duration = 0.7f;  // seconds of game time
  float rise = 22;        // canvas units the pieces climb as they spread
  int plays = 0;          // bursts started

  void play();
  bool isPlaying() const { return elapsed_ >= 0; }

  void start() override;
  void update() override;

 private:
  struct Piece {
    engine::Image* image = nullptr;
    engine::Vector2 start;
    float drift = 0;
    float delay = 0;  // share of the burst before the piece sets off
  };
  void collect();
  void place(float t);
  std::vector<Piece> pieces_;
  float elapsed_ = -1;
  bool collected_ = false;
};

}  // namespace game
