/*
 * Runs the prize reel from the click on a case through spin and award back to rest. Every case
 * goes through startCase(), which locks the screen with isBusy; half a second later
 * startMovement() draws the prize and works out where the strip must stop. update() then moves
 * strip and flaps, and at the end time starts displayResult(), which grants the prize. fadeOutBG()
 * or finishResetNow() has to follow to lift the lock; cases arriving meanwhile wait in owedCases.
 */
#include "menus/case_opening_screen.h"

#include <algorithm>
#include <cmath>

#include "core/game_root.h"
#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/core/time.h"
#include "engine/i18n/localization.h"
#include "engine/store/key_value_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/case_prize_view.h"
#include "menus/main_menu_controller.h"
#include "menus/main_menu_hud.h"
#include "menus/store_screen.h"
#include "services/ad_manager.h"
#include "services/analytics_sink.h"
#include "services/purchase_grants.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/number_text.h"

namespace game {

using engine::Localization;

namespace {

// These fields are static and outlive a single screen, so the callback clears them. activePiece
// matters most: it is a raw pointer to a scene object.
const bool registered = engine::ProcessState::add("CaseOpeningScreen", [] {
  CaseOpeningScreen::isSpining = false;
  CaseOpeningScreen::activePiece = nullptr;
  CaseOpeningScreen::unlockedCarModel.clear();
});

PlayerProfile* profile() { return PlayerProfile::instance(); }
// Without a profile the level is 0, which rules out the free premium case.
int vipLevel() { return profile() ? profile()->playerVipLevel() : 0; }
void setActive(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}
float stripX(engine::GameObject* strip) {
  return strip ? engine::RectTransform::of(strip)->anchoredPosition().x : 0;
}
void setStripX(engine::GameObject* strip, float x) {
  if (!strip) return;
  auto* rt = engine::RectTransform::of(strip);
  rt->setAnchoredPosition({x, rt->anchoredPosition().y});
}
const char* kindName(CaseOpeningScreen::CaseKind kind) {
  switch (kind) {
    case CaseOpeningScreen::CaseKind::Premium: return "premium";
    case CaseOpeningScreen::CaseKind::Fremium: return "video";
    default: return "standard";
  }
}
// Seconds from the local clock to a stored local date and time.
int64_t secondsUntil(const engine::DateTime& when) { return when.toUnix() - engine::Clock::nowLocal().toUnix(); }

}  // namespace

// ---------------------------------------------------------------- life cycle

void CaseOpeningScreen::awake() {
  (void)registered;
  MenuPanel::awake();
}

void CaseOpeningScreen::start() {
  // Premium cases the store delivered where no reel was to open them.
  const int owed = engine::Prefs::getInt(PurchaseGrants::owedPremiumCasesKey, 0);
  if (owed > 0) {
    engine::log::info("case reel: {} premium case(s) owed from an earlier purchase", owed);
    for (int i = 0; i < owed && i < 100; ++i) owedCases.push_back(CaseKind::Premium);
    // Zeroed so that the next screen does not queue the same cases again; onDestroy() writes back
    // the premium ones still waiting.
    engine::Prefs::setInt(PurchaseGrants::owedPremiumCasesKey, 0);
  }
}

void CaseOpeningScreen::onEnable() {
  subscriptions_ += PurchaseGrants::premiumCasePurchased.subscribe([this] { openPremiumCase(); });
  subscriptions_ += GameRoot::pricesChanged.subscribe([this] { updatePremiumCasePrice(); });
}

// Both callbacks capture this object, so they are dropped whenever the screen is disabled.
void CaseOpeningScreen::onDisable() { subscriptions_.clear(); }

void CaseOpeningScreen::onDestroy() {
  // Cases still owed go back to the store's count, so the next menu opens them.
  int premium = 0;
  for (CaseKind k : owedCases) premium += k == CaseKind::Premium ? 1 : 0;
  // Added to the stored count, not written over it: 1 stored and 2 still queued give 3.
  if (premium > 0)
    engine::Prefs::setInt(PurchaseGrants::owedPremiumCasesKey,
                          engine::Prefs::getInt(PurchaseGrants::owedPremiumCasesKey, 0) + premium);
  // The static spin state belongs to the current screen; another one being destroyed must not wipe
  // it.
  if (instance() == this) {
    isSpining = false;
    activePiece = nullptr;
  }
  MenuPanel::onDestroy();
}

// ---------------------------------------------------------------- opening and closing

void CaseOpeningScreen::display() {
  auto* s = instance();
  if (!s) return;
  s->setOpen(true);
  s->updatePremiumCasePrice();
  s->updatePremiumCaseButtons();
  s->updateFreePremiumCaseTimer();
  s->updateFreeFremiumCaseTimer();
  MenuSoundManager::stopMenuMusic();
  MenuSoundManager::startMiniGameMusic();
  if (auto* p = profile()) p->setShouldDisplayTrainerForCaseOpen(false);
  // Comes after setOpen(), because openNextOwedCase() does nothing on a closed screen.
  s->openNextOwedCase();
}

void CaseOpeningScreen::hide() {
  // The screen cannot be left while a case is running. Code that must leave anyway calls
  // finishResetNow() first, as buttonViewCarClicked() does.
  if (isBusy) return;
  MenuSoundManager::stopMiniGameMusic(false);
  MenuSoundManager::startMenuMusic();
  setOpen(false);
}

void CaseOpeningScreen::buttonCloseClicked() {
  if (isBusy) return;
  hide();
  MenuSoundManager::play(SoundEffectId::UI_BACK);
}

void CaseOpeningScreen::buttonBackClicked() {
  if (isBusy) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  hide();
  if (auto* c = MainMenuController::instance()) c->displayActiveScreen();
  MenuSoundManager::startMenuMusic();
}

void CaseOpeningScreen::updatePremiumCasePrice() {
  if (!premiumPriceLabel) return;
  // With no profile, no price or an empty price the label shows the word for buying alone.
  auto price = profile() ? profile()->getPriceOf("com.premiumcase") : std::nullopt;
  premiumPriceLabel->setText(price && !price->empty() ? Localization::get("buy") + " " + *price
                                                      : Localization::get("buy"));
}

// ---------------------------------------------------------------- the cases

void CaseOpeningScreen::buttonStandartCaseClicked() {
  if (isBusy) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  auto* p = profile();
  if (p && p->tickets() > 0) {
    // The ticket is taken before the draw; startMovement() gives it back if no prize can be drawn.
    p->setTickets(p->tickets() - 1);
    startCase(CaseKind::Standard);
    return;
  }
  MessagePopup::display(Localization::get("warning"), Localization::get("noticketsleft"));
  MessagePopup::addButton(Localization::get("cancel"), nullptr, MessageButtonColor::GRAY);
  // The popup can outlive this screen, so its button holds a weak reference and does nothing once
  // the screen is gone.
  engine::Weak<CaseOpeningScreen> self(this);
  MessagePopup::addButton(
      Localization::get("buy"),
      [self] {
        if (auto* s = self.get()) s->buttonBuyTicketsClicked();
      },
      MessageButtonColor::YELLOW);
  if (currentPieces) engine::RectTransform::of(currentPieces)->setAnchoredPosition({0, 0});
}

void CaseOpeningScreen::buttonPremiumCaseClicked() {
  if (isBusy) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  const int level = vipLevel();
  if (freePremiumCaseReady && level > 0) {
    const int minutes = CaseReelRules::freePremiumCaseMinutes(level);
    // The next date is stored and the ready flag dropped before the case opens, so a second click
    // cannot claim another free one. A wait of 90 minutes is stored as 5400 seconds from now,
    // multiplied in 64 bits.
    if (auto* p = profile()) p->setNextFreePremiumCaseDate(engine::Clock::nowLocal().addSeconds(int64_t(minutes) * 60));
    freePremiumCaseReady = false;
    engine::log::info("case reel: free premium case of VIP {}; the next in {} minutes", level, minutes);
    openPremiumCase();
    updatePremiumCaseButtons();
    return;
  }
  // Nothing opens at this point: the reel starts when premiumCasePurchased fires, through the
  // subscription made in onEnable().
  if (auto* store = StoreScreen::instance()) store->buyPremiumCase();
}

void CaseOpeningScreen::buttonWatchAndOpenClicked() {
  if (isBusy) return;
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  AnalyticsSink::LogEvent("MinigameVideoClick");
  auto* ads = AdManager::Instance();
  // Without an ad manager the click ends just like a cancelled video.
  if (!ads) {
    rewardedCanceled();
    return;
  }
  // The ad may finish after this screen is gone, hence the weak reference.
  engine::Weak<CaseOpeningScreen> self(this);
  ads->ShowRewardAd([self](bool completed) {
    auto* s = self.get();
    if (!s) return;
    if (completed) s->rewardedCompleted();
    else s->rewardedCanceled();
  });
}

void CaseOpeningScreen::rewardedCompleted() {
  openFremiumCase();
  setActive(fremiumCaseFreeButton, false);
  setActive(fremiumCaseBuyButton, true);
  if (auto* p = profile())
    p->setNextFremiumCaseWithAdDate(engine::Clock::nowLocal().addSeconds(CaseReelRules::kFremiumWaitMinutes * 60));
  // Its countdown runs from now on, not only from the next opening of the screen.
  freeFremiumCaseReady = false;
  // Needs the new date and the lowered flag from above: it reads the date for the label and shows
  // the timer while the flag is false.
  updateFreeFremiumCaseTimer();
}

void CaseOpeningScreen::rewardedCanceled() {
  setActive(fremiumCaseFreeButton, false);
  setActive(fremiumCaseBuyButton, true);
  // Shown just when a video case was due; otherwise the label keeps its countdown.
  if (fremiumCaseTimeLabel && freeFremiumCaseReady) fremiumCaseTimeLabel->setText(Localization::get("novideo"));
}

void CaseOpeningScreen::buttonBuyTicketsClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  if (auto* store = StoreScreen::instance()) store->display(StoreTab::Ticket);
}

