// A frame recorder for making clips of the game: while on it writes every
// frame (or a single one) as a numbered PNG; R turns it on and off. The
// running number is stored so a later session does not overwrite the files.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class ScreenshotRecorder : public engine::Component {
 public:
  static constexpr int kCaptureFramerate = 60;

  bool startOnPlay = true;
  bool captureOneShot = true;
  std::string savePath = ".";
  std::string fileName = "frame";
  int i = 0;

  void start() override;
  void update() override;

  // The whole screen as it is drawn now, written as a 24-bit PNG; false (logged)
  // with nothing to capture from or when the file cannot be written.
  static bool writeScreenPng(const std::string& path);

 private:
  // Takes the name by value: the routine outlives the caller's string.
  engine::Routine captureStep(std::string name);
};

}  // namespace game
