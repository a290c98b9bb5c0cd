// Plays one clip at a time on its object by state name, with a speed and a
// start time, stepped by update() in game time (or real time for clips that
// ask for it). Clip events fire once each as play passes their time, also when
// one frame steps over several of them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class Animation : public Component {
 public:
  // Registers a clip under a state name (its own name when empty).
  void addClip(std::shared_ptr<AnimationClip> clip, const std::string& name = {});
  std::shared_ptr<AnimationClip> clip(const std::string& name) const;
  // Starts a state at startTime seconds into its clip; false (logged) when there is no such state.
  bool play(const std::string& name, float startTime = 0.0f, float speed = 1.0f);
  void stop();
  bool isPlaying() const { return playing_; }
  bool isPlaying(const std::string& name) const { return playing_ && current_ == name; }
  const std::string& currentState() const { return current_; }
  // Seconds into the current clip, unwrapped (a looping clip keeps counting).
  float time() const { return time_; }
  float normalizedTime() const;
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // Moves the current clip forward by seconds of its own time (update() calls it).
  void advance(float seconds);

  std::string defaultState;  // played on start when playAutomatically
  bool playAutomatically = true;

  Event<const std::string&> onEvent;     // a clip event's name
  Event<const std::string&> onFinished;  // the state name, when a Once clip ends

  void start() override;
  void update() override;

 private:
  void fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  std::map<std::string, std::shared_ptr<AnimationClip>> clips_;
  std::string current_;
  std::shared_ptr<AnimationClip> clip_;
  float time_ = 0, speed_ = 1;
  bool playing_ = false;
  bool fresh_ = false;     // nothing advanced since play: events at the start time still due
  uint64_t playCount_ = 0; // tells a handler's play() or stop() from the state it interrupted
};

}  // namespace engine