void CaseOpeningScreen::openPremiumCase() {
  // A purchase can arrive while the screen is closed. display() may itself start an owed case, and
  // then startCase() queues this one behind it.
  if (!isOpen()) display();
  startCase(CaseKind::Premium);
}

void CaseOpeningScreen::openFremiumCase() {
  if (!isOpen()) display();
  startCase(CaseKind::Fremium);
}

void CaseOpeningScreen::startCase(CaseKind kind) {
  // A case that arrives during another is not refused: it joins the end of the queue, and
  // openNextOwedCase() takes cases from the front.
  if (isBusy) {
    owedCases.push_back(kind);
    engine::log::info("case reel busy: the {} case opens when it comes to rest", kindName(kind));
    return;
  }
  const bool premium = kind == CaseKind::Premium;
  currentKind_ = kind;
  // Locked from here on, so the half second before the strip moves is covered too.
  setBusy(true);
  isPremiumCase = premium;
  setActive(standartPieces, !premium);
  setActive(premiumPieces, premium);
  // pieces(), the strip position and the reset all work on this strip, so it is chosen before the
  // spin begins.
  currentPieces = premium ? premiumPieces : standartPieces;
  if (wheelAnimator) wheelAnimator->play(premium ? "premiumCaseOpen" : "standartCaseOpen");
  engine::log::info("case reel: a {} case opens", kindName(kind));
  startRoutine(startMovementDelayed());
}

