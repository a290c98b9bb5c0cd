/*
 * Turns a prize table and random numbers into one spin of the reel. drawEntry picks a table index,
 * choosePiece finds a strip piece showing that prize, and landingOffset and finalPosition give the
 * travel target. stripPosition takes the progress from easeOut and folds the travel back into one
 * strip cycle. Nothing is kept here between calls: the tick's memory is the Tick the caller passes
 * in.
 */
#include "menus/case_reel_rules.h"

#include <algorithm>
#include <cmath>

#include "core/bike_model.h"
#include "engine/core/random.h"

namespace game {

std::optional<size_t> CaseReelRules::drawEntry(const std::vector<CasePrizePiece>& table) {
  const std::vector<int> list = casePrizeDrawList(table);
  if (list.empty()) return std::nullopt;
  return static_cast<size_t>(list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))]);
}

std::optional<size_t> CaseReelRules::choosePiece(const std::vector<PieceFace>& pieces, const CasePrizePiece& drawn) {
  std::vector<size_t> order(pieces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Shuffled, so that among equal pieces any one may be the winner.
  const int n = static_cast<int>(order.size());
  // The upper bound is exclusive, so slot i swaps with itself or a later slot and the index stays
  // inside the list.
  for (int i = 0; i < n; ++i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(engine::Random::range(i, n))]);
  for (size_t i : order)
    if (pieces[i].type == drawn.type && pieces[i].amount == drawn.amount) return i;
  return std::nullopt;
}

float CaseReelRules::spinDuration() { return engine::Random::range(kMinSpin, kMaxSpin); }

float CaseReelRules::landingOffset(float pieceLeft, float pieceRight, float margin) {
  // A piece from -100 to 100 with margin 10 gives -90 to 90: here the piece's own edges are
  // tighter than the landing range.
  const float lo = std::max(kLandingMin, pieceLeft + margin), hi = std::min(kLandingMax, pieceRight - margin);
  if (hi < lo) return (pieceLeft + pieceRight) / 2;  // a piece too narrow for the range: its middle
  return engine::Random::range(lo, hi);
}

float CaseReelRules::finalPosition(float pieceX, float totalLength, float offset) {
  if (totalLength <= 0) return pieceX + offset;
  // With a strip of 3000, floor(10000 / 3000) = 3 cycles add 9000. Whole cycles leave the landing
  // piece unchanged.
  return pieceX + totalLength * std::floor(kTravel / totalLength) + offset;
}

float CaseReelRules::stripPosition(float startPos, float finalPos, float eased, float totalLength) {
  // Runs from startPos at eased 0 to -finalPos at eased 1. For a target of 9500 on a strip of 3000
  // the rest position is -9500, which fmod folds to -500; fmod keeps the sign.
  const float x = startPos - eased * (finalPos + startPos);
  return totalLength > 0 ? std::fmod(x, totalLength) : x;
}

float CaseReelRules::easeOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  return 1 - u * u * u;
}

bool CaseReelRules::tick(Tick& state, float velocity, double now, float flapAngle) {
  if (velocity >= kTickSpeed) {
    if (now < state.nextTime) return false;
    // At 1000 units per second the next tick is due 0.2343 seconds later.
    state.nextTime = now + kTickDistance / velocity;
    return true;
  }
  if (!state.armed) {
    if (flapAngle > 200 && flapAngle < 350) state.armed = true;
    return false;
  }
  if (flapAngle < 20 || flapAngle > 350) {
    state.armed = false;
    return true;
  }
  return false;
}

// Whole-number division drops the fraction: level 7 gives 205 minutes.
int CaseReelRules::freePremiumCaseMinutes(int vipLevel) { return vipLevel > 0 ? 1440 / vipLevel : 0; }

CaseReelRules::Celebration CaseReelRules::celebration(CasePrizeKind type, SoundEffectId audio) {
  switch (type) {
    case CasePrizeKind::CAR: return {Effect::None, 2.5f, true};
    case CasePrizeKind::TICKET:
      return audio == SoundEffectId::UI_BIG_WIN ? Celebration{Effect::Confetti2, 3} : Celebration{Effect::None, 1.5f};
    case CasePrizeKind::COIN:
      switch (audio) {
        case SoundEffectId::UI_SMALL_WIN: return {Effect::None, 1.5f};
        case SoundEffectId::UI_MEDIUM_WIN: return {Effect::CoinRain3, 3};
        case SoundEffectId::UI_BIG_WIN: return {Effect::CoinRain7, 6};
        default: return {};
      }
  }
  return {};
}

int CaseReelRules::coinIcon(int amount) {
  if (amount <= 5000) return 1;
  if (amount <= 20000) return 3;
  if (amount <= 50000) return 4;
  if (amount <= 100000) return 5;
  return 6;
}

int CaseReelRules::ticketIcon(int amount) { return amount <= 1 ? 1 : amount == 2 ? 2 : 3; }

const BikeModel* CaseReelRules::nextLockedCar(const std::vector<BikeModel>& cars) {
  // The result points into the caller's vector, so it lasts only while that vector is unchanged.
  for (const auto& bike : cars)
    if (!bike.isPurchased()) return &bike;
  return cars.empty() ? nullptr : &cars.back();
}

}  // namespace game
