/*
 * Builds the widget trees of the economy screens and hands their components pointers to the
 * widgets they work with. buildStoreScreen reads the pack catalogue once, makes a card per pack
 * and keeps each card's labels in a slot on the StoreScreen; price and amount texts start empty
 * and balances at 0. Clicks go back into the component through lambdas that hold it as a raw
 * pointer, so it has to live as long as its buttons. Each builder registers the economy sprites
 * before it makes a picture, and leaves its panels hidden.
 */
#include "menus/store_screen_builder.h"

#include <string>
#include <vector>

#include "core/game_root.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "menus/bike_picture.h"
#include "menus/economy_sprites.h"
#include "menus/economy_ui.h"
#include "menus/promotion_popup.h"
#include "menus/purchase_tip_message_plane.h"
#include "menus/store_screen.h"
#include "ui_kit/ui_build.h"
#include "ui_kit/ui_builder.h"
#include "ui_kit/ui_palette.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using E = EconomyUi;

namespace {

constexpr float kEdge = 32;
constexpr Vector2 kCard{212, 380};
constexpr float kCardGap = 20;

// Centres a row of cards on x 0, one card and one gap (232) apart: three cards stand at -232, 0
// and 232, four at -348, -116, 116 and 348. Five take 1140 of the tabs' 1200 width, a sixth would
// run over it.
float cardX(int i, int count) { return (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * (kCard.x + kCardGap); }

// A balance of the header: the mark and the figure.
engine::Text* balance(GameObject* header, const std::string& name, float x, float width, const std::string& icon,
                      Color color) {
  auto* pill = uiNode(name, header, {1, 0.5f}, {x, 0}, {width, 52});
  uiImage(pill, "button", Color::fromBytes(18, 20, 28, 230))->raycastTarget = false;
  UiBuild::decor(uiNode("icon", pill, {0, 0.5f}, {30, 0}, {38, 38}), icon);
  return uiText(uiNode("figure", pill, {1, 0.5f}, {-16, 0}, {width - 70, 44}, {1, 0.5f}), "0", 28,
                TextAnchor::MiddleRight, color, true);
}

// The VIP points a pack adds: "+5" and "VIP" about the card's middle.
engine::Text* vipLine(GameObject* card, float y) {
  // The number ends at x 4 and the caption starts at x 10, so the gap stays 6 however many digits
  // the number has. Only the number is returned, for the screen to fill.
  auto* row = uiPlaced("vip", card, {0, y}, {190, 30});
  auto* t = uiText(uiNode("vipPointLabel", row, {0.5f, 0.5f}, {4, 0}, {90, 30}, {1, 0.5f}), "", 22,
                   TextAnchor::MiddleRight, UiPalette::vipColor, true);
  uiTerm(uiNode("caption", row, {0.5f, 0.5f}, {10, 0}, {80, 30}, {0, 0.5f}), "vip", 22, TextAnchor::MiddleLeft,
         UiPalette::vipColor, true);
  return t;
}

// A tab is a toggle whose gold frame is its on mark. The frame is made before the label so that it
// lies under it, and starts disabled to match a toggle that is off.
engine::Toggle* tab(GameObject* row, engine::ToggleGroup* group, const std::string& name, const std::string& term,
                    float x, Color labelColor) {
  auto* go = uiPlaced(name, row, {x, 0}, {220, 56});
  auto* bg = uiImage(go, "button", E::cardColor);
  auto* t = go->addComponent<engine::Toggle>();
  t->targetGraphic = bg;
  auto* on = uiStretched("on", go);
  t->graphic = UiBuild::decor(on, "frame", UiLook::gold);
  t->graphic->setEnabled(false);
  uiTerm(uiStretched("label", go), term, 28, TextAnchor::MiddleCenter, labelColor, true);
  t->setGroup(group);
  return t;
}

// Slots are copied into store->coinPacks as they are finished, so nothing may keep a pointer to
// one: a later push_back can move them all. An empty catalogue leaves the tab without cards.
void buildCoinsTab(StoreScreen* store, GameObject* tabGO, const std::vector<CoinPack>& packs) {
  const int n = static_cast<int>(packs.size());
  for (int i = 0; i < n; ++i) {
    CoinPackSlot slot;
    slot.sku = packs[static_cast<size_t>(i)].sku;
    auto* card = E::card(tabGO, slot.sku, {cardX(i, n), 0}, kCard);
    slot.card = card;
    // Picture sizes start at 2 and stop at 6: packs 0 to 4 get 2, 3, 4, 5 and 6, and further packs
    // repeat 6.
    E::picture(card, "picture", {0, 90}, {150, 150}, EconomySprites::coins(std::min(i + 2, 6)));
    slot.coinsLabel = E::text(card, "coinsLabel", {0, -18}, {196, 44}, "", 34, UiPalette::coinColor, true);
    slot.vipPointLabel = vipLine(card, -60);
    GameObject* buyGO = nullptr;
    // Made without a handler, because the handler needs the button's own object, which exists only
    // after this call. The click passes that object on, and the slot keeps the same pointer to be
    // matched against.
    auto* buy = E::button(card, "buyButton", {0, -138}, {180, 64}, "button_green", "", 28, nullptr, true);
    buyGO = buy->gameObject();
    UiBuild::onClick(buy, [store, buyGO] { store->buttonCoinPackClicked(buyGO); });
    slot.container = buyGO;
    slot.priceLabel = E::captionOf(buy);
    store->coinPacks.push_back(slot);
  }
}

// Works like the coins tab, with one more place in the row for the case: four packs give n = 5,
// the packs at -464, -232, 0 and 232 and the case at 464. With no packs the case stands alone at
// 0.
void buildTicketsTab(StoreScreen* store, GameObject* tabGO, const std::vector<TicketPack>& packs) {
  const int n = static_cast<int>(packs.size()) + 1;  // and the premium case
  const int ticketSizes[] = {1, 2, 3, 3};
  for (int i = 0; i < n - 1; ++i) {
    TicketPackSlot slot;
    // The slot's sku holds the ticket pack's id here, whereas coin slots take the pack's sku.
    slot.sku = packs[static_cast<size_t>(i)].id;
    auto* card = E::card(tabGO, slot.sku, {cardX(i, n), 0}, kCard);
    slot.card = card;
    E::picture(card, "picture", {0, 90}, {150, 150}, EconomySprites::tickets(ticketSizes[std::min(i, 3)]));
    slot.ticketsLabel = E::text(card, "ticketsLabel", {0, -18}, {196, 44}, "", 34, UiPalette::ticketColor, true);
    slot.vipPointLabel = vipLine(card, -60);
    auto* ribbon = uiNode("ribbon", card, {1, 1}, {-8, -24}, {110, 38}, {1, 0.5f});
    UiBuild::decor(ribbon, EconomySprites::ribbon, Color::fromBytes(245, 140, 30));
    slot.discountLabel = uiText(uiNode("discountLabel", ribbon, {0, 0.5f}, {10, 0}, {84, 34}, {0, 0.5f}), "", 20,
                                TextAnchor::MiddleLeft, UiLook::darkLabel, true);
    auto* buy = E::button(card, "buyButton", {0, -138}, {180, 64}, "button_green", "", 28, nullptr, true);
    GameObject* buyGO = buy->gameObject();
    UiBuild::onClick(buy, [store, buyGO] { store->buttonTicketPackClicked(buyGO); });
    slot.container = buyGO;
    slot.priceLabel = E::captionOf(buy);
    store->ticketPacks.push_back(slot);
  }
  // The premium case of the case reel, bought here.
  auto* card = E::card(tabGO, "premiumCase", {cardX(n - 1, n), 0}, kCard, Color::fromBytes(60, 44, 84));
  E::picture(card, "picture", {0, 90}, {150, 150}, EconomySprites::premiumCase);
  E::term(card, "name", {0, -18}, {204, 44}, "premiumcase", 24, Color::white(), true)->wrap = false;
  store->premiumCaseVipLabel = vipLine(card, -60);
  auto* buy = E::button(card, "buyButton", {0, -138}, {180, 64}, "button_green", "", 28,
                        [store] { store->buyPremiumCase(); }, true);
  store->premiumCasePriceLabel = E::captionOf(buy);
  store->premiumCaseCard = card;
}

void buildFreeTab(StoreScreen* store, GameObject* tabGO) {
  E::term(tabGO, "title", {0, 170}, {900, 44}, "followus", 30, Color::white(), true);
  E::term(tabGO, "caption", {0, 126}, {900, 34}, "followuscaption", 22, E::dimText);
  struct Page {
    const char* name;
    const char* icon;
    const char* term;
    Color color;
    float x;
  };
  for (const Page& p : {Page{"likePage", EconomySprites::pageLike, "likeourpage", Color::fromBytes(70, 120, 220), -210},
                        Page{"newsPage", EconomySprites::pageNews, "followournews", Color::fromBytes(40, 170, 220), 210}}) {
    auto* card = E::card(tabGO, p.name, {p.x, -60}, {380, 280});
    E::picture(card, "icon", {0, 62}, {96, 96}, p.icon, p.color);
    E::term(card, "title", {0, -20}, {340, 40}, p.term, 26, Color::white(), true);
    // Compared as a string, since == on two char pointers would compare addresses. The result is
    // captured by value: p refers into a temporary list that is gone by the time of a click.
    const bool like = std::string(p.name) == "likePage";
    E::button(card, "openButton", {0, -94}, {240, 64}, "button_green", "visit", 28, [store, like] {
      if (like) store->displayFacebookPage();
      else store->displayTwitterPage();
    });
  }
}

void buildVipTab(StoreScreen* store, GameObject* tabGO) {
  E::picture(tabGO, "crown", {-470, 150}, {80, 80}, EconomySprites::crown, UiPalette::vipColor);
  E::term(tabGO, "pointsCaption", {-260, 168}, {300, 30}, "yourvippoints", 22, E::dimText, false, TextAnchor::MiddleLeft);
  store->vipPoint = E::text(tabGO, "vipPoint", {-260, 128}, {300, 52}, "0", 44, UiPalette::vipColor, true,
                            TextAnchor::MiddleLeft);

  // The bar in five equal bands, one per level, and the level cells under its band ends.
  auto* row = uiPlaced("levels", tabGO, {-40, 20}, {1000, 200});
  auto* barBg = uiPlaced("vipBarBg", row, {0, 50}, {1000, 22});
  UiBuild::decor(barBg, "bar", Color::fromBytes(60, 64, 80));
  // Pinned by its left end with width 0, so giving it a width makes it grow to the right from an
  // empty bar.
  auto* fg = uiNode("vipBarFg", barBg, {0, 0.5f}, {0, 0}, {0, 22}, {0, 0.5f});
  UiBuild::decor(fg, "bar", UiPalette::vipColor);
  store->vipBarBg = engine::RectTransform::of(barBg);
  store->vipBarFg = engine::RectTransform::of(fg);
  for (int i = 0; i < 5; ++i) {
    // Cell centres fall at -300, -100, 100, 300 and 500, where each 200 wide band ends. The last
    // cell sticks out 75 past the row, which still fits the tab because the row is shifted by -40.
    auto* cell = uiPlaced("vipLevel" + std::to_string(i + 1) + "Bg", row, {-500 + 200.0f * static_cast<float>(i + 1), -18}, {150, 78});
    store->vipLevelBg[static_cast<size_t>(i)] = UiBuild::decor(cell, "button_grey");
    uiText(uiPlaced("level", cell, {0, 14}, {140, 32}), "VIP " + std::to_string(i + 1), 24, TextAnchor::MiddleCenter,
           Color::white(), true);
    store->vipLevelPoint[static_cast<size_t>(i)] =
        uiText(uiPlaced("vipLevelPoint", cell, {0, -18}, {140, 28}), "", 20, TextAnchor::MiddleCenter, Color::white());
  }
  // Made after the cells so that it draws over them, and 12 larger each way, which leaves a rim of
  // 6 around a cell. It starts at x 0, between two cells, until it is moved to a level.
  auto* selected = uiPlaced("vipSelected", row, {0, -18}, {162, 90});
  UiBuild::decor(selected, "frame", UiLook::gold);
  store->vipSelected = engine::RectTransform::of(selected);
  // Drawn above the bar at the level's band end, from the same place as the cell.
  auto* tick = uiNode("vipBarTick", row, {0.5f, 0.5f}, {0, -18}, {30, 30}, {0.5f, -1.05f});
  UiBuild::decor(tick, "icon_arrow_down", UiLook::gold);
  store->vipBarTick = engine::RectTransform::of(tick);

  E::term(tabGO, "perks", {0, -112}, {1100, 64}, "vipperks", 22, Color::white());
  E::button(tabGO, "addVipPointButton", {0, -182}, {320, 64}, "button_green", "getvippoints", 28,
            [store] { store->addVipPoint(); });
}

}  // namespace

StoreScreen* buildStoreScreen(GameObject* parent) {
  EconomySprites::registerAll();
  // Inactive until built: the store shows its first tab when it wakes.
  auto* go = uiStretched("storeScreen", parent, false);
  auto* store = go->addComponent<StoreScreen>();
  auto* container = uiStretched("container", go);
  uiImage(container, "square", Color::fromBytes(20, 22, 32));
  store->container = container;

  // The header: back at the top left, the title, and the balances the purchases change.
  auto* header = uiNode("header", container, {0.5f, 1}, {0, -44}, {1280, 88});
  // With anchors at both top corners the header follows the container's width, and the size delta
  // of 0 below adds nothing to it.
  engine::RectTransform::of(header)->setAnchors({0, 1}, {1, 1});
  engine::RectTransform::of(header)->setSizeDelta({0, 88});
  auto* back = UiBuild::iconButton(header, "closeButton", {0, 0.5f}, {kEdge + 28, 0}, 56, "icon_back");
  UiBuild::onClick(back, [store] { store->closeClicked(); });
  uiTerm(uiNode("title", header, {0, 0.5f}, {kEdge + 72, 0}, {400, 56}, {0, 0.5f}), "store", 44, TextAnchor::MiddleLeft,
         UiLook::gold, true);
  // The tickets pill is centred at -117 and reaches from -202 to -32, kEdge from the right. The
  // coins pill, 220 wide about -328, ends at -218, which leaves a gap of 16.
  store->ticketsBalance = balance(header, "ticketsBalance", -(kEdge + 85), 170, EconomySprites::tickets(1),
                                  UiPalette::ticketColor);
  store->coinsBalance = balance(header, "coinsBalance", -(kEdge + 170 + 16 + 110), 220, EconomySprites::coins(1),
                                UiPalette::coinColor);

  // The tabs.
  auto* tabs = uiNode("tabs", container, {0.5f, 1}, {0, -124}, {960, 56});
  auto* group = tabs->addComponent<engine::ToggleGroup>();
  store->coinsToggle = tab(tabs, group, "coinsToggle", "coins", -354, Color::white());
  store->ticketsToggle = tab(tabs, group, "ticketsToggle", "tickets", -118, Color::white());
  store->freeToggle = tab(tabs, group, "freeToggle", "free", 118, Color::white());
  store->vipToggle = tab(tabs, group, "vipToggle", "vip", 354, UiPalette::vipColor);
  // Set before any handler is subscribed, so building the screen can't call tabCoinsClicked while
  // the tab contents are still null.
  store->coinsToggle->setIsOn(true, false);
  // A tab change reports twice, off for the old toggle and on for the new one, so the state is
  // passed on for the store to tell them apart.
  store->bindings += store->coinsToggle->onValueChanged.subscribe([store](bool on) { store->tabCoinsClicked(on); });
  store->bindings += store->ticketsToggle->onValueChanged.subscribe([store](bool on) { store->tabTicketsClicked(on); });
  store->bindings += store->freeToggle->onValueChanged.subscribe([store](bool on) { store->tabFreeClicked(on); });
  store->bindings += store->vipToggle->onValueChanged.subscribe([store](bool on) { store->tabVipClicked(on); });

  // The tabs' contents.
  const Vector2 area{1200, 420};
  auto content = [&](const char* name) { return uiNode(name, container, {0.5f, 0.5f}, {0, -48}, area); };
  store->coinsTabGO = content("coinsTab");
  store->ticketsTabGO = content("ticketsTab");
  store->freeTabGO = content("freeTab");
  store->vipTabGO = content("vipTab");
  // Without a GameRoot the catalogue stays empty: the coins tab has no cards and the tickets tab
  // only the case. The cards are made from this one reading, so a later change of the catalogue
  // adds none.
  StoreCatalog catalog;
  if (auto* root = GameRoot::instance()) catalog = root->storedata;
  buildCoinsTab(store, store->coinsTabGO, catalog.coinPacks);
  buildTicketsTab(store, store->ticketsTabGO, catalog.ticketPacks);
  buildFreeTab(store, store->freeTabGO);
  buildVipTab(store, store->vipTabGO);
  // A child of the container, not of the VIP tab, so hiding that tab doesn't hide it.
  store->vipComment = uiText(uiNode("vipComment", container, {0.5f, 0}, {0, 52}, {1100, 40}), "", 24,
                             TextAnchor::MiddleCenter, UiPalette::vipColor, true);
  // The panel is hidden before the screen's object is switched on, so the store wakes with its
  // references set but closed. The object itself stays active.
  container->setActive(false);
  go->setActive(true);
  return store;
}

PurchaseTipMessagePlane* buildPurchaseTipMessagePlane() {
  EconomySprites::registerAll();
  auto* root = GameObject::create("purchaseOverlay");
  root->addComponent<engine::Canvas>()->sortingOrder = 150;  // over the screens and the message pop-up
  engine::RectTransform::of(root);
  auto* mask = uiStretched("mask", root, false);
  auto* overlay = root->addComponent<PurchaseTipMessagePlane>();
  overlay->mask = uiImage(mask, "square", Color{0, 0, 0, 0.6f});

  auto panel = [&](const char* name) {
    auto* p = uiPlaced(name, root, {0, 0}, {560, 240});
    uiImage(p, "panel", UiLook::panel.withAlpha(1));
    p->setActive(false);
    return p;
  };
  overlay->process = panel("process");
  auto* spinner = E::picture(overlay->process, "spinner", {0, 44}, {72, 72}, "icon_star", UiLook::gold);
  // Linear ease keeps the speed even where one turn joins the next; an ease that slows at the ends
  // would make the endless spin pulse.
  engine::Tweens::rotate(spinner->gameObject(), {0, 0, -360}, 1.6f).setEase(engine::Ease::Linear).setLoops(-1).setRealTime();
  E::term(overlay->process, "text", {0, -52}, {520, 44}, "purchase_waiting", 28, Color::white(), true);

  overlay->fail = panel("fail");
  E::picture(overlay->fail, "icon", {0, 70}, {56, 56}, "icon_close", Color::fromBytes(240, 90, 80));
  overlay->failText = E::text(overlay->fail, "failText", {0, 8}, {520, 44}, "", 30, Color::white(), true);
  overlay->failText->setText(engine::Localization::get("purchase_notdone"));
  // The only button of the overlay: the process and success panels have nothing to press, so code
  // has to take them down.
  E::button(overlay->fail, "closeButton", {0, -70}, {200, 60}, "button_grey", "ok", 28, [overlay] { overlay->OnClickedCloseBtn(); });

  overlay->success = panel("success");
  E::term(overlay->success, "text", {0, 0}, {520, 44}, "purchase_done", 28, UiPalette::ticketColor, true);
  return overlay;
}

PromotionPopup* buildPromotionPopup(GameObject* parent) {
  EconomySprites::registerAll();
  auto* go = uiStretched("PromotionPopup", parent);
  auto* popup = go->addComponent<PromotionPopup>();
  // Only this shade is switched off at the end; go is left as it is, so closing the pop-up doesn't
  // switch off the component.
  auto* shade = uiStretched("container", go);
  popup->container = shade;
  auto* box = E::popupBox(shade, {720, 480}, "specialoffer", [popup] { popup->buttonCloseClicked(); });
  auto* stage = uiPlaced("stage", box, {0, 60}, {420, 220});
  UiBuild::decor(stage, "panel", E::cardColor);
  popup->image = E::picture(stage, "image", {0, 0}, {380, 200}, BikePicture::sprite);
  popup->carName = E::text(box, "carName", {0, -80}, {600, 40}, "", 30, Color::white(), true);
  popup->oldPriceLabel = E::oldPrice(box, "oldPriceLabel", {-150, -160}, 200);
  auto* buy = E::button(box, "buyButton", {90, -160}, {260, 72}, "button_green", "", 32,
                        [popup] { popup->buttonBuyClicked(); }, true);
  popup->priceLabel = E::captionOf(buy);
  // Finds the box by its path, so the name container above and the box's own name have to stay in
  // step with it.
  popup->popupAnimation = E::popAnimation(go, "container/box");
  shade->setActive(false);
  return popup;
}

}  // namespace game
