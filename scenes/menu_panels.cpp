// The menu's titled panels: the pop-ups the home screen opens, the profile
// dialog, the exit question; and the economy's screens with the store and its
// overlay. Each closes by its button and by the back key.
#include <functional>
#include <string>

#include "core/catalog_loader.h"
#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/custom_race_screen.h"
#include "menus/exit_dialog.h"
#include "menus/main_menu_controller.h"
#include "menus/more_games_controller_full.h"
#include "menus/profile_dialog.h"
#include "menus/settings_screen_builder.h"
#include "menus/store_screen_builder.h"
#include "scenes/core_services.h"
#include "scenes/main_menu_parts.h"
#include "services/leader_board.h"
#include "ui_kit/country_select_box.h"
#include "ui_kit/ui_build.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using B = UiBuild;

namespace {

// Of the panels built in this file, only the more-games screen calls this itself; the profile and
// exit dialogs send their closing to a method of their own component.
void back() { MenuSoundManager::play(SoundEffectId::UI_BACK); }

// A panel component on an object named after it, its titled panel as the container (hidden).
template <typename Panel>
TitledPanel panel(GameObject* canvas, const std::string& name, const std::string& titleTerm, Vector2 size,
                  std::function<void(Panel*)> onClose, Panel** out = nullptr) {
  // The component sits on this outer object and only the container below it is hidden, so a panel
  // is shown by activating its container while the component's object is left as it is.
  auto* root = uiStretched(name, canvas);
  auto* component = root->addComponent<Panel>();
  // The component has to exist before the titled panel, because the close handler captures its
  // pointer. The handler also keeps its own copy of onClose, which outlives this call.
  TitledPanel p = B::titledPanel(root, "container", titleTerm, size, [component, onClose] { onClose(component); });
  component->container = p.root;
  p.root->setActive(false);
  if (out) *out = component;
  return p;
}

// The line takes its width from the body's sizeDelta, so it follows the size the panel was built
// with; y is the offset from the middle of the body.
void note(const TitledPanel& p, const std::string& term = "comingsoon", float y = 0) {
  uiTerm(uiPlaced("note", p.body, {0, y}, {p.body->getComponent<engine::RectTransform>()->sizeDelta().x, 60}), term, 26, TextAnchor::MiddleCenter, UiLook::dim, false);
}

void buildProfileDialog(GameObject* canvas) {
  // Filled by panel() through its last argument. The lambdas further down copy this pointer, so
  // they must be made after that call; the close handler is made while it is still null and
  // therefore gets the dialog as a parameter.
  ProfileDialog* dialog = nullptr;
  TitledPanel p = panel<ProfileDialog>(canvas, "ProfileDialog", "profile", {720, 480},
                                       [](ProfileDialog* d) { d->buttonCancelClicked(); }, &dialog);
  uiTerm(uiPlaced("caption", p.body, {0, 142}, {560, 32}), "yourname", 22, TextAnchor::MiddleCenter, UiLook::dim, false);
  auto* entry = uiPlaced("inputObject", p.body, {0, 96}, {480, 60});
  uiImage(entry, "button", Color::fromBytes(18, 20, 28));
  auto* field = entry->addComponent<engine::InputField>();
  field->characterLimit = 20;
  field->textComponent = B::label(entry, "text", "", 30, TextAnchor::MiddleCenter, Color::white(), true, false, 8);
  B::keep(entry, field->onValueChanged.subscribe([dialog](const std::string& v) { dialog->nameChanged(v); }));
  dialog->nameInput = field;
  dialog->inputObject = entry;
  // The label has the same place and size as the entry box above, so the two overlap when both are
  // active. A change to one position needs the same change to the other.
  dialog->nameLabel = uiText(uiPlaced("name", p.body, {0, 96}, {480, 60}), "", 32, TextAnchor::MiddleCenter, Color::white(), true);
  uiTerm(uiPlaced("countryCaption", p.body, {0, 36}, {560, 32}), "country", 22, TextAnchor::MiddleCenter, UiLook::dim, false);
  auto* country = CountrySelectBox::build(p.body, "countrySelectBox", {0, -10}, {480, 60});
  country->maxHeight = 4.5f * CountrySelectBox::kRowHeight;  // a half row below says the list goes on
  B::keep(p.root, country->eventListener.subscribe([dialog](const std::string& v) { dialog->countryChanged(v); }));
  dialog->countrySelectBox = country;
  // At x -130 and 130 with a width of 220, the two buttons cover -240 to -20 and 20 to 240, which
  // leaves a gap of 40 between them.
  auto* cancel = B::button(p.body, "cancelButton", {0.5f, 0.5f}, {-130, -110}, {220, 76}, "button_grey", "cancel", 30);
  B::onClick(cancel, [dialog] { dialog->buttonCancelClicked(); });
  auto* ok = B::button(p.body, "okButton", {0.5f, 0.5f}, {130, -110}, {220, 76}, "button_green", "ok", 30);
  B::onClick(ok, [dialog] { dialog->buttonOkClicked(); });
}

void buildExitDialog(GameObject* canvas) {
  ExitDialog* dialog = nullptr;
  // Closing the panel counts as staying: it ends in the same buttonCancelClicked as the stay
  // button, and only the quit button reaches buttonExitClicked.
  TitledPanel p = panel<ExitDialog>(canvas, "ExitDialog", "exittitle", {760, 500},
                                    [](ExitDialog* d) { d->buttonCancelClicked(); }, &dialog);
  note(p, "exitquestion", 150);
  // The other apps: a caption over three slots, each an icon over its name.
  auto* apps = uiPlaced("exitApps", p.body, {0, 30}, {696, 176});
  uiTerm(uiNode("caption", apps, {0.5f, 1}, {0, -14}, {696, 28}), "exitapps", 18, TextAnchor::MiddleCenter, UiLook::dim,
         false);
  // The slots shown stand in the middle of the row.
  auto* slots = uiPlaced("slots", apps, {0, -16}, {696, 140});
  // Three slots of 200 with two gaps of 20 take 640 of the row's 696; two slots take 420 and are
  // centred in the same way.
  auto* row = slots->addComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < 3; ++i) {
    auto* slot = uiPlaced("app" + std::to_string(i), slots, {0, 0}, {200, 140});
    ExitAppItemView view;
    view.container = slot;
    uiImage(slot, "button", UiLook::card);
    view.button = slot->addComponent<engine::Button>();
    auto* icon = uiNode("icon", slot, {0.5f, 1}, {0, -52}, {84, 84});
    view.icon = icon->addComponent<engine::RawImage>();
    // The icon lies over the slot's button, so it is kept from catching the pointer and the press
    // goes to the slot.
    view.icon->raycastTarget = false;
    view.name = uiText(uiNode("name", slot, {0.5f, 0}, {0, 20}, {188, 30}), "", 20, TextAnchor::MiddleCenter,
                       Color::white(), true);
    slot->setActive(false);  // until its icon arrives
    // Pushed once its four fields are set, since the list stores a copy of the view and later
    // changes to the local one would not reach it.
    dialog->exitAppsUI.push_back(view);
  }
  dialog->exitAppsContainer = apps;
  // The row is hidden as a whole as well as slot by slot, so an app is seen only when both its
  // slot and this container are active.
  apps->setActive(false);
  auto* stay = B::button(p.body, "StayButton", {0.5f, 0.5f}, {-140, -130}, {240, 76}, "button_green", "stay", 30);
  B::onClick(stay, [dialog] { dialog->buttonCancelClicked(); });
  auto* quit = B::button(p.body, "QuitButton", {0.5f, 0.5f}, {140, -130}, {240, 76}, "button_grey", "quit", 30);
  B::onClick(quit, [dialog] { dialog->buttonExitClicked(); });
}

