// The online win track as the map screen embeds it beside a room: the labels
// when it starts, a season check when it is enabled and the countdown every
// frame. The map screen redraws it (SetMultiplayerInformation) whenever it
// shows a room.
#pragma once

#include "engine/core/component.h"
#include "menus/online_win_track.h"

namespace game {

class OnlineWinRewardsPanel : public engine::Component {
 public:
  OnlineWinTrack track;

  void SetMultiplayerInformation() { track.SetMultiplayerInformation(); }
  void CollectReward(int reward) { track.CollectReward(reward); }
  void calculateReset() { track.calculateReset(); }
  void updateResetTimeLeft() { track.updateResetTimeLeft(); }

  void start() override { track.showPointLabels(); }
  void onEnable() override { track.calculateReset(); }
  void update() override { track.updateResetTimeLeft(); }
};

}  // namespace game
