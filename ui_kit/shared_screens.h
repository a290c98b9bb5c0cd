// Screens that both the race interface and the menus open: the store, the
// promotion pop-up, the settings and the loading screen; and the bike pictures both show. Each screen lives in its own folder
// (the store and the pop-up in menus/, the loading screen in race_ui/); the
// scene that builds a screen wires its hooks here, so a screen of one folder
// opens another's without including it. An unwired hook does nothing and
// answers false: a scene without a store simply has nothing to open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {
class UiTexture;
}

namespace game {

enum class StoreTab { Coin, Ticket, Vip };

struct StoreScreenLink {
  static inline std::function<void(StoreTab)> display;
  static inline std::function<void(bool force)> hide;  // force: without the back sound
  static inline std::function<bool()> isOpen;
  // Raised by the store when such a purchase has been granted.
  static inline engine::Event<> ticketPurchased;
  static inline engine::Event<> customModePurchased;

  static void open(StoreTab tab) {
    if (display) display(tab);
  }
  static void close(bool force) {
    if (hide) hide(force);
  }
  static bool opened() { return isOpen && isOpen(); }
};

struct PromotionPopupLink {
  static inline std::function<bool()> hasPromotion;  // picks the promotion to offer, if any
  static inline std::function<void()> display;

  static bool available() { return hasPromotion && hasPromotion(); }
  static void open() {
    if (display) display();
  }
};

struct LoadingScreenLink {
  static inline std::function<void(bool isRace, bool isOnline)> display;
  static inline std::function<void()> hide;
  static inline std::function<bool()> isOpen;

  static void open(bool isRace, bool isOnline) {
    if (display) display(isRace, isOnline);
  }
  static void close() {
    if (hide) hide();
  }
  static bool opened() { return isOpen && isOpen(); }
};

class BikeSnapshot;

// The menus' bike portraits (BikePortraitRenderer): a picture the caller owns, or
// none when the scene has no renderer or nothing to draw on.
struct BikePortraitLink {
  static inline std::function<std::shared_ptr<engine::UiTexture>(const BikeSnapshot&)> render;
  static inline std::function<std::shared_ptr<engine::UiTexture>(const std::string&)> renderModel;

  static std::shared_ptr<engine::UiTexture> of(const BikeSnapshot& loadout) {
    return render ? render(loadout) : nullptr;
  }
  static std::shared_ptr<engine::UiTexture> ofModel(const std::string& model) {
    return renderModel ? renderModel(model) : nullptr;
  }
  // The loadout's picture as the sprite `name` for the cards that show sprites
  // (it keeps its proportions in any slot; a later picture under the same name
  // replaces it everywhere it shows). `name`, or empty when nothing was drawn.
  static std::string spriteOf(const BikeSnapshot& loadout, const std::string& name);
};

// The settings screen (menus/) wires it when it wakes and clears it when it goes.
struct SettingsScreenLink {
  static inline std::function<void()> display;
  static inline std::function<void()> hide;
  static inline std::function<bool()> isOpen;

  static void open() {
    if (display) display();
  }
  static void close() {
    if (hide) hide();
  }
  static bool opened() { return isOpen && isOpen(); }
};

// Forgets every hook (a new scene wires its own; tests start clean).
void resetSharedScreenLinks();

}  // namespace game
