/*
 * Assembles the settings screen in code as a tree of objects and returns the component that runs
 * it. Captions and controls share one grid of two columns and five rows, so changing a width or a
 * row constant moves both together. Each control is built, stored in a field of the screen and
 * then subscribed to one of the screen's handlers, which means the starting values set here come
 * before anyone listens. The root object is switched on last, when the fields are filled.
 */
#include "menus/settings_screen_builder.h"

#include <string>

#include "core/menu_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "menus/settings_screen.h"
#include "ui_kit/localized_select_box.h"
#include "ui_kit/toggle_switch.h"
#include "ui_kit/ui_build.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using B = UiBuild;

namespace {

// Two columns of five rows in the panel's body: a caption on the left of each
// row, its control on the right.
constexpr float kColumnX = 278, kColumnWidth = 500, kControlWidth = 272;
// Row centres from the top down, 80 apart; the row arguments below index this directly and must
// stay within 0 to 4.
constexpr float kRowY[] = {196, 116, 36, -44, -124};
const Color kTrack = Color::fromBytes(70, 74, 90);

// Centre of a control whose right edge meets its column's right edge. For column 1 that is 278 +
// 250 - 136 = 392, so the control spans 256 to 528; for column 0 it is -164.
Vector2 controlAt(int column, int row) {
  const float x = (column == 0 ? -kColumnX : kColumnX) + kColumnWidth / 2 - kControlWidth / 2;
  return {x, kRowY[row]};
}

// The caption takes what the control leaves free, less a gap of 16: 500 - 272 - 16 = 212. In
// column 0 it spans -528 to -316, and the control begins at -300.
void caption(GameObject* body, const std::string& name, int column, int row, const std::string& term) {
  const float left = (column == 0 ? -kColumnX : kColumnX) - kColumnWidth / 2;
  auto* go = uiPlaced(name, body, {left + (kColumnWidth - kControlWidth - 16) / 2, kRowY[row]},
                      {kColumnWidth - kControlWidth - 16, 56});
  uiTerm(go, term, 24, TextAnchor::MiddleLeft, UiLook::dim, false);
}

// One half of a two-way choice: grey, green while chosen.
engine::Toggle* segment(GameObject* body, const std::string& name, Vector2 pos, const std::string& term,
                        engine::ToggleGroup* group) {
  // Callers place the two halves 68 either side of the control's centre, so widths of 132 leave a
  // gap of 4 and the pair, 268 wide, fits the 272 of a control.
  auto* go = uiPlaced(name, body, pos, {132, 56});
  auto* back = uiImage(go, "button", kTrack);
  auto* on = uiStretched("on", go);
  auto* check = uiImage(on, "button_green");
  // The green picture lies over the grey one; it takes no presses, so they reach the grey one
  // beneath.
  check->raycastTarget = false;
  uiTerm(uiStretched("label", go), term, 24, TextAnchor::MiddleCenter, Color::white(), true);
  auto* toggle = go->addComponent<engine::Toggle>();
  toggle->targetGraphic = back;
  toggle->graphic = check;
  toggle->setGroup(group);
  return toggle;
}

// Range, value and subscription are left to the caller.
engine::Slider* slider(GameObject* body, const std::string& name, Vector2 pos) {
  auto* go = uiPlaced(name, body, pos, {kControlWidth, 56});
  uiImage(go, "square", Color::clear());  // the whole row takes presses
  // The bar stops 16 short of the row at both ends, which leaves room for the handle when it sits
  // at an end of the bar.
  auto* bar = uiPlaced("bar", go, {0, 0}, {kControlWidth - 32, 12});
  B::decor(bar, "bar", kTrack);
  auto* fill = uiStretched("fill", bar);
  B::decor(fill, "bar", Color::fromBytes(60, 190, 80));
  auto* handle = uiPlaced("handle", bar, {0, 0}, {36, 36});
  B::decor(handle, "circle", Color::fromBytes(236, 238, 244));
  auto* s = go->addComponent<engine::Slider>();
  s->fillRect = RectTransform::of(fill);
  s->handleRect = RectTransform::of(handle);
  return s;
}

// A select box in the right-hand column. The options must not be empty, because the first becomes
// the starting value.
LocalizedSelectBox* dropDown(GameObject* body, const std::string& name, int row, std::vector<std::string> options,
                             const std::string& prefix) {
  auto* box = LocalizedSelectBox::build(body, name, controlAt(1, row), {kControlWidth, 56});
  box->options = std::move(options);
  // Read from the box, since the parameter has just been moved from.
  box->value = box->options.front();
  box->localizationPrefix = prefix;
  // Four rows is also the length of the longest list built below, so those lists fit without being
  // cut.
  box->maxHeight = 4 * LocalizedSelectBox::kRowHeight;
  return box;
}

}  // namespace

