#include "race_ui/race_ui_builder.h"

#include <string>

#include "core/game_types.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localized_text.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "race_ui/hud_notification.h"
#include "race_ui/mission_hud_bar.h"
#include "race_ui/police_hud.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_hud.h"
#include "race_ui/race_stats_panel.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

namespace {

const Color kPanel{0.08f, 0.09f, 0.11f, 0.82f};
const Color kAccent{1, 0.78f, 0.1f, 1};

GameObject* node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                 Vector2 pivot = {0.5f, 0.5f}, bool active = true) {
  auto* go = GameObject::create(name, parent, active);
  RectTransform::of(go)->place(anchor, pos, size, pivot);
  return go;
}

GameObject* stretched(const std::string& name, GameObject* parent, bool active = true) {
  auto* go = GameObject::create(name, parent, active);
  RectTransform::of(go)->stretch();
  return go;
}

Image* image(GameObject* go, const std::string& sprite, Color color = Color::white()) {
  auto* img = go->addComponent<Image>(sprite);
  img->setColor(color);
  return img;
}

Text* text(GameObject* go, const std::string& value, int size, TextAnchor align = TextAnchor::MiddleCenter,
           Color color = Color::white(), bool bold = false) {
  auto* t = go->addComponent<Text>(value);
  t->fontSize = size;
  t->alignment = align;
  t->setColor(color);
  t->bold = bold;
  t->raycastTarget = false;
  return t;
}

// A text filling its parent with an inset, optionally kept on a term.
Text* label(GameObject* parent, const std::string& name, const std::string& termOrText, int size,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::white(), bool bold = false,
            bool localized = false, float inset = 0) {
  auto* go = stretched(name, parent);
  RectTransform::of(go)->stretch(inset);
  auto* t = text(go, localized ? "" : termOrText, size, align, color, bold);
  if (localized) go->addComponent<engine::LocalizedText>(termOrText);
  return t;
}

// A round or square touch control reporting pointer down and up.
engine::EventTrigger* touchControl(GameObject* go) { return go->addComponent<engine::EventTrigger>(); }

engine::Button* button(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                       const std::string& sprite, const std::string& term, int fontSize = 22) {
  auto* go = node(name, parent, anchor, pos, size);
  image(go, sprite);
  auto* b = go->addComponent<engine::Button>();
  if (!term.empty()) label(go, "label", term, fontSize, TextAnchor::MiddleCenter, Color::white(), true, true);
  return b;
}

// Widget handlers live in a component of the widget, so they go with it.
struct HandlerKeep : engine::Component {
  engine::SubscriptionSet subs;
};

HandlerKeep* keeper(GameObject* go) {
  auto* k = go->getComponent<HandlerKeep>();
  return k ? k : go->addComponent<HandlerKeep>();
}

template <typename F>
void onClick(engine::Button* b, F f) {
  keeper(b->gameObject())->subs += b->onClick.subscribe(f);
}

RaceControls* controls() { return RaceControls::getInstance(); }

// ---- Controls ----

template <typename Down, typename Up>
void pressRelease(GameObject* go, Down down, Up up) {
  auto* t = touchControl(go);
  auto* keep = keeper(go);
  keep->subs += t->onPointerDownEvent.subscribe([down](const engine::PointerEventData&) { down(); });
  keep->subs += t->onPointerUpEvent.subscribe([up](const engine::PointerEventData&) { up(); });
}