engine::Routine CaseOpeningScreen::startMovementDelayed() {
  co_await engine::WaitSeconds{0.5f};
  startMovement();
}

// The prize is settled first and the motion is then computed to end on it, so the animation has no
// say in what is won. drawEntry() picks a row of the prize table, and choosePiece() picks a piece
// on the strip that shows it.
void CaseOpeningScreen::startMovement() {
  const std::vector<CasePrizePiece>& table = isPremiumCase ? premiumPieceDatas : standartPieceDatas;
  std::vector<CasePrizeView*> onStrip = pieces();
  std::vector<CaseReelRules::PieceFace> faces;
  // Kept in the same order as onStrip, so the index chosen from the faces also finds the view.
  for (auto* v : onStrip) faces.push_back({v->data.type, v->data.amount});
  const auto entry = CaseReelRules::drawEntry(table);
  const auto chosen = entry ? CaseReelRules::choosePiece(faces, table[*entry]) : std::nullopt;
  if (!chosen) {
    // Nothing to land on: no case is opened, and what paid for it is not lost.
    engine::log::error("case reel: the {} table draws no prize ({}); no case opened", kindName(currentKind_),
                       entry ? "no piece shows it" : "no positive weight");
    // A standard case gets its ticket back; another kind returns to the front of the queue to be
    // opened later.
    if (currentKind_ == CaseKind::Standard) {
      if (auto* p = profile()) p->setTickets(p->tickets() + 1);
    } else {
      owedCases.push_front(currentKind_);
    }
    // This reset does not open the next owed case, so a table without a drawable prize is not
    // retried in an endless loop.
    finishResetNow();
    return;
  }
  winningPiece = onStrip[*chosen];
  isSpining = true;
  // Doubles as a flag: above 0 the strip is moving, and displayResult() sets it to 0 when it
  // stops.
  hasStartedSpinning = engine::Time::time();
  totalSpinDuration = CaseReelRules::spinDuration();
  spinEndTime = hasStartedSpinning + totalSpinDuration;
  startPos = stripX(currentPieces);
  const float pieceX = engine::RectTransform::of(winningPiece->gameObject())->anchoredPosition().x;
  const float half = winningPiece->halfWidth();
  // The range is the piece's own width about its centre, with a tenth of the half width as third
  // argument: a half width of 100 passes -100, 100 and 10.
  landingOffset = CaseReelRules::landingOffset(-half, half, half * 0.1f);
  finalPos = CaseReelRules::finalPosition(pieceX, totalLength, landingOffset);
  // The strip repeats its cycle: the copy of the drawn piece that comes to rest
  // under the pointer is the one revealed and granted.
  const float restX = CaseReelRules::stripPosition(startPos, finalPos, 1, totalLength);
  // At rest a piece placed at x stands at x + restX from the pointer, and that must equal
  // -landingOffset. With restX -950 and an offset of 20 the target is 930, which leaves the
  // piece's centre 20 left of the pointer.
  const float target = -landingOffset - restX;
  for (auto* v : onStrip) {
    const float x = engine::RectTransform::of(v->gameObject())->anchoredPosition().x;
    // Copies of the drawn piece lie whole cycles away from it. With pieceX 300 and a cycle of
    // 1000, x = 1300 gives 1 and is a candidate, while x = 800 gives 0.5 and is skipped.
    const float cycles = totalLength > 0 ? (x - pieceX) / totalLength : 0;
    if (std::fabs(cycles - std::round(cycles)) > 1e-3f) continue;
    // Read again on each pass because winningPiece may just have changed; the loop ends with the
    // copy nearest the target.
    const float best = engine::RectTransform::of(winningPiece->gameObject())->anchoredPosition().x;
    if (std::fabs(x - target) < std::fabs(best - target)) winningPiece = v;
  }
  // Without this reset the first frame would measure its speed against the distance of the
  // previous spin.
  travelled_ = 0;
  currentWheelVelocity = 0;
  tick_ = {};
  if (auto* p = profile()) p->setMiniGameSpinCount(p->miniGameSpinCount() + 1);
  engine::log::info("case reel: drew {} {} on {} ({:.1f} s)", enumName(winningPiece->data.type),
                    winningPiece->data.amount, winningPiece->gameObject()->name(), totalSpinDuration);
}

