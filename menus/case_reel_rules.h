// The rules of the case reel, apart from its widgets: the weighted draw and
// the piece that shows it, the spin's length, where the strip comes to rest,
// the strip's position during the spin, the reel's tick, the free cases'
// waits, a prize's celebration and its icon, and the bike a bike prize gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/scene_records.h"

namespace game {

class BikeModel;

struct CaseReelRules {
  static constexpr float kMinSpin = 11, kMaxSpin = 14;  // seconds of game time
  // About this much travel, in whole cycles of the strip, before the landing.
  static constexpr float kTravel = 10000;
  // Where the pointer may end up within the won piece, from its origin (its
  // own extent narrows it further).
  static constexpr float kLandingMin = -94, kLandingMax = 120;
  // Above this strip speed (units per second) the reel ticks by distance, below by the flap.
  static constexpr float kTickSpeed = 500, kTickDistance = 234.3f;
  static constexpr int kFremiumWaitMinutes = 5;

  // An entry of the table by weight (realCount); none without a positive weight.
  static std::optional<size_t> drawEntry(const std::vector<CasePrizePiece>& table);
  // Among the pieces on the strip (their prizes, in strip order) a random one
  // showing that prize; none when no piece does.
  struct PieceFace {
    CasePrizeKind type;
    int amount;
  };
  static std::optional<size_t> choosePiece(const std::vector<PieceFace>& pieces, const CasePrizePiece& drawn);
  static float spinDuration();
  // The pointer's place within the won piece (from its origin), drawn within
  // the landing range and the piece's own extent less `margin` on each side.
  static float landingOffset(float pieceLeft, float pieceRight, float margin);
  // The travel target: the piece's position plus whole cycles of about kTravel, plus the offset.
  static float finalPosition(float pieceX, float totalLength, float offset);
  // The strip's position when the eased progress is `eased` (0 at the start, 1 at rest).
  static float stripPosition(float startPos, float finalPos, float eased, float totalLength);
  // The eased progress of the reel at elapsed fraction t: fast at first, at rest at 1.
  static float easeOut(float t);

  // The tick of the pointer: by distance at speed, by the flap's swing when slow.
  struct Tick {
    bool armed = false;         // the flap is out; the tick comes as it falls back
    double nextTime = 0;        // the next tick by distance
  };
  // Whether to tick this frame; `flapAngle` is the flap's local z angle in degrees (0..360).
  static bool tick(Tick& state, float velocity, double now, float flapAngle);

  // Minutes to the next free premium case at a VIP level (1440 / level); 0 without VIP.
  static int freePremiumCaseMinutes(int vipLevel);

  // What a won piece does when the piece starts: its effect and how long it stays enlarged.
  enum class Effect { None, CoinRain3, CoinRain7, Confetti2, Unchanged };
  struct Celebration {
    Effect effect = Effect::Unchanged;
    float waitDuration = 0;  // unchanged when the effect is Unchanged
    bool carWin = false;     // the sound becomes UI_CAR_WIN and the text "freecar"
  };
  static Celebration celebration(CasePrizeKind type, SoundEffectId audio);
  // The icon of a coin prize, 1 and 3 to 6 (none shows 2); of a ticket prize, 1 to 3.
  static int coinIcon(int amount);
  static int ticketIcon(int amount);

  // The bike a bike prize gives: the first of the catalogue not owned, else the last one.
  static const BikeModel* nextLockedCar(const std::vector<BikeModel>& cars);
};

}  // namespace game