void buildLayout(RaceControls* rc, GameObject* root, ControlMode mode, AccelerationMode accel) {
  std::string id = std::string(mode == ControlMode::GYRO             ? "gyro"
                               : mode == ControlMode::STEERING_WHEEL ? "steering_wheel"
                               : mode == ControlMode::BUTTONS        ? "buttons"
                                                                     : "joystick") +
                   (accel == AccelerationMode::AUTO ? "_auto" : "_manual");
  auto* layout = stretched("layout_" + id, root, false);
  ControlModeMapping m;
  m.id = id;
  m.controlMode = mode;
  m.accelerationMode = accel;
  m.rootGO = layout;

  if (mode == ControlMode::JOYSTICK) {
    auto* hint = node("keysHint", layout, {0.5f, 0}, {0, 22}, {900, 30});
    text(hint, "Arrows steer   Up/W/Space gas   Down/S brake   N nitro   L lift   C camera   Esc pause", 16,
         TextAnchor::MiddleCenter, Color(1, 1, 1, 0.7f));
  } else {
    auto* brake = node("brake", layout, {1, 0}, {accel == AccelerationMode::AUTO ? -90.0f : -255.0f, 78}, {150, 110});
    image(brake, "button_red", Color(1, 1, 1, 1));
    label(brake, "label", "race_hud_brake", 24, TextAnchor::MiddleCenter, Color::white(), true, true);
    pressRelease(brake, [] { if (auto* c = controls()) c->brakePressed(); },
                 [] { if (auto* c = controls()) c->brakeReleased(); });
    m.brakeSprite = brake;
    if (accel == AccelerationMode::MANUEL) {
      auto* gas = node("gas", layout, {1, 0}, {-90, 78}, {150, 110});
      image(gas, "button_green");
      label(gas, "label", "race_hud_gas", 24, TextAnchor::MiddleCenter, Color::white(), true, true);
      pressRelease(gas, [] { if (auto* c = controls()) c->gasPressed(); },
                   [] { if (auto* c = controls()) c->gasReleased(); });
      m.gasSprite = gas;
    }
  }
  if (mode == ControlMode::STEERING_WHEEL) {
    auto* wheel = node("wheel", layout, {0, 0}, {190, 115}, {200, 200});
    image(wheel, "circle", Color(0.85f, 0.85f, 0.9f, 0.55f));
    auto* hub = node("hub", wheel, {0.5f, 0.5f}, {0, 0}, {70, 70});
    image(hub, "circle_dark")->raycastTarget = false;
    auto* t = touchControl(wheel);
    auto* keep = keeper(wheel);
    keep->subs += t->onPointerDownEvent.subscribe([](const auto&) { if (auto* c = controls()) c->steerPressed(true); });
    keep->subs += t->onPointerUpEvent.subscribe([](const auto&) { if (auto* c = controls()) c->steerPressed(false); });
    keep->subs += t->onDragEvent.subscribe([](const auto& e) { if (auto* c = controls()) c->steerDragged(e); });
  } else if (mode == ControlMode::BUTTONS) {
    auto* left = node("steerLeft", layout, {0, 0}, {90, 78}, {140, 110});
    image(left, "button_dark");
    image(node("icon", left, {0.5f, 0.5f}, {0, 0}, {56, 56}), "icon_arrow_left")->raycastTarget = false;
    pressRelease(left, [] { if (auto* c = controls()) c->steerLeftPressed(true); },
                 [] { if (auto* c = controls()) c->steerLeftPressed(false); });
    auto* right = node("steerRight", layout, {0, 0}, {250, 78}, {140, 110});
    image(right, "button_dark");
    image(node("icon", right, {0.5f, 0.5f}, {0, 0}, {56, 56}), "icon_arrow_right")->raycastTarget = false;
    pressRelease(right, [] { if (auto* c = controls()) c->steerRightPressed(true); },
                 [] { if (auto* c = controls()) c->steerRightPressed(false); });
  } else if (mode == ControlMode::GYRO) {
    auto* hint = node("tiltHint", layout, {0.5f, 0}, {0, 22}, {600, 30});
    text(hint, "Tilt or arrows to steer   Up/W/Space gas   Down/S brake   Esc pause", 16, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.7f));
  }
  rc->controlModeMappings.push_back(m);
}