std::vector<CasePrizeView*> CaseOpeningScreen::pieces() const {
  std::vector<CasePrizeView*> out;
  if (!currentPieces) return out;
  // Inactive children and those without a CasePrizeView are left out, so neither can be drawn or
  // landed on.
  for (auto& child : currentPieces->children())
    if (auto* v = child->getComponent<CasePrizeView>(); v && child->activeSelf()) out.push_back(v);
  return out;
}

// ---------------------------------------------------------------- every frame

void CaseOpeningScreen::update() {
  const double now = engine::Time::time();
  // The floor keeps the speed division below defined when no time has passed.
  const float dt = std::max(engine::Time::deltaTime(), 1e-6f);
  // There are three states: strip moving (isSpining with a start time), strip stopped with the
  // prize on show (isSpining, start time 0), and idle. The flaps are stepped in the first two, the
  // free case countdowns in the last.
  if (isSpining && hasStartedSpinning > 0) {
    if (now < spinEndTime) {
      const float t = static_cast<float>((now - hasStartedSpinning) / totalSpinDuration);
      // t runs from 0 towards 1, so 2 s into an 8 s spin is 0.25. An animation curve without
      // length is replaced by the built-in easing.
      const float c = wheelAnimation.length() > 0 ? wheelAnimation.evaluate(t) : CaseReelRules::easeOut(t);
      setStripX(currentPieces, CaseReelRules::stripPosition(startPos, finalPos, c, totalLength));
      // Speed from the distance travelled, so the wrap of the strip is no jump.
      const float travelled = c * (finalPos + startPos);
      // With finalPos + startPos = 5000, a step of c from 0.50 to 0.51 in 0.02 s is 50 units, a
      // speed of 2500 units per second.
      currentWheelVelocity = (travelled - travelled_) / dt;
      travelled_ = travelled;
    } else {
      // Sets the exact end whatever the last frame showed, by the same formula startMovement()
      // used for restX, so the piece chosen there is the one under the pointer.
      setStripX(currentPieces, CaseReelRules::stripPosition(startPos, finalPos, 1, totalLength));
      // displayResult() zeroes hasStartedSpinning before its first wait, which keeps later frames
      // from starting it again.
      startRoutine(displayResult());
    }
    stepFlaps(dt);
    // Reads the flap's angle, so it runs after stepFlaps() has set it for this frame.
    if (CaseReelRules::tick(tick_, currentWheelVelocity, now, topPin ? topPin->transform().localEulerAngles().z : 0))
      MenuSoundManager::play(SoundEffectId::UI_MINIGAMETICK);
    topPinShouldSound = tick_.armed;
    nextPinSoundTime = tick_.nextTime;
  } else if (isSpining) {
    stepFlaps(dt);
  }
  if (isSpining) {
    mirrorBottomPin();
    return;
  }
  const int level = vipLevel();
  // The countdown is refreshed about once a second, and not at all at VIP level 0. The video case
  // below keeps its own time stamp, so neither refresh delays the other.
  if (!freePremiumCaseReady && level > 0 && now - lastTimerUpdate > 1) {
    lastTimerUpdate = now;
    updateFreePremiumCaseTimer();
  }
  if (!freeFremiumCaseReady && now - lastTimerUpdate2 > 1) {
    lastTimerUpdate2 = now;
    updateFreeFremiumCaseTimer();
  }
}

