/*
 * Builds the adverts' canvas under a host object and switches its parts on and off. Nothing is
 * created until something has to be shown: root() then calls build(), which makes the banner and
 * the full-screen panel inactive, and later calls toggle them or replace their texts. The scene
 * objects are held through weak handles, so each use tests the handle for null first.
 * showFullScreen() stores the format that picks the wording in setSecondsLeft(), so it has to come
 * before the countdown updates.
 */
#include "platform/advert_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace platform {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;

namespace {

// Above every screen of the game, the message popup included.
constexpr int kSortingOrder = 1000;

GameObject* placed(const char* name, GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                   engine::Vector2 size) {
  auto* go = GameObject::create(name, parent);
  RectTransform::of(go)->place(anchor, pos, size);
  return go;
}

// Text centred on its parent. It takes no raycasts, so a caption never catches a pointer meant for
// what lies behind it.
engine::Text* label(GameObject* parent, const char* name, engine::Vector2 pos, engine::Vector2 size,
                    const std::string& text, int fontSize, Color color, bool bold) {
  auto* t = placed(name, parent, {0.5f, 0.5f}, pos, size)->addComponent<engine::Text>(text);
  t->fontSize = fontSize;
  t->bold = bold;
  t->alignment = TextAnchor::MiddleCenter;
  t->setColor(color);
  t->raycastTarget = false;
  return t;
}

// Banner and Interstitial share the default title.
const char* formatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "Rewarded advert";
    case AdFormat::AppOpen: return "Welcome back";
    default: return "Advertisement";
  }
}

}  // namespace

AdvertScreen::AdvertScreen(GameObject* host) : host_(host) {}

// The canvas lives with the host; destroying it here could reach a host already torn down.
AdvertScreen::~AdvertScreen() = default;

// Builds on first use, and again when the earlier canvas is gone while the host still exists. The
// result is null once the host is gone, so callers test it.
GameObject* AdvertScreen::root() {
  if (!root_.get() && host_.get()) build();
  return root_.get();
}

void AdvertScreen::build() {
  // A screen left by an earlier network of the same host goes first.
  if (auto* old = host_.get()->find("AdvertScreen")) GameObject::destroy(old);
  auto* root = GameObject::create("AdvertScreen", host_.get());
  root->addComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  RectTransform::of(root)->stretch();
  // Set before the children are made; from here on root() returns this canvas instead of building
  // another.
  root_ = root;

  // The banner: a sponsor's card in the network's own colours, clear of the game's look.
  auto* banner = placed("banner", root, {0.5f, 1}, {0, -16 - kBannerHeight / 2}, {kBannerWidth, kBannerHeight});
  banner->addComponent<engine::Image>("panel")->setColor(Color::fromBytes(236, 240, 246));
  // The stripe hangs from the banner's top edge: 300 - 24 = 276 wide and 28 high.
  auto* stripe = placed("stripe", banner, {0.5f, 1}, {0, -22}, {kBannerWidth - 24, 28});
  stripe->addComponent<engine::Image>("bar")->setColor(Color::fromBytes(40, 130, 230));
  label(stripe, "caption", {0, 0}, {kBannerWidth - 40, 28}, "Advertisement", 16, Color::white(), true);
  label(banner, "headline", {0, 30}, {kBannerWidth - 32, 80}, "Ride further with Velo tyres", 26,
        Color::fromBytes(30, 40, 60), true);
  label(banner, "body", {0, -30}, {kBannerWidth - 32, 50}, "Grip in rain and shine.", 18,
        Color::fromBytes(70, 80, 100), false);
  auto* cta = placed("callToAction", banner, {0.5f, 0}, {0, 40}, {180, 48});
  cta->addComponent<engine::Image>("button")->setColor(Color::fromBytes(40, 130, 230));
  label(cta, "label", {0, 0}, {180, 48}, "Learn more", 20, Color::white(), true);
  // Both parts start inactive, so building the canvas for one of them does not bring up the other.
  banner->setActive(false);
  banner_ = banner;

  // The full-screen adverts: one panel over everything, titled by format.
  auto* full = GameObject::create("fullScreen", root);
  RectTransform::of(full)->stretch();
  full->addComponent<engine::Image>("square")->setColor(Color::fromBytes(12, 16, 28, 250));
  auto* card = placed("card", full, {0.5f, 0.5f}, {0, 10}, {720, 420});
  card->addComponent<engine::Image>("panel")->setColor(Color::fromBytes(236, 240, 246));
  // Left empty here: the title depends on the format, which showFullScreen() supplies.
  title_ = label(card, "title", {0, 150}, {660, 60}, "", 40, Color::fromBytes(40, 130, 230), true);
  label(card, "headline", {0, 50}, {660, 90}, "Velo tyres for every road", 30,
        Color::fromBytes(30, 40, 60), true);
  label(card, "body", {0, -30}, {660, 50}, "Grip in the rain, miles in the sun.", 22,
        Color::fromBytes(70, 80, 100), false);
  auto* pill = placed("countdownPill", card, {0.5f, 0}, {0, 60}, {300, 56});
  pill->addComponent<engine::Image>("bar")->setColor(Color::fromBytes(30, 40, 60));
  countdown_ = label(pill, "countdown", {0, 0}, {300, 56}, "", 24, Color::white(), true);
  full->setActive(false);
  fullScreen_ = full;
}

// Showing may build the canvas, but hiding uses only what exists, so hiding a banner that was
// never shown creates nothing.
void AdvertScreen::showBanner(bool on) {
  if (auto* r = on ? root() : root_.get())
    if (auto* b = banner_.get(); b && r) b->setActive(on);
}

void AdvertScreen::showFullScreen(AdFormat format) {
  if (!root()) return;
  format_ = format;
  if (auto* t = title_.get()) t->setText(formatTitle(format));
  if (auto* f = fullScreen_.get()) f->setActive(true);
}

void AdvertScreen::hideFullScreen() {
  if (auto* f = fullScreen_.get()) f->setActive(false);
}

// Does nothing until the canvas has been built. Seconds are rounded up, so 2.3 reads "Closes in 3
// s" and 0 appears only when no time is left; a negative value is clamped to 0.
void AdvertScreen::setSecondsLeft(double seconds) {
  auto* t = countdown_.get();
  if (!t) return;
  int whole = static_cast<int>(std::ceil(std::max(0.0, seconds)));
  t->setText(format_ == AdFormat::Rewarded ? fmt::format("Reward in {} s", whole) : fmt::format("Closes in {} s", whole));
}

}  // namespace platform