void buildControls(GameObject* root) {
  auto* go = stretched("controls", root);
  auto* rc = go->addComponent<RaceControls>();
  for (ControlMode mode : {ControlMode::GYRO, ControlMode::STEERING_WHEEL, ControlMode::BUTTONS, ControlMode::JOYSTICK})
    for (AccelerationMode accel : {AccelerationMode::MANUEL, AccelerationMode::AUTO}) buildLayout(rc, go, mode, accel);

  auto* pause = button(go, "pauseButton", {0, 1}, {52, -48}, {68, 68}, "button_dark", "");
  image(node("icon", pause->gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40}), "icon_pause")->raycastTarget = false;
  onClick(pause, [] { if (auto* c = controls()) c->pauseClicked(); });
  rc->pauseButtonGO = pause->gameObject();

  auto* exit = button(go, "exitButton", {0, 1}, {52, -48}, {68, 68}, "button_red", "");
  image(node("icon", exit->gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40}), "icon_close")->raycastTarget = false;
  onClick(exit, [] { if (auto* c = controls()) c->pauseClicked(); });
  exit->gameObject()->setActive(false);
  rc->exitButtonGO = exit->gameObject();

  auto* camera = button(go, "cameraButton", {0, 1}, {132, -48}, {68, 68}, "button_dark", "race_hud_camera", 18);
  onClick(camera, [] { if (auto* c = controls()) c->toggleCamera(); });
  rc->cameraButtonGO = camera->gameObject();

  auto* confirm = node("exitConfirmation", go, {0.5f, 1}, {0, -120}, {560, 50}, {0.5f, 0.5f}, false);
  image(confirm, "panel", kPanel)->raycastTarget = false;
  label(confirm, "label", "race_hud_exit_hint", 22, TextAnchor::MiddleCenter, kAccent, true, true);
  rc->exitButtonConfirmationGO = confirm;

  auto* nitro = node("nitroButton", go, {1, 0}, {-90, 225}, {116, 116});
  image(nitro, "circle_blue");
  label(nitro, "label", "race_hud_nitro", 20, TextAnchor::MiddleCenter, Color::white(), true, true);
  pressRelease(nitro, [] { if (auto* c = controls()) c->nitroPointerDown(); },
               [] { if (auto* c = controls()) c->nitroPointerUp(); });
  rc->nitroButtonGO = nitro;
  auto* barBg = node("nitroBarBG", nitro, {0.5f, 0}, {0, -12}, {116, 12});
  image(barBg, "bar", Color(0, 0, 0, 0.6f))->raycastTarget = false;
  auto* bar = image(node("nitroBar", barBg, {0.5f, 0.5f}, {0, 0}, {116, 12}), "bar");
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->raycastTarget = false;
  rc->nitroBar = bar;
  rc->barHalfColor = Color::fromBytes(230, 160, 30);

  auto* lift = node("frontLiftButton", go, {0, 0}, {90, 225}, {116, 116});
  image(lift, "circle_orange");
  label(lift, "label", "race_hud_lift", 20, TextAnchor::MiddleCenter, Color::white(), true, true);
  pressRelease(lift, [] { if (auto* c = controls()) c->frontLiftPointerDown(); },
               [] { if (auto* c = controls()) c->frontLiftPointerUp(); });
  rc->frontLiftButtonGO = lift;
}

// ---- Head-up display ----

// A value block at the top right: title, value, optional unit, and a badge beside it.
struct Block {
  GameObject* rect;
  Text* value;
  Text* unit;
  Image* badge;
  Text* badgeLabel;
};

Block block(GameObject* parent, const std::string& name, float y, const std::string& titleTerm, bool withUnit,
            const Color& badgeTint) {
  auto* rect = node(name, parent, {1, 1}, {2, y}, {250, 70}, {1, 1});
  image(rect, "panel", kPanel)->raycastTarget = false;
  auto* title = node("title", rect, {0, 1}, {12, -4}, {200, 22}, {0, 1});
  text(title, "", 15, TextAnchor::UpperLeft, Color(1, 1, 1, 0.65f), true);
  title->addComponent<engine::LocalizedText>(titleTerm);
  auto* valueGo = node("value", rect, {1, 0}, {withUnit ? -62.0f : -14.0f, 4}, {220, 48}, {1, 0});
  auto* value = text(valueGo, "0", 38, TextAnchor::LowerRight, Color::white(), true);
  Text* unit = nullptr;
  if (withUnit) unit = text(node("unit", rect, {1, 0}, {-12, 8}, {48, 24}, {1, 0}), "", 18, TextAnchor::LowerRight, kAccent, true);
  auto* badgeGo = node("badge", rect, {1, 0.5f}, {4, 0}, {60, 70}, {0, 0.5f}, false);
  auto* badge = image(badgeGo, "panel", badgeTint);
  badge->raycastTarget = false;
  auto* badgeLabel = label(badgeGo, "label", "", 13, TextAnchor::MiddleCenter, Color::white(), true, false, 2);
  return {rect, value, unit, badge, badgeLabel};
}