void CaseOpeningScreen::stepFlaps(float deltaTime) {
  // The piece under the pointer, and the nearest gap between pieces coming at the
  // flap; once the strip stands still the flap only falls back.
  float nearestGap = 1e9f;
  const float sx = stripX(currentPieces);
  for (auto* v : pieces()) {
    // The pointer stands at 0, so this is the piece's centre relative to it.
    const float x = sx + engine::RectTransform::of(v->gameObject())->anchoredPosition().x;
    if (std::fabs(x) <= v->halfWidth()) activePiece = v;
    // The piece's right edge. Edges already left of the pointer are negative and are passed over.
    const float gap = x + v->halfWidth();
    if (gap >= 0 && gap < nearestGap) nearestGap = gap;
  }
  const bool moving = hasStartedSpinning > 0;
  // The push grows linearly as the gap comes closer: with a reach of 40, a gap of 10 gives 0.75 of
  // pinDeflection and one beyond 40 gives none.
  const float push = moving && nearestGap <= pinReach ? pinDeflection * (1 - nearestGap / pinReach) : 0;
  // A push lifts the flap at once, while the way back is limited to pinReturnSpeed per second. As
  // push is at least 0, the flap does not swing past its rest position.
  flap_ = std::max(push, flap_ - pinReturnSpeed * deltaTime);
  // Written as a positive angle: a deflection of 30 becomes 330, the same turn as -30.
  if (topPin) topPin->transform().setLocalEulerAngles({0, 0, flap_ > 0 ? 360 - flap_ : 0});
}

// The lower flap is the upper one mirrored across the strip: its own picture
// points up, so the mirror is in its place and its angle.
void CaseOpeningScreen::mirrorBottomPin() {
  if (!topPin || !bottomPin) return;
  const engine::Vector2 p = engine::RectTransform::of(topPin)->anchoredPosition();
  engine::RectTransform::of(bottomPin)->setAnchoredPosition({p.x, -p.y});
  const engine::Vector3 e = topPin->transform().localEulerAngles();
  bottomPin->transform().setLocalEulerAngles({-e.x, -e.y, -e.z});
  bottomPin->transform().setLocalScale(topPin->transform().localScale());
}

// ---------------------------------------------------------------- the result