// The handlers hold the bare screen pointer and so must not outlive the root that carries the
// screen; that is why their subscriptions are handed over for keeping together with the root.
SettingsScreen* buildSettingsScreen(GameObject* canvas) {
  auto* root = GameObject::create("SettingsScreen", canvas, false);
  RectTransform::of(root)->stretch();
  auto* screen = root->addComponent<SettingsScreen>();
  TitledPanel p = B::titledPanel(root, "container", "settings", {1120, 608}, [screen] { screen->buttonCloseClicked(); });
  screen->container = p.root;
  // The panel has its own switch: turning the root on at the end does not bring the panel into
  // view.
  p.root->setActive(false);
  GameObject* body = p.body;

  // Left: sound, music, sensitivity, speed unit, traffic side.
  caption(body, "sfxCaption", 0, 0, "settings_sound");
  // Moved 48 left of the control's centre, from -164 to -212.
  screen->sfxToggle = ToggleSwitch::build(body, "sfxToggle", controlAt(0, 0) + Vector2{-48, 0});
  B::keep(root, screen->sfxToggle->eventListener.subscribe([screen](bool on) { screen->sfxChanged(on); }));
  caption(body, "musicCaption", 0, 1, "settings_music");
  screen->musicToggle = ToggleSwitch::build(body, "musicToggle", controlAt(0, 1) + Vector2{-48, 0});
  B::keep(root, screen->musicToggle->eventListener.subscribe([screen](bool on) { screen->musicChanged(on); }));
  caption(body, "sensitivityCaption", 0, 2, "settings_sensitivity");
  screen->sensitivitySlider = slider(body, "sensitivitySlider", controlAt(0, 2));
  screen->sensitivitySlider->minValue = 2;
  screen->sensitivitySlider->maxValue = 10;
  // The middle of the range 2 to 10. The subscription follows, so this preset does not reach
  // sensitivityChanged.
  screen->sensitivitySlider->setValue(6, false);
  B::keep(root, screen->sensitivitySlider->onValueChanged.subscribe([screen](float v) { screen->sensitivityChanged(v); }));

  caption(body, "speedUnitCaption", 0, 3, "settings_speedunit");
  auto* units = body->addComponent<engine::ToggleGroup>();
  const Vector2 speedAt = controlAt(0, 3);
  screen->speedUnitKMHToggle = segment(body, "speedUnitKMH", speedAt + Vector2{-68, 0}, "kmh", units);
  screen->speedUnitMPHToggle = segment(body, "speedUnitMPH", speedAt + Vector2{68, 0}, "mph", units);
  // One half is enough to listen to: choosing mph turns km/h off through the group, and the
  // handler then gets false. Subscribing both would report each change twice.
  B::keep(root, screen->speedUnitKMHToggle->onValueChanged.subscribe([screen](bool on) { screen->speedUnitChanged(on); }));
  caption(body, "trafficCaption", 0, 4, "settings_traffic");
  // A second group: one object holds one group, so the traffic pair gets a holder of its own.
  auto* sides = uiStretched("trafficSides", body)->addComponent<engine::ToggleGroup>();
  const Vector2 sideAt = controlAt(0, 4);
  screen->trafficDirRightToggle = segment(body, "trafficRight", sideAt + Vector2{-68, 0}, "trafficright", sides);
  screen->trafficDirLeftToggle = segment(body, "trafficLeft", sideAt + Vector2{68, 0}, "trafficleft", sides);
  // Here too one half speaks for both: true means right, false means left.
  B::keep(root,
          screen->trafficDirRightToggle->onValueChanged.subscribe([screen](bool on) { screen->trafficDirChanged(on); }));

  // Right: steering, throttle, camera, graphics, language (built last, so an open list covers the rows below).
  caption(body, "controlCaption", 1, 0, "settings_control");
  caption(body, "accelerationCaption", 1, 1, "settings_acceleration");
  caption(body, "cameraCaption", 1, 2, "settings_camera");
  caption(body, "qualityCaption", 1, 3, "settings_quality");
  caption(body, "languageCaption", 1, 4, "settings_language");
  screen->controlList = dropDown(body, "controlList", 0, {"gyro", "wheel", "buttons", "joystick"}, "control");
  screen->accelerationList = dropDown(body, "accelerationList", 1, {"manuel", "auto"}, "acceleration");
  screen->cameraList = dropDown(body, "cameraList", 2, {"top", "back", "helmet", "hood"}, "camera");
  screen->qualityList = dropDown(body, "qualityList", 3, {"low", "medium", "high", "ultra"}, "quality");
  screen->languageList = dropDown(body, "languageList", 4, {"en"}, "");
  // The handler is captured by value because bind's own parameters are gone by the time a choice
  // is made. The starting values were set in dropDown, before this, so they trigger no handler.
  auto bind = [root, screen](LocalizedSelectBox* list, void (SettingsScreen::*handler)(const std::string&)) {
    B::keep(root, list->eventListener.subscribe([screen, handler](const std::string& v) { (screen->*handler)(v); }));
  };
  bind(screen->controlList, &SettingsScreen::controlChanged);
  bind(screen->accelerationList, &SettingsScreen::accelerationChanged);
  bind(screen->cameraList, &SettingsScreen::cameraChanged);
  bind(screen->qualityList, &SettingsScreen::qualityChanged);
  bind(screen->languageList, &SettingsScreen::languageChanged);

  // The two account actions at the bottom; the reset, red, is hidden in a race.
  auto* buttons = uiPlaced("buttons", body, {0, -208}, {1056, 60});
  // The layout group places the buttons, not the zero positions they are given: 360 + 24 + 360 =
  // 744, centred in 1056.
  auto* row = buttons->addComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 24;
  row->childAlignment = TextAnchor::MiddleCenter;
  auto* restore = B::button(buttons, "restoreButton", {0.5f, 0.5f}, {0, 0}, {360, 60}, "button_grey", "restorepurchases", 26);
  B::onClick(restore, [screen] { screen->RestorePurchase(); });
  auto* reset = B::button(buttons, "resetButton", {0.5f, 0.5f}, {0, 0}, {360, 60}, "button_red", "resetgame", 26);
  B::onClick(reset, [screen] { screen->buttonResetGameClicked(); });
  // The screen keeps the object rather than the button, so that the whole button can be hidden.
  screen->resetButton = reset->gameObject();

  // Anything that runs when the screen becomes active now finds its controls assigned; switching
  // on earlier would expose null fields.
  root->setActive(true);
  return screen;
}

}  // namespace game
