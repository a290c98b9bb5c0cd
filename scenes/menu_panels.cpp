// The menu's titled panels: the screens still to come (garage, online lobby),
// the pop-ups the home screen opens, the profile dialog, the exit question;
// and the economy's screens with the store and its overlay. Each closes by
// its button and by the back key.
#include <functional>
#include <string>

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/custom_race_screen.h"
#include "menus/exit_dialog.h"
#include "menus/garage_screen.h"
#include "menus/main_menu_controller.h"
#include "menus/more_games_controller_full.h"
#include "menus/online_lobby_screen.h"
#include "menus/profile_dialog.h"
#include "menus/settings_screen.h"
#include "menus/store_screen_builder.h"
#include "scenes/core_services.h"
#include "scenes/main_menu_parts.h"
#include "services/leader_board.h"
#include "ui_kit/ui_build.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using B = UiBuild;

namespace {

void back() { MenuSoundManager::play(SoundEffectId::UI_BACK); }

// A panel component on an object named after it, its titled panel as the container (hidden).
template <typename Panel>
TitledPanel panel(GameObject* canvas, const std::string& name, const std::string& titleTerm, Vector2 size,
                  std::function<void(Panel*)> onClose, Panel** out = nullptr) {
  auto* root = uiStretched(name, canvas);
  auto* component = root->addComponent<Panel>();
  TitledPanel p = B::titledPanel(root, "container", titleTerm, size, [component, onClose] { onClose(component); });
  component->container = p.root;
  p.root->setActive(false);
  if (out) *out = component;
  return p;
}

void note(const TitledPanel& p, const std::string& term = "comingsoon", float y = 0) {
  uiTerm(uiPlaced("note", p.body, {0, y}, {p.body->getComponent<engine::RectTransform>()->sizeDelta().x, 60}), term, 26, TextAnchor::MiddleCenter, UiLook::dim, false);
}

engine::Text* headline(const TitledPanel& p, float y) {
  return uiText(uiPlaced("headline", p.body, {0, y}, {p.body->getComponent<engine::RectTransform>()->sizeDelta().x, 56}), "", 34, TextAnchor::MiddleCenter, Color::white(), true);
}

void buildProfileDialog(GameObject* canvas) {
  ProfileDialog* dialog = nullptr;
  TitledPanel p = panel<ProfileDialog>(canvas, "ProfileDialog", "profile", {720, 400},
                                       [](ProfileDialog* d) { d->buttonCancelClicked(); }, &dialog);
  uiTerm(uiPlaced("caption", p.body, {0, 70}, {560, 32}), "yourname", 22, TextAnchor::MiddleCenter, UiLook::dim, false);
  auto* entry = uiPlaced("inputObject", p.body, {0, 20}, {480, 64});
  uiImage(entry, "button", Color::fromBytes(18, 20, 28));
  auto* field = entry->addComponent<engine::InputField>();
  field->characterLimit = 20;
  field->textComponent = B::label(entry, "text", "", 30, TextAnchor::MiddleCenter, Color::white(), true, false, 8);
  B::keep(entry, field->onValueChanged.subscribe([dialog](const std::string& v) { dialog->nameChanged(v); }));
  dialog->nameInput = field;
  dialog->inputObject = entry;
  dialog->nameLabel = uiText(uiPlaced("name", p.body, {0, 20}, {480, 64}), "", 32, TextAnchor::MiddleCenter, Color::white(), true);
  auto* ok = B::button(p.body, "okButton", {0.5f, 0.5f}, {0, -80}, {240, 76}, "button_green", "ok", 30);
  B::onClick(ok, [dialog] { dialog->buttonOkClicked(); });
}

void buildExitDialog(GameObject* canvas) {
  ExitDialog* dialog = nullptr;
  TitledPanel p = panel<ExitDialog>(canvas, "ExitDialog", "exittitle", {720, 380}, [](ExitDialog* d) {
    back();
    d->hide();
  }, &dialog);
  note(p, "exitquestion", 50);
  auto* stay = B::button(p.body, "StayButton", {0.5f, 0.5f}, {-140, -70}, {240, 76}, "button_green", "stay", 30);
  B::onClick(stay, [dialog] {
    back();
    dialog->hide();
  });
  auto* quit = B::button(p.body, "QuitButton", {0.5f, 0.5f}, {140, -70}, {240, 76}, "button_grey", "quit", 30);
  B::onClick(quit, [dialog] { dialog->buttonQuitClicked(); });
}

}  // namespace

void buildMenuPanels(GameObject* canvas, MainMenuController* controller) {
  const Vector2 size{720, 400};
  {
    GarageScreen* garage = nullptr;
    TitledPanel p = panel<GarageScreen>(canvas, "GarageScreen", "garage", size, [controller](GarageScreen*) {
      controller->buttonGarageBackClicked();
    }, &garage);
    garage->bikeLabel = headline(p, 50);
    note(p, "comingsoon", -30);
    controller->garageController = garage;
  }
  note(panel<OnlineLobbyScreen>(canvas, "OnlineLobbyScreen", "mode_online", size,
                                [](OnlineLobbyScreen* s) { s->OnButtonBackClicked(); }));
  buildCustomRaceScreen(canvas);
  note(panel<MoreGamesControllerFull>(canvas, "MoreGamesControllerFull", "moregames", size,
                                      [](MoreGamesControllerFull* s) {
                                        back();
                                        s->Hide();
                                      }));
  note(panel<SettingsScreen>(canvas, "SettingsScreen", "settings", size,
                             [](SettingsScreen* s) { s->buttonCloseClicked(); }));
  buildLeaderBoardScreen(canvas);
  buildEconomyScreens(canvas, ensureCoreServices());
  buildStoreScreen(canvas);
  buildPurchaseTipMessagePlane();
  buildProfileDialog(canvas);
  buildExitDialog(canvas);
}

}  // namespace game