engine::Routine CaseOpeningScreen::displayResult() {
  MenuSoundManager::stopMiniGameMusic(true);
  // Tells update() that the strip has stopped, so the flaps fall back during the wait that
  // follows.
  hasStartedSpinning = 0;
  co_await engine::WaitSeconds{1};
  CasePrizeView* won = winningPiece;
  if (!won) co_return;
  // A mismatch is just logged; the prize granted is that of winningPiece.
  if (activePiece != won)
    engine::log::warn("case reel: the pointer rests on {}, not on the drawn {}",
                      activePiece ? activePiece->gameObject()->name() : "nothing", won->gameObject()->name());
  if (fadeSprite) {
    fadeSprite->gameObject()->setActive(true);
    fadeSprite->setColor({1, 1, 1, 0});
  }
  won->scaleAndDisplay();
  if (won->data.particleGO) won->data.particleGO->setActive(true);
  // Granted before the fade begins, so a routine cut short during the fade has already paid out.
  grant(*won);
  const double begin = engine::Time::time();
  for (;;) {
    co_await engine::EndOfFrame{};
    const float elapsed = static_cast<float>(engine::Time::time() - begin);
    // The elapsed seconds serve directly as the alpha: 0.2 after 0.2 s, stopping at 0.5. isBusy
    // remains set when the loop ends, until a reset clears it.
    if (fadeSprite) fadeSprite->setColor({0, 0, 0, std::min(elapsed, 0.5f)});
    if (elapsed >= 0.5f) break;
  }
}

void CaseOpeningScreen::grant(const CasePrizeView& piece) {
  auto* p = profile();
  if (!p) return;
  switch (piece.data.type) {
    case CasePrizeKind::CAR: {
      auto* root = GameRoot::instance();
      // The reel's piece names no model: the catalogue decides which bike the prize stands for.
      const BikeModel* bike = root ? CaseReelRules::nextLockedCar(root->cars) : nullptr;
      if (!bike) {
        engine::log::error("case reel: a bike prize with no bikes in the catalogue");
        return;
      }
      // Kept for buttonViewCarClicked(), which shows this model in the garage.
      unlockedCarModel = bike->model;
      p->setCarPurchased(bike->model, true);
      p->setLastSelectedCarModel(bike->model);
      engine::log::info("case reel: granted the bike {}", bike->model);
      break;
    }
    case CasePrizeKind::TICKET:
      p->setTickets(p->tickets() + piece.data.amount);
      engine::log::info("case reel: granted {} tickets", piece.data.amount);
      break;
    case CasePrizeKind::COIN:
      // Set before addCoins(), so the duration is in place when the balance changes.
      MainMenuHud::coinChangeAnimationDuration = piece.data.waitDuration;
      p->addCoins(piece.data.amount, CoinTransactionReason::MINIGAME);
      engine::log::info("case reel: granted {} coins", piece.data.amount);
      break;
  }
}

// ---------------------------------------------------------------- back to rest

void CaseOpeningScreen::fadeOutBG(bool startMusic) {
  auto* s = instance();
  if (!s) return;
  // Stops a reset already under way, so that two of them do not move the strip and lift the lock
  // in turn.
  s->reset_.stop();
  s->reset_ = s->startRoutine(s->fadeOutBGRoutine(startMusic));
}

engine::Routine CaseOpeningScreen::fadeOutBGRoutine(bool startMusic) {
  const double begin = engine::Time::time();
  for (;;) {
    co_await engine::EndOfFrame{};
    const float elapsed = static_cast<float>(engine::Time::time() - begin);
    // Takes up where displayResult() left off: from alpha 0.5 down to 0, with 0.3 left after 0.2
    // s.
    if (fadeSprite) fadeSprite->setColor({0, 0, 0, std::max(0.0f, 0.5f - elapsed)});
    if (elapsed >= 0.5f) break;
  }
  if (fadeSprite) fadeSprite->gameObject()->setActive(false);
  // The strip glides home in half a second, and the wait below lasts as long, so the closing
  // animation starts once it has arrived.
  if (currentPieces) engine::Tweens::move(currentPieces, {0, 0, 0}, 0.5f).setEase(engine::Ease::InOutCirc);
  co_await engine::WaitSeconds{0.5f};
  for (auto* fx : {coinRain7Seconds, coinRain3Seconds, confettiRain2Seconds}) setActive(fx, false);
  if (isPremiumCase) {
    if (wheelAnimator) wheelAnimator->play("premiumCaseClose");
    updatePremiumCaseButtons();
  } else if (wheelAnimator) {
    wheelAnimator->play("standartCaseClose");
  }
  co_await engine::WaitSeconds{0.5f};
  // The lock is lifted after the closing wait and before openNextOwedCase(), which would return at
  // once while isBusy is set.
  setBusy(false);
  isSpining = false;
  if (startMusic) MenuSoundManager::startMiniGameMusic();
  openNextOwedCase();
}

