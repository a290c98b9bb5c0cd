/*
 * Dresses one prize piece of the reel and plays its win. The piece first gets its text, icon and
 * celebration; when it wins, it is lifted out of the strip, enlarged at the centre and later put
 * back. Coins and tickets go back by themselves after a wait, while a bike turns over and stays
 * until a button is clicked. Every way back relies on the position and colour stored when the win
 * animation began.
 */
#include "menus/case_prize_view.h"

#include <cmath>

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/i18n/localization.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/bike_picture.h"
#include "menus/case_opening_screen.h"
#include "menus/case_reel_rules.h"
#include "ui_kit/number_text.h"

namespace game {

using engine::Vector3;

namespace {
// Switches the whole object that holds the component, and skips a null reference.
void setShown(engine::Component* c, bool on) {
  if (c) c->gameObject()->setActive(on);
}
void setShown(engine::GameObject* go, bool on) {
  if (go) go->setActive(on);
}
const engine::Color kTurnedBg{0.13f, 0.13f, 0.13f, 1};
}  // namespace

float CasePrizeView::halfWidth() const { return engine::RectTransform::of(gameObject())->size().x / 2; }

// Needs data and screen to be set first: without a screen the icon keeps its old sprite.
void CasePrizeView::prepare() {
  if (data.type == CasePrizeKind::CAR) {
    setShown(iconCar, true);
    if (text) text->setText(engine::Localization::get("freecar"));
    setShown(iconImage, false);
  } else {
    if (text) text->setText(NumberText::grouped(data.amount));
    setShown(iconCar, false);
    if (iconImage && screen) {
      const bool coins = data.type == CasePrizeKind::COIN;
      const int i = coins ? CaseReelRules::coinIcon(data.amount) : CaseReelRules::ticketIcon(data.amount);
      // Icon numbers count from 1 and the arrays from 0, so coin icon 3 reads coinIcons[2].
      iconImage->setSprite(coins ? screen->coinIcons[size_t(i - 1)] : screen->ticketIcons[size_t(i - 1)]);
    }
  }
  // The back of the piece shows only on a won bike.
  setShown(iconClose, false);
  setShown(carTexture, false);
  setShown(youwinLabel, false);
  setShown(button, false);
}

void CasePrizeView::start() {
  if (!screen) return;
  const auto c = CaseReelRules::celebration(data.type, data.audioType);
  if (c.carWin) {
    data.audioType = SoundEffectId::UI_CAR_WIN;
    if (text) text->setText(engine::Localization::get("freecar"));
  }
  switch (c.effect) {
    case CaseReelRules::Effect::None: data.particleGO = nullptr; break;
    case CaseReelRules::Effect::CoinRain3: data.particleGO = screen->coinRain3Seconds; break;
    case CaseReelRules::Effect::CoinRain7: data.particleGO = screen->coinRain7Seconds; break;
    case CaseReelRules::Effect::Confetti2: data.particleGO = screen->confettiRain2Seconds; break;
    // Leaves before the wait is written, so the piece keeps its own particles and duration.
    case CaseReelRules::Effect::Unchanged: return;
  }
  data.waitDuration = c.waitDuration;
}

// The interface draws turns about the screen's axis only: a turn about the
// upright axis shows as the face narrowing to an edge and widening again.
void CasePrizeView::lateUpdate() {
  if (!face) return;
  const float yaw = transform().localEulerAngles().y * engine::mathf::Deg2Rad;
  // The absolute value keeps the face from mirroring: a yaw of 60 gives half width, 90 gives none
  // and 180 gives full width again.
  const float width = std::fabs(std::cos(yaw));
  Vector3 s = face->transform().localScale();
  if (std::fabs(s.x - width) > 1e-4f) face->transform().setLocalScale({width, s.y, s.z});
}

// Changes the parent without a visible jump, by reading the canvas position before the move and
// converting it afterwards.
void CasePrizeView::moveUnder(engine::GameObject* parent, bool first) {
  if (!parent) return;
  auto* rt = engine::RectTransform::of(gameObject());
  const engine::Vector2 at = rt->canvasPivot();
  gameObject()->setParent(parent, false);
  auto* parentRect = engine::RectTransform::of(parent);
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With centred anchors the position counts from the middle of the parent's rectangle: local x
  // 150 with the centre at 50 becomes 100.
  rt->setAnchoredPosition(parentRect->canvasToLocal(at) - parentRect->rect().center());
  if (first) gameObject()->setAsFirstSibling();
}

void CasePrizeView::scaleAndDisplay() { startRoutine(scaleAnimation()); }

engine::Routine CasePrizeView::scaleAnimation() {
  MenuSoundManager::play(data.audioType);
  moveUnder(screen ? screen->container : nullptr, false);
  transform().setLocalScale({1, 1, 1});
  if (bg) originalColor = bg->color();
  // Read after the move, so it is measured in the container; the piece must return here before it
  // goes back under the strip.
  originalPosition = engine::RectTransform::of(gameObject())->anchoredPosition();
  engine::Tweens::move(gameObject(), {0, 0, 0}, 2).setEase(engine::Ease::OutElastic);
  engine::Tweens::scale(gameObject(), {2, 2, 2}, 2).setEase(engine::Ease::OutElastic);
  // Runs alongside the two-second tweens, not after them: a wait of 3 leaves about one second at
  // full size.
  co_await engine::WaitSeconds{data.waitDuration};
  if (data.type != CasePrizeKind::CAR) {
    co_await scaleBackAnimation();
    co_return;
  }
  engine::Tweens::rotate(gameObject(), {0, 90, 0}, 1).setEase(engine::Ease::InCirc);
  co_await engine::WaitSeconds{1};
  // At 90 degrees the face has no width, so the contents are swapped unseen.
  if (bg) bg->setColor(kTurnedBg);
  setShown(iconCar, false);
  setShown(text, false);
  setShown(button, true);
  setShown(youwinLabel, true);
  setShown(iconClose, true);
  if (carTexture) {
    // The model is read only now, so the grant must have stored it by this point.
    BikePicture::show(*carTexture, CaseOpeningScreen::unlockedCarModel);
    setShown(carTexture, true);
  }
  engine::Tweens::rotate(gameObject(), {0, 180, 0}, 1).setEase(engine::Ease::OutCirc);
  // The bike stays until its close or view button.
}

engine::Routine CasePrizeView::scaleBackAnimation() {
  engine::Tweens::move(gameObject(), {originalPosition.x, originalPosition.y, 0}, 1).setEase(engine::Ease::InOutCirc);
  engine::Tweens::scale(gameObject(), {1, 1, 1}, 1).setEase(engine::Ease::InOutCirc);
  co_await engine::WaitSeconds{1};
  CaseOpeningScreen::fadeOutBG(true);
  moveUnder(screen ? screen->currentPieces : nullptr, true);
}

// Takes one second in two halves and restores the front at the edge-on moment between them.
engine::Routine CasePrizeView::turnBackAnimation() {
  engine::Tweens::rotate(gameObject(), {0, 90, 0}, 0.5f).setEase(engine::Ease::InCirc);
  co_await engine::WaitSeconds{0.5f};
  engine::Tweens::rotate(gameObject(), {0, 0, 0}, 0.5f).setEase(engine::Ease::OutCirc);
  showFront();
}

// The icon image needs no restoring, because turning over never hides it.
void CasePrizeView::showFront() {
  if (bg) bg->setColor(originalColor);
  if (data.type == CasePrizeKind::CAR) setShown(iconCar, true);
  setShown(text, true);
  setShown(carTexture, false);
  setShown(button, false);
  setShown(youwinLabel, false);
  setShown(iconClose, false);
}

void CasePrizeView::closeClicked() {
  MenuSoundManager::play(SoundEffectId::UI_BACK);
  // Both routines last one second side by side, so the piece faces front as it reaches its place.
  startRoutine(turnBackAnimation());
  startRoutine(scaleBackAnimation());
}

void CasePrizeView::scaleBackAndTurnInstantly() {
  // Tweens and routines stop first; one still running would overwrite the values set below.
  engine::Tweens::killAll(gameObject());
  stopAllRoutines();
  transform().setLocalEulerAngles({0, 0, 0});
  engine::RectTransform::of(gameObject())->setAnchoredPosition(originalPosition);
  transform().setLocalScale({1, 1, 1});
  moveUnder(screen ? screen->currentPieces : nullptr, true);
  showFront();
  CaseOpeningScreen::fadeOutBG(false);
}

void CasePrizeView::buttonViewITEMClicked() {
  scaleBackAndTurnInstantly();
  if (data.type == CasePrizeKind::CAR) CaseOpeningScreen::buttonViewCarClicked();
}

}  // namespace game