void buildHud(GameObject* root) {
  auto* go = stretched("hud", root);
  auto* hud = go->addComponent<RaceHud>();
  auto* container = stretched("container", go);
  hud->container = container;

  // Broken glass first, so the numbers stay readable over it.
  for (bool left : {true, false}) {
    auto* glass = GameObject::create(left ? "brokenGlassLeft" : "brokenGlassRight", container, false);
    auto* rt = RectTransform::of(glass);
    rt->setAnchors({left ? 0.0f : 0.5f, 0}, {left ? 0.5f : 1.0f, 1});
    rt->setOffsets({0, 0}, {0, 0});
    image(glass, "frame", Color(0.85f, 0.93f, 1, 1))->raycastTarget = false;
    for (int i = 0; i < 5; ++i) {
      auto* crack = node("crack" + std::to_string(i), glass, {left ? 0.35f : 0.65f, 0.55f}, {0, 0}, {420, 4});
      crack->transform().setLocalEulerAngles({0, 0, i * 36.0f + (left ? 10.0f : -10.0f)});
      image(crack, "bar", Color(0.9f, 0.95f, 1, 0.8f))->raycastTarget = false;
    }
    auto material = std::make_shared<engine::Material>(left ? "brokenGlassLeft" : "brokenGlassRight");
    material->setFloat("_Alpha", 0);
    (left ? hud->brokenGlassLeftGO : hud->brokenGlassRightGO) = glass;
    (left ? hud->brokenGlassLeftMaterial : hud->brokenGlassRightMaterial) = material;
  }

  auto score = block(container, "score", -14, "race_hud_score", false, kAccent);
  hud->scoreRect = score.rect;
  hud->scoreValueLabel = score.value;
  hud->multiplierBG = score.badge;
  hud->multiplierValueLabel = score.badgeLabel;
  auto* fg = image(node("fill", score.badge->gameObject(), {0.5f, 0}, {0, 6}, {50, 6}, {0.5f, 0}), "bar", kAccent);
  fg->setColor(Color(1, 1, 1, 0.95f));
  fg->type = engine::ImageType::Filled;
  fg->raycastTarget = false;
  hud->multiplierFG = fg;

  auto speed = block(container, "speed", -90, "race_hud_speed", true, Color::white());
  hud->speedRect = speed.rect;
  hud->speedValueLabel = speed.value;
  hud->speedUnitLabel = speed.unit;
  hud->highSpeedBG = speed.badge;
  hud->highSpeedValueLabel = speed.badgeLabel;

  auto distance = block(container, "distance", -166, "race_hud_distance", true, Color::white());
  hud->distanceRect = distance.rect;
  hud->distanceValueLabel = distance.value;
  hud->distanceUnitLabel = distance.unit;
  hud->wrongLaneBG = distance.badge;
  hud->wrongLaneValueLabel = distance.badgeLabel;

  auto* near = stretched("nearPass", container);
  hud->nearPassContainer = near;
  for (int i = 0; i < 6; ++i) {
    auto* shadow = node("nearPassShadow" + std::to_string(i), near, {0, 0}, {0, 0}, {260, 60});
    auto* s = text(shadow, "", 40, TextAnchor::MiddleCenter, Color::black(), true);
    s->setEnabled(false);
    auto* pop = node("nearPass" + std::to_string(i), near, {0, 0}, {0, 0}, {260, 60});
    auto* t = text(pop, "", 40, TextAnchor::MiddleCenter, hud->nearPassColor, true);
    t->setEnabled(false);
    hud->nearPassShadows.push_back(s);
    hud->nearPassTexts.push_back(t);
  }
  // Lane start points for the lane popups: above each of the four lanes.
  hud->nearPassPositions = {{330, 220}, {540, 220}, {740, 220}, {950, 220}};

  auto* timer = node("timer", container, {0.5f, 0.5f}, {0, 60}, {480, 240});
  hud->timerLabel = text(timer, "", 150, TextAnchor::MiddleCenter, Color::white(), true);
  hud->timerLabel->setEnabled(false);
}

// ---- Pieces ----

void statRow(GameObject* parent, const std::string& name, float y, const std::string& term, Text*& value,
             GameObject** rowOut = nullptr) {
  auto* row = node(name, parent, {0.5f, 1}, {0, y}, {480, 40}, {0.5f, 1});
  image(row, "panel", Color(1, 1, 1, 0.06f))->raycastTarget = false;
  label(row, "label", term, 22, TextAnchor::MiddleLeft, Color(1, 1, 1, 0.8f), false, true, 10);
  value = label(row, "value", "", 24, TextAnchor::MiddleRight, Color::white(), true, false, 10);
  if (rowOut) *rowOut = row;
}