// The view button: no reset to wait for, the screen goes at once.
void CaseOpeningScreen::finishResetNow() {
  // Stopped first, or the waiting routine would go on to move the strip and could unlock the
  // screen during a later case.
  reset_.stop();
  if (fadeSprite) fadeSprite->gameObject()->setActive(false);
  if (currentPieces) {
    // A running tween would carry on moving the strip after it is put back to 0.
    engine::Tweens::killAll(currentPieces);
    engine::RectTransform::of(currentPieces)->setAnchoredPosition({0, 0});
  }
  for (auto* fx : {coinRain7Seconds, coinRain3Seconds, confettiRain2Seconds}) setActive(fx, false);
  if (wheelAnimator) wheelAnimator->play(isPremiumCase ? "premiumCaseClose" : "standartCaseClose");
  if (isPremiumCase) updatePremiumCaseButtons();
  hasStartedSpinning = 0;
  setBusy(false);
  isSpining = false;
}

void CaseOpeningScreen::buttonViewCarClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  auto* s = instance();
  if (!s) return;
  // Has to come before hide(), which refuses to close while isBusy is set.
  s->finishResetNow();
  s->hide();
  if (auto* c = MainMenuController::instance()) c->displaySelectedCarModelInGarage(unlockedCarModel);
}

void CaseOpeningScreen::openNextOwedCase() {
  // On a closed screen the queue is left as it is, and display() calls this again on the next
  // opening.
  if (isBusy || owedCases.empty() || !isOpen()) return;
  const CaseKind next = owedCases.front();
  owedCases.pop_front();
  // One case is started per call; the next is taken when fadeOutBGRoutine() has finished with this
  // one.
  startCase(next);
}

void CaseOpeningScreen::setBusy(bool busy) {
  isBusy = busy;
  // The dimming is for the eye; clicks on cases are turned away by the isBusy checks in their
  // handlers.
  if (caseButtons) caseButtons->alpha = busy ? 0.45f : 1.0f;
}

// ---------------------------------------------------------------- free cases

void CaseOpeningScreen::updatePremiumCaseButtons() {
  const int level = vipLevel();
  if (freePremiumCaseReady && level > 0) {
    setActive(premiumCaseBuyButton, false);
    setActive(premiumCaseFreeButton, true);
    setActive(premiumCaseTimer, false);
    return;
  }
  // The label stays blank until updateFreePremiumCaseTimer() next writes the countdown, and the
  // timer is shown just to VIP players.
  if (premiumCaseTimeLabel) premiumCaseTimeLabel->setText("");
  setActive(premiumCaseBuyButton, true);
  setActive(premiumCaseFreeButton, false);
  setActive(premiumCaseTimer, level > 0);
}

void CaseOpeningScreen::updateFreePremiumCaseTimer() {
  auto* p = profile();
  if (!p) return;
  const int64_t span = secondsUntil(p->nextFreePremiumCaseDate());
  if (premiumCaseTimeLabel) premiumCaseTimeLabel->setText(NumberText::countdown(span));
  // A date now or in the past gives a span of 0 or less and makes the case ready; the flag then
  // stops further polling by update() until the free case is claimed.
  if (span <= 0) {
    freePremiumCaseReady = true;
    updatePremiumCaseButtons();
  }
}

void CaseOpeningScreen::updateFremiumCaseButtons() {
  if (freeFremiumCaseReady) {
    setActive(fremiumCaseBuyButton, false);
    setActive(fremiumCaseFreeButton, true);
    return;
  }
  if (fremiumCaseTimeLabel) fremiumCaseTimeLabel->setText("");
  setActive(fremiumCaseBuyButton, true);
  setActive(fremiumCaseFreeButton, false);
}

void CaseOpeningScreen::updateFreeFremiumCaseTimer() {
  auto* p = profile();
  if (!p) return;
  const int64_t span = secondsUntil(p->nextFremiumCaseWithAdDate());
  if (fremiumCaseTimeLabel) fremiumCaseTimeLabel->setText(NumberText::countdown(span));
  if (span <= 0) {
    freeFremiumCaseReady = true;
    updateFremiumCaseButtons();
  }
  // Comes after the flag may have changed, so the timer disappears in the same call that ends the
  // countdown. updateFremiumCaseButtons() switches the buttons but leaves the timer object alone.
  setActive(fremiumCaseTimer, !freeFremiumCaseReady);
}

}  // namespace game