// The more-games screen keeps itself across scene loads: its own canvas, over the menu's.
void buildMoreGamesScreen() {
  auto* root = GameObject::create("MoreGamesControllerFull", nullptr, false);
  root->addComponent<engine::Canvas>()->sortingOrder = 5;
  engine::RectTransform::of(root);
  auto* more = root->addComponent<MoreGamesControllerFull>();
  more->url = ensureCoreServices().moreGamesUrl;
  // Built directly and not through panel(), which would hang it under the menu's canvas. The
  // handler therefore plays the back sound itself before it hides the screen.
  TitledPanel p = B::titledPanel(root, "screen", "moregames", {720, 360}, [more] {
    back();
    more->Hide();
  });
  note(p, "moregames_opened", 20);
  more->screen = p.root;
  p.root->setActive(false);
  // Activated last, when the url and the screen are set and the screen is hidden, so nothing that
  // starts with the object finds them empty.
  root->setActive(true);
}

}  // namespace

// The more-games screen gets no canvas because it creates its own root object. The two dialogs and
// that screen are left hidden when this returns.
void buildMenuPanels(GameObject* canvas, MainMenuController* /*controller*/) {
  const Vector2 size{720, 400};
  buildCustomRaceScreen(canvas);
  buildSettingsScreen(canvas);
  buildLeaderBoardScreen(canvas);
  buildEconomyScreens(canvas, ensureCoreServices());
  buildStoreScreen(canvas);
  buildPurchaseTipMessagePlane();
  buildProfileDialog(canvas);
  buildExitDialog(canvas);
  buildMoreGamesScreen();
}

}  // namespace game