void buildStatsPanel(GameObject* root) {
  auto* go = stretched("statsPanel", root);
  auto* panel = go->addComponent<RaceStatsPanel>();
  auto* container = stretched("container", go, false);
  panel->container = container;
  image(container, "square", Color(0, 0, 0, 0.55f));  // takes the pointer away from the race controls
  auto* box = node("box", container, {0.5f, 0.5f}, {0, 10}, {560, 520});
  image(box, "panel", Color(0.1f, 0.11f, 0.14f, 0.96f))->raycastTarget = false;
  label(node("title", box, {0.5f, 1}, {0, -16}, {480, 50}, {0.5f, 1}), "label", "race_hud_paused", 36,
        TextAnchor::MiddleCenter, kAccent, true, true);
  statRow(box, "score", -80, "race_hud_stat_score", panel->scorePointsLabel);
  statRow(box, "distance", -126, "race_hud_stat_distance", panel->distancePointsLabel);
  statRow(box, "nearpass", -172, "race_hud_stat_nearpass", panel->nearpassPointsLabel);
  statRow(box, "highspeed", -218, "race_hud_stat_highspeed", panel->highspeedPointsLabel);
  statRow(box, "frontlift", -264, "race_hud_stat_frontlift", panel->frontliftPointsLabel);
  statRow(box, "wronglane", -310, "race_hud_stat_wronglane", panel->wronglanePointsLabel, &panel->wrongLaneRowGO);

  auto* buttons = node("buttons", box, {0.5f, 0}, {0, 24}, {520, 120}, {0.5f, 0});
  auto* resume = button(buttons, "resume", {0.5f, 1}, {0, -30}, {500, 56}, "button_green", "race_hud_resume", 26);
  onClick(resume, [] { if (auto* c = controls()) c->resumeClicked(); });
  auto* restart = button(buttons, "restart", {0, 0}, {85, 24}, {160, 48}, "button_dark", "race_hud_restart", 18);
  onClick(restart, [] { if (auto* c = controls()) c->restartClicked(); });
  panel->restartBtn = restart->gameObject();
  auto* settings = button(buttons, "settings", {0.5f, 0}, {0, 24}, {160, 48}, "button_dark", "race_hud_settings", 18);
  onClick(settings, [] { if (auto* c = controls()) c->settingsClicked(); });
  auto* home = button(buttons, "home", {1, 0}, {-85, 24}, {160, 48}, "button_dark", "race_hud_home", 18);
  onClick(home, [] { if (auto* c = controls()) c->homeClicked(); });
}

void buildMissionBar(GameObject* root) {
  auto* go = stretched("missionBar", root);
  auto* bar = go->addComponent<MissionHudBar>();
  auto* container = node("container", go, {0.5f, 1}, {0, -14}, {560, 56}, {0.5f, 1}, false);
  bar->missionsContainer = container;
  image(container, "panel", kPanel)->raycastTarget = false;
  auto icon = [&](const std::string& name, const std::string& sprite) {
    auto* img = image(node(name, container, {0, 0.5f}, {32, 0}, {36, 36}), sprite);
    img->raycastTarget = false;
    img->gameObject()->setActive(false);
    return img;
  };
  bar->iconCheck = icon("iconCheck", "icon_check");
  bar->iconRocket = icon("iconRocket", "icon_arrow_up");
  bar->iconFailed = icon("iconFailed", "icon_close");
  bar->title = text(node("title", container, {0, 0.5f}, {64, 0}, {480, 40}, {0, 0.5f}), "", 22, TextAnchor::MiddleLeft,
                    Color::white(), true);
  const char* names[4] = {"statTimeLeft", "statNearPass", "wrongLaneTime", "eliminatedPoliceCount"};
  GameObject** slots[4] = {&bar->statTimeLeft, &bar->statNearPass, &bar->wrongLaneTime, &bar->eliminatedPoliceCount};
  for (int i = 0; i < 4; ++i) {
    auto* w = node(names[i], container, {0, 0}, {70.0f + i * 140.0f, -26}, {130, 40}, {0.5f, 0.5f}, false);
    image(w, "panel", kPanel)->raycastTarget = false;
    label(w, "value", "", 22, TextAnchor::MiddleCenter, kAccent, true);
    *slots[i] = w;
  }
}

void buildPoliceHud(GameObject* root) {
  auto* go = stretched("policeHud", root);
  auto* ph = go->addComponent<PoliceHud>();
  auto* container = stretched("container", go, false);
  ph->policeContainer = container;
  auto* lights = GameObject::create("lights", container);
  auto* lrt = RectTransform::of(lights);
  lrt->setAnchors({0, 1}, {1, 1});
  lrt->setPivot({0.5f, 1});
  lrt->setOffsets({0, -26}, {0, 0});
  ph->policeLights = lights->addComponent<engine::CanvasGroup>();
  ph->policeLights->alpha = 0;
  ph->policeLights->blocksRaycasts = false;
  for (bool red : {true, false}) {
    auto* half = GameObject::create(red ? "red" : "blue", lights);
    auto* rt = RectTransform::of(half);
    rt->setAnchors({red ? 0.0f : 0.5f, 0}, {red ? 0.5f : 1.0f, 1});
    rt->setOffsets({0, 0}, {0, 0});
    image(half, "square", red ? Color(1, 0.1f, 0.1f, 0.85f) : Color(0.1f, 0.3f, 1, 0.85f))->raycastTarget = false;
  }
  auto* box = node("box", container, {0, 1}, {16, -96}, {240, 120}, {0, 1});
  image(box, "panel", kPanel)->raycastTarget = false;
  auto* title = node("title", box, {0, 1}, {12, -6}, {150, 22}, {0, 1});
  text(title, "", 15, TextAnchor::UpperLeft, Color(1, 1, 1, 0.65f), true);
  title->addComponent<engine::LocalizedText>("race_hud_police_difficulty");
  auto* barBg = node("difficulty", box, {0, 1}, {12, -34}, {170, 14}, {0, 1});
  image(barBg, "bar", Color(1, 1, 1, 0.2f))->raycastTarget = false;
  ph->difficultyFG = image(node("fill", barBg, {0.5f, 0.5f}, {0, 0}, {170, 14}), "bar", Color(1, 0.25f, 0.2f, 1));
  ph->difficultyFG->type = engine::ImageType::Filled;
  ph->difficultyLabel = text(node("difficultyValue", box, {1, 1}, {-12, -28}, {44, 26}, {1, 1}), "0", 22,
                             TextAnchor::MiddleRight, Color::white(), true);
  auto* elim = node("eliminatedTitle", box, {0, 1}, {12, -60}, {150, 22}, {0, 1});
  text(elim, "", 15, TextAnchor::UpperLeft, Color(1, 1, 1, 0.65f), true);
  elim->addComponent<engine::LocalizedText>("race_hud_police_eliminated");
  ph->eliminatedValueLabel = text(node("eliminatedValue", box, {1, 1}, {-12, -56}, {60, 28}, {1, 1}), "0", 24,
                                  TextAnchor::MiddleRight, kAccent, true);
  GameObject** badges[3] = {&ph->police1, &ph->police2, &ph->police3};
  Text** values[3] = {&ph->police1Value, &ph->police2Value, &ph->police3Value};
  for (int i = 0; i < 3; ++i) {
    auto* b = node("police" + std::to_string(i + 1), box, {0, 0}, {30.0f + i * 48.0f, 20}, {40, 40}, {0.5f, 0.5f}, false);
    image(b, "circle", i == 0 ? Color(0.3f, 0.5f, 1, 1) : i == 1 ? Color(0.7f, 0.3f, 1, 1) : Color(1, 0.25f, 0.2f, 1));
    *values[i] = label(b, "value", "0", 20, TextAnchor::MiddleCenter, Color::white(), true);
    *badges[i] = b;
  }
}

void buildNotification(GameObject* root) {
  auto* go = node("notification", root, {0.5f, 0.72f}, {0, 0}, {380, 56});
  auto* n = go->addComponent<HudNotification>();
  n->notificationBG = image(go, "panel", Color::white());
  n->notificationBG->raycastTarget = false;
  n->widget = n->notificationBG;
  n->notificationLabel = label(go, "label", "", 26, TextAnchor::MiddleCenter, Color(0.1f, 0.1f, 0.1f, 1), true);
  n->notificationBG->setEnabled(false);
  n->notificationLabel->setEnabled(false);
  n->setEnabled(false);
}

}  // namespace

GameObject* raceUiRoot() {
  auto* root = GameObject::findInScene("RaceUI");
  if (!root) root = GameObject::create("RaceUI");
  if (!root->getComponent<engine::Canvas>()) root->addComponent<engine::Canvas>();
  RectTransform::of(root);
  return root;
}

GameObject* buildRaceUi() {
  auto* root = raceUiRoot();
  buildHud(root);
  buildMissionBar(root);
  buildPoliceHud(root);
  buildNotification(root);
  buildControls(root);
  buildStatsPanel(root);
  return root;
}

}  // namespace game
