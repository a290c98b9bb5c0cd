/*
 * Builds the race screen's widgets in code under one "RaceUI" canvas and hands pointers to them to
 * the components that run them, such as RaceHud, RaceControls and PoliceHud. Those components
 * later fill in texts and switch objects on and off, so much is created hidden or empty here.
 * Input goes the other way: a widget's handler looks up the current RaceControls at the moment of
 * the press and calls it. Subscriptions are kept on the widgets themselves and end with them.
 * Build order matters, because later siblings are drawn over earlier ones.
 */
#include "race_ui/race_ui_builder.h"

#include <string>
#include <utility>
#include <vector>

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
#include "race/race_session.h"
#include "race_ui/hud_notification.h"
#include "race_ui/mission_hud_bar.h"
#include "race_ui/online_race_ui_builder.h"
#include "race_ui/police_hud.h"
#include "race_ui/race_controls.h"
#include "race_ui/race_hud.h"
#include "race_ui/race_stats_panel.h"
#include "race_ui/race_tutorial_overlay.h"
#include "race_ui/rival_race_ui_builder.h"
#include "ui_kit/ui_builder.h"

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

// A text filling its parent with an inset, optionally kept on a term.
Text* label(GameObject* parent, const std::string& name, const std::string& termOrText, int size,
            TextAnchor align = TextAnchor::MiddleCenter, Color color = Color::white(), bool bold = false,
            bool localized = false, float inset = 0) {
  // The text gets its own child object, so the parent can carry an image and the inset shifts only
  // the text. With localized set the string is a term such as "race_hud_brake"; without it the
  // string is shown as given, which suits values that a component overwrites later.
  auto* go = uiStretched(name, parent);
  RectTransform::of(go)->stretch(inset);
  return localized ? uiTerm(go, termOrText, size, align, color, bold) : uiText(go, termOrText, size, align, color, bold);
}

// A round or square touch control reporting pointer down and up.
engine::EventTrigger* touchControl(GameObject* go) { return go->addComponent<engine::EventTrigger>(); }

// For controls where one click is enough; a control that must know how long it is held goes
// through pressRelease instead. An empty term makes no label child, and callers that pass one put
// an icon on the returned button's object.
engine::Button* button(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size,
                       const std::string& sprite, const std::string& term, int fontSize = 22) {
  auto* go = uiNode(name, parent, anchor, pos, size);
  uiImage(go, sprite);
  auto* b = go->addComponent<engine::Button>();
  if (!term.empty()) label(go, "label", term, fontSize, TextAnchor::MiddleCenter, Color::white(), true, true);
  return b;
}

// Widget handlers live in a component of the widget, so they go with it.
struct HandlerKeep : engine::Component {
  // Holding the subscriptions is what keeps the handlers connected, so a subscription made without
  // being added here would not share the widget's lifetime.
  engine::SubscriptionSet subs;
};

// Finds the object's keeper or adds one, so repeated calls on one object collect into a single set
// instead of stacking up components.
HandlerKeep* keeper(GameObject* go) {
  auto* k = go->getComponent<HandlerKeep>();
  return k ? k : go->addComponent<HandlerKeep>();
}

// Adds to the handlers already on the button rather than replacing them: calling it twice with the
// same function runs that function twice per click.
template <typename F>
void onClick(engine::Button* b, F f) {
  keeper(b->gameObject())->subs += b->onClick.subscribe(f);
}

// Asked for at each event and not captured in the handlers, so no handler holds a pointer to a
// RaceControls that may be gone. The result can be null, and the handlers below test it before
// use.
RaceControls* controls() { return RaceControls::getInstance(); }

// The keys of a desktop keyboard, shown along the bottom edge of every layout.
std::string keysHint(AccelerationMode accel) {
  // With automatic acceleration there is no gas to press, so its entry drops out and the line goes
  // straight from steering to the brake. The text is fixed English, not a localized term.
  std::string gas = accel == AccelerationMode::AUTO ? "" : "\u2191/W gas   ";
  return "\u2190\u2192 steer   " + gas + "\u2193/S brake   Shift nitro   Space lift   C camera   Esc pause";
}

// Turns the wheel's spokes with the steering, so a drag shows where it leads.
struct WheelSpokes : engine::Component {
  std::vector<std::pair<GameObject*, float>> spokes;  // spoke and its angle at straight ahead
  void update() override {
    // The angle is set afresh from the base each frame, not added to, so rounding never builds up
    // and the wheel returns exactly to straight ahead. A steeringAngle of 0.5 with base 0 gives
    // -45 degrees, a clockwise turn, since positive z angles run anticlockwise.
    for (auto& [spoke, base] : spokes)
      spoke->transform().setLocalEulerAngles({0, 0, base - RaceControls::steeringAngle * 90});
  }
};

// ---- Controls ----

template <typename Down, typename Up>
void pressRelease(GameObject* go, Down down, Up up) {
  // Takes both ends of the press, for controls that act as long as they are held. Each down
  // handler needs its matching up handler, or the control would stay pressed after the finger
  // lifts.
  auto* t = touchControl(go);
  auto* keep = keeper(go);
  keep->subs += t->onPointerDownEvent.subscribe([down](const engine::PointerEventData&) { down(); });
  keep->subs += t->onPointerUpEvent.subscribe([up](const engine::PointerEventData&) { up(); });
}

// Makes one complete, hidden layout for a pair of steering and acceleration modes and records it
// in RaceControls::controlModeMappings. The pair decides the widgets: GYRO gets pedals but no
// steering widget, JOYSTICK only the key hint, and AUTO drops the gas pedal.
void buildLayout(RaceControls* rc, GameObject* root, ControlMode mode, AccelerationMode accel) {
  // The id joins both modes, for instance "steering_wheel_auto" or "buttons_manual". The last
  // branch has no test of its own, so a newly added ControlMode would be named "joystick" until it
  // gets a case here.
  std::string id = std::string(mode == ControlMode::GYRO             ? "gyro"
                               : mode == ControlMode::STEERING_WHEEL ? "steering_wheel"
                               : mode == ControlMode::BUTTONS        ? "buttons"
                                                                     : "joystick") +
                   (accel == AccelerationMode::AUTO ? "_auto" : "_manual");
  auto* layout = uiStretched("layout_" + id, root, false);
  ControlModeMapping m;
  m.id = id;
  m.controlMode = mode;
  m.accelerationMode = accel;
  m.rootGO = layout;

  // Narrow enough to pass between the steering and the pedals of the touch layouts.
  auto* hint = uiNode("keysHint", layout, {0.5f, 0}, {0, 16}, {600, 26});
  // Not a raycast target, so the strip along the bottom edge takes no touches from what lies
  // behind it.
  uiImage(hint, "button", Color(0, 0, 0, 0.45f))->raycastTarget = false;
  label(hint, "label", keysHint(accel), 15, TextAnchor::MiddleCenter, Color(1, 1, 1, 0.85f));
  if (mode != ControlMode::JOYSTICK) {
    // Positions count from the bottom right corner. In manual mode the gas has the corner at -90
    // and the brake sits at -255; both are 150 wide, which leaves 15 between them (-180 to -165).
    // In automatic mode the brake moves into the free corner place.
    auto* brake = uiNode("brake", layout, {1, 0}, {accel == AccelerationMode::AUTO ? -90.0f : -255.0f, 78}, {150, 110});
    uiImage(brake, "button_red", Color(1, 1, 1, 1));
    label(brake, "label", "race_hud_brake", 24, TextAnchor::MiddleCenter, Color::white(), true, true);
    pressRelease(brake, [] { if (auto* c = controls()) c->brakePressed(); },
                 [] { if (auto* c = controls()) c->brakeReleased(); });
    // Recorded only when the pedal exists: brakeSprite keeps its default in the JOYSTICK layouts,
    // and gasSprite keeps it there and in the AUTO ones. Code that reads a mapping must allow for
    // that.
    m.brakeSprite = brake;
    if (accel == AccelerationMode::MANUEL) {
      auto* gas = uiNode("gas", layout, {1, 0}, {-90, 78}, {150, 110});
      uiImage(gas, "button_green");
      label(gas, "label", "race_hud_gas", 24, TextAnchor::MiddleCenter, Color::white(), true, true);
      pressRelease(gas, [] { if (auto* c = controls()) c->gasPressed(); },
                   [] { if (auto* c = controls()) c->gasReleased(); });
      m.gasSprite = gas;
    }
  }
  if (mode == ControlMode::STEERING_WHEEL) {
    auto* wheel = uiNode("wheel", layout, {0, 0}, {190, 115}, {200, 200});
    uiImage(wheel, "circle", Color(0.85f, 0.85f, 0.9f, 0.55f));
    // The spokes turn but the wheel object itself does not, so the area that takes the drag keeps
    // its orientation while the player steers.
    auto* spin = wheel->addComponent<WheelSpokes>();
    for (bool across : {true, false}) {
      // Spokes turn about the wheel's centre: a bar across it and one down from it.
      auto* spoke = uiNode(across ? "spokeAcross" : "spokeDown", wheel, {0.5f, 0.5f}, {0, 0},
                           across ? Vector2{184, 16} : Vector2{16, 92}, across ? Vector2{0.5f, 0.5f} : Vector2{0.5f, 1});
      // The pivots make both bars turn about the hub: the across bar has its pivot in the middle,
      // the down bar at its top end. At 184 across and 92 down they end 8 short of the rim of the
      // 200 wide wheel.
      uiImage(spoke, "square", Color(0.2f, 0.22f, 0.28f, 0.9f))->raycastTarget = false;
      spin->spokes.push_back({spoke, 0});
    }
    auto* hub = uiNode("hub", wheel, {0.5f, 0.5f}, {0, 0}, {70, 70});
    uiImage(hub, "circle_dark")->raycastTarget = false;
    // Wired by hand and not through pressRelease, because the wheel also needs the drag, and
    // steerDragged takes the event's own data to work out the steering.
    auto* t = touchControl(wheel);
    auto* keep = keeper(wheel);
    keep->subs += t->onPointerDownEvent.subscribe([](const auto&) { if (auto* c = controls()) c->steerPressed(true); });
    keep->subs += t->onPointerUpEvent.subscribe([](const auto&) { if (auto* c = controls()) c->steerPressed(false); });
    keep->subs += t->onDragEvent.subscribe([](const auto& e) { if (auto* c = controls()) c->steerDragged(e); });
  } else if (mode == ControlMode::BUTTONS) {
    // The two buttons are 140 wide at 90 and 250, so they span 20 to 160 and 180 to 320 from the
    // left edge, with 20 between them for the thumb.
    auto* left = uiNode("steerLeft", layout, {0, 0}, {90, 78}, {140, 110});
    uiImage(left, "button_dark");
    uiImage(uiNode("icon", left, {0.5f, 0.5f}, {0, 0}, {56, 56}), "icon_arrow_left")->raycastTarget = false;
    pressRelease(left, [] { if (auto* c = controls()) c->steerLeftPressed(true); },
                 [] { if (auto* c = controls()) c->steerLeftPressed(false); });
    auto* right = uiNode("steerRight", layout, {0, 0}, {250, 78}, {140, 110});
    uiImage(right, "button_dark");
    uiImage(uiNode("icon", right, {0.5f, 0.5f}, {0, 0}, {56, 56}), "icon_arrow_right")->raycastTarget = false;
    pressRelease(right, [] { if (auto* c = controls()) c->steerRightPressed(true); },
                 [] { if (auto* c = controls()) c->steerRightPressed(false); });
  }
  // Pushed last because the mapping is copied into the list; a field set on m after this line
  // would not reach RaceControls.
  rc->controlModeMappings.push_back(m);
}

// A camera drawn from shapes: body, viewfinder and lens.
void cameraIcon(GameObject* button) {
  // Back to front: the glass lies on the lens and the lens on the body. The viewfinder starts at
  // height 8 and the body ends at 10, so they overlap by 2 and show no gap.
  auto* icon = uiNode("icon", button, {0.5f, 0.5f}, {0, 0}, {44, 40});
  uiImage(uiNode("viewfinder", icon, {0.5f, 0.5f}, {-7, 12}, {14, 8}), "square")->raycastTarget = false;
  uiImage(uiNode("body", icon, {0.5f, 0.5f}, {0, -3}, {42, 26}), "square")->raycastTarget = false;
  uiImage(uiNode("lens", icon, {0.5f, 0.5f}, {0, -3}, {18, 18}), "circle_dark")->raycastTarget = false;
  uiImage(uiNode("glass", icon, {0.5f, 0.5f}, {0, -3}, {8, 8}), "circle")->raycastTarget = false;
}

// Makes the eight layouts first and the shared buttons after them. Pause, camera, nitro and lift
// are children of "controls" and not of a layout, so they exist once, survive a change of control
// mode and are drawn over the layouts.
void buildControls(GameObject* root) {
  auto* go = uiStretched("controls", root);
  auto* rc = go->addComponent<RaceControls>();
  for (ControlMode mode : {ControlMode::GYRO, ControlMode::STEERING_WHEEL, ControlMode::BUTTONS, ControlMode::JOYSTICK})
    for (AccelerationMode accel : {AccelerationMode::MANUEL, AccelerationMode::AUTO}) buildLayout(rc, go, mode, accel);

  auto* pause = button(go, "pauseButton", {0, 1}, {52, -48}, {68, 68}, "button_dark", "");
  uiImage(uiNode("icon", pause->gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40}), "icon_pause")->raycastTarget = false;
  onClick(pause, [] { if (auto* c = controls()) c->pauseClicked(); });
  rc->pauseButtonGO = pause->gameObject();

  // Occupies exactly the place of the pause button and calls the same pauseClicked, so only one of
  // the two should be active at a time. It starts hidden, leaving pause as the one shown.
  auto* exit = button(go, "exitButton", {0, 1}, {52, -48}, {68, 68}, "button_red", "");
  uiImage(uiNode("icon", exit->gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40}), "icon_close")->raycastTarget = false;
  onClick(exit, [] { if (auto* c = controls()) c->pauseClicked(); });
  exit->gameObject()->setActive(false);
  rc->exitButtonGO = exit->gameObject();

  auto* camera = button(go, "cameraButton", {0, 1}, {132, -48}, {68, 68}, "button_dark", "");
  cameraIcon(camera->gameObject());
  onClick(camera, [] { if (auto* c = controls()) c->toggleCamera(); });
  rc->cameraButtonGO = camera->gameObject();

  auto* confirm = uiNode("exitConfirmation", go, {0.5f, 1}, {0, -120}, {560, 50}, {0.5f, 0.5f}, false);
  uiImage(confirm, "panel", kPanel)->raycastTarget = false;
  label(confirm, "label", "race_hud_exit_hint", 22, TextAnchor::MiddleCenter, kAccent, true, true);
  rc->exitButtonConfirmationGO = confirm;

  // Stands above the corner pedal: the button spans heights 167 to 283 and its bar 149 to 161,
  // while the pedal ends at 133. Press and release are reported separately because nitro is held.
  auto* nitro = uiNode("nitroButton", go, {1, 0}, {-90, 225}, {116, 116});
  uiImage(nitro, "circle_blue");
  label(nitro, "label", "race_hud_nitro", 20, TextAnchor::MiddleCenter, Color::white(), true, true);
  pressRelease(nitro, [] { if (auto* c = controls()) c->nitroPointerDown(); },
               [] { if (auto* c = controls()) c->nitroPointerUp(); });
  rc->nitroButtonGO = nitro;
  auto* barBg = uiNode("nitroBarBG", nitro, {0.5f, 0}, {0, -12}, {116, 12});
  uiImage(barBg, "bar", Color(0, 0, 0, 0.6f))->raycastTarget = false;
  auto* bar = uiImage(uiNode("nitroBar", barBg, {0.5f, 0.5f}, {0, 0}, {116, 12}), "bar");
  // A filled image shows part of itself by its fill amount, so the bar can shrink without its
  // rectangle being resized.
  bar->type = engine::ImageType::Filled;
  bar->fillMethod = engine::FillMethod::Horizontal;
  bar->raycastTarget = false;
  rc->nitroBar = bar;
  rc->barHalfColor = Color::fromBytes(230, 160, 30);

  auto* lift = uiNode("frontLiftButton", go, {0, 0}, {90, 225}, {116, 116});
  uiImage(lift, "circle_orange");
  label(lift, "label", "race_hud_lift", 20, TextAnchor::MiddleCenter, Color::white(), true, true);
  pressRelease(lift, [] { if (auto* c = controls()) c->frontLiftPointerDown(); },
               [] { if (auto* c = controls()) c->frontLiftPointerUp(); });
  rc->frontLiftButtonGO = lift;
}

// ---- Head-up display ----

// A value block at the top right: title, value, optional unit, and a badge beside it.
struct Block {
  // Plain pointers into the widgets just built; the scene owns the objects. The caller copies them
  // into the HUD's fields, and unit is null when the block was made without one.
  GameObject* rect;
  Text* value;
  Text* unit;
  Image* badge;
  Text* badgeLabel;
};

// The blocks are 70 high and callers space them 76 apart (-14, -90, -166), which leaves gaps of 6.
// A new block would follow at -242.
Block block(GameObject* parent, const std::string& name, float y, const std::string& titleTerm, bool withUnit,
            const Color& badgeTint) {
  auto* rect = uiNode(name, parent, {1, 1}, {2, y}, {250, 70}, {1, 1});
  uiImage(rect, "panel", kPanel)->raycastTarget = false;
  auto* title = uiNode("title", rect, {0, 1}, {12, -4}, {200, 22}, {0, 1});
  uiText(title, "", 15, TextAnchor::UpperLeft, Color(1, 1, 1, 0.65f), true);
  title->addComponent<engine::LocalizedText>(titleTerm);
  // With a unit the value ends 62 from the right edge. The unit, 48 wide and ending at 12, begins
  // at 60, so the two never overlap; without one the value moves out to 14.
  auto* valueGo = uiNode("value", rect, {1, 0}, {withUnit ? -62.0f : -14.0f, 4}, {220, 48}, {1, 0});
  auto* value = uiText(valueGo, "0", 38, TextAnchor::LowerRight, Color::white(), true);
  Text* unit = nullptr;
  if (withUnit) unit = uiText(uiNode("unit", rect, {1, 0}, {-12, 8}, {48, 24}, {1, 0}), "", 18, TextAnchor::LowerRight, kAccent, true);
  // Starts inactive, so a badge stays out of sight until the HUD has something to show in it.
  auto* badgeGo = uiNode("badge", rect, {1, 0.5f}, {4, 0}, {60, 70}, {0, 0.5f}, false);
  auto* badge = uiImage(badgeGo, "panel", badgeTint);
  badge->raycastTarget = false;
  auto* badgeLabel = label(badgeGo, "label", "", 17, TextAnchor::MiddleCenter, Color::white(), true, false, 2);
  return {rect, value, unit, badge, badgeLabel};
}

void buildHud(GameObject* root) {
  // Wired while inactive, as a scene file would be: the HUD's first enabling
  // labels the units and takes the quality, so its widgets must be there first.
  auto* go = uiStretched("hud", root, false);
  auto* hud = go->addComponent<RaceHud>();
  auto* container = uiStretched("container", go);
  hud->container = container;

  // Broken glass first, so the numbers stay readable over it.
  for (bool left : {true, false}) {
    auto* glass = GameObject::create(left ? "brokenGlassLeft" : "brokenGlassRight", container, false);
    auto* rt = RectTransform::of(glass);
    // Each pane covers half the screen, so positions inside it are fractions of that half: the
    // left impact at 0.35 lies at 0.175 of the full width, and the right one mirrors it at 0.825.
    rt->setAnchors({left ? 0.0f : 0.5f, 0}, {left ? 0.5f : 1.0f, 1});
    rt->setOffsets({0, 0}, {0, 0});
    // The panes lie over half the screen each, so they must let touches through.
    glass->addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // Milky haze and cracks around the point of impact. The haze fades out well
    // inside the half, so no straight edge splits the screen down the middle.
    const Vector2 impact{left ? 0.35f : 0.65f, 0.55f};
    for (int i = 0; i < 5; ++i) {
      // Five discs of 560, 460, 360, 260 and 160 share one centre. Each adds an alpha of only
      // 0.035; where all five overlap they come to about 0.16, which gives the soft fall-off
      // without a gradient texture.
      const float size = 560.0f - 100.0f * static_cast<float>(i);
      uiImage(uiNode("haze" + std::to_string(i), glass, impact, {0, 0}, {size, size}), "circle",
              Color(0.85f, 0.93f, 1, 0.035f))->raycastTarget = false;
    }
    for (int i = 0; i < 5; ++i) {
      auto* crack = uiNode("crack" + std::to_string(i), glass, impact, {0, 0}, {420, 4});
      // A bar through the centre reads as two rays, so five bars at steps of 36 degrees fill the
      // full turn with ten. The left pane's stand at 10, 46, 82, 118 and 154 degrees; the right
      // pane is offset by -10 so that the two differ.
      crack->transform().setLocalEulerAngles({0, 0, i * 36.0f + (left ? 10.0f : -10.0f)});
      uiImage(crack, "bar", Color(0.9f, 0.95f, 1, 0.8f))->raycastTarget = false;
    }
    uiImage(uiNode("impact", glass, impact, {0, 0}, {46, 46}), "circle", Color(0.92f, 0.96f, 1, 0.55f))->raycastTarget =
        false;
    // One material per side, so each pane can fade on its own. It starts at alpha 0.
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
  auto* fg = uiImage(uiNode("fill", score.badge->gameObject(), {0.5f, 0}, {0, 6}, {50, 6}, {0.5f, 0}), "bar", kAccent);
  // The badge behind it is tinted kAccent, so a fill left in that colour would not show; near
  // white does.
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

  auto* near = uiStretched("nearPass", container);
  hud->nearPassContainer = near;
  for (int i = 0; i < 6; ++i) {
    // The shadow is made before its text so that it lies underneath. Both lists are filled in the
    // same pass, so index i in one belongs to index i in the other; keep their lengths equal.
    auto* shadow = uiNode("nearPassShadow" + std::to_string(i), near, {0, 0}, {0, 0}, {260, 60});
    auto* s = uiText(shadow, "", 40, TextAnchor::MiddleCenter, Color::black(), true);
    s->setEnabled(false);
    auto* pop = uiNode("nearPass" + std::to_string(i), near, {0, 0}, {0, 0}, {260, 60});
    auto* t = uiText(pop, "", 40, TextAnchor::MiddleCenter, hud->nearPassColor, true);
    t->setEnabled(false);
    hud->nearPassShadows.push_back(s);
    hud->nearPassTexts.push_back(t);
  }
  // Lane start points for the lane popups: above each of the four lanes.
  hud->nearPassPositions = {{330, 220}, {540, 220}, {740, 220}, {950, 220}};

  auto* timer = uiNode("timer", container, {0.5f, 0.5f}, {0, 60}, {480, 240});
  hud->timerLabel = uiText(timer, "", 150, TextAnchor::MiddleCenter, Color::white(), true);
  hud->timerLabel->setEnabled(false);
  // Must stay last: a widget wired after this line would be missing when the HUD is first enabled.
  go->setActive(true);
}

// ---- Pieces ----

void statRow(GameObject* parent, const std::string& name, float y, const std::string& term, Text*& value,
             GameObject** rowOut = nullptr) {
  // Writes the new text into the caller's own pointer, which is how the panel's fields get filled.
  // rowOut is for a row that must be reachable as a whole, as the wrong lane row is.
  auto* row = uiNode(name, parent, {0.5f, 1}, {0, y}, {480, 40}, {0.5f, 1});
  uiImage(row, "panel", Color(1, 1, 1, 0.06f))->raycastTarget = false;
  label(row, "label", term, 22, TextAnchor::MiddleLeft, Color(1, 1, 1, 0.8f), false, true, 10);
  value = label(row, "value", "", 24, TextAnchor::MiddleRight, Color::white(), true, false, 10);
  if (rowOut) *rowOut = row;
}

void buildStatsPanel(GameObject* root) {
  auto* go = uiStretched("statsPanel", root);
  auto* panel = go->addComponent<RaceStatsPanel>();
  // Only the container starts hidden. The object with RaceStatsPanel stays active, so the
  // component is there to show the container when the race is paused.
  auto* container = uiStretched("container", go, false);
  panel->container = container;
  uiImage(container, "square", Color(0, 0, 0, 0.55f));  // takes the pointer away from the race controls
  auto* box = uiNode("box", container, {0.5f, 0.5f}, {0, 10}, {560, 520});
  uiImage(box, "panel", Color(0.1f, 0.11f, 0.14f, 0.96f))->raycastTarget = false;
  label(uiNode("title", box, {0.5f, 1}, {0, -16}, {480, 50}, {0.5f, 1}), "label", "race_hud_paused", 36,
        TextAnchor::MiddleCenter, kAccent, true, true);
  statRow(box, "score", -80, "race_hud_stat_score", panel->scorePointsLabel);
  statRow(box, "distance", -126, "race_hud_stat_distance", panel->distancePointsLabel);
  statRow(box, "nearpass", -172, "race_hud_stat_nearpass", panel->nearpassPointsLabel);
  statRow(box, "highspeed", -218, "race_hud_stat_highspeed", panel->highspeedPointsLabel);
  statRow(box, "frontlift", -264, "race_hud_stat_frontlift", panel->frontliftPointsLabel);
  statRow(box, "wronglane", -310, "race_hud_stat_wronglane", panel->wronglanePointsLabel, &panel->wrongLaneRowGO);

  // The last stat row ends 350 below the top of the 520 high box and this area begins at 376, so
  // one more row at the usual step of 46 would run into the buttons.
  auto* buttons = uiNode("buttons", box, {0.5f, 0}, {0, 24}, {520, 120}, {0.5f, 0});
  auto* resume = button(buttons, "resume", {0.5f, 1}, {0, -30}, {500, 56}, "button_green", "race_hud_resume", 26);
  onClick(resume, [] { if (auto* c = controls()) c->resumeClicked(); });
  auto* restart = button(buttons, "restart", {0, 0}, {85, 24}, {160, 48}, "button_grey", "race_hud_restart", 18);
  onClick(restart, [] { if (auto* c = controls()) c->restartClicked(); });
  panel->restartBtn = restart->gameObject();
  auto* settings = button(buttons, "settings", {0.5f, 0}, {0, 24}, {160, 48}, "button_grey", "race_hud_settings", 18);
  onClick(settings, [] { if (auto* c = controls()) c->settingsClicked(); });
  auto* home = button(buttons, "home", {1, 0}, {-85, 24}, {160, 48}, "button_grey", "race_hud_home", 18);
  onClick(home, [] { if (auto* c = controls()) c->homeClicked(); });
}

void buildMissionBar(GameObject* root) {
  auto* go = uiStretched("missionBar", root);
  auto* bar = go->addComponent<MissionHudBar>();
  auto* container = uiNode("container", go, {0.5f, 1}, {0, -14}, {560, 56}, {0.5f, 1}, false);
  bar->missionsContainer = container;
  uiImage(container, "panel", kPanel)->raycastTarget = false;
  // The three icons share one place and start hidden, so the bar is expected to show one at a
  // time. The 36 wide icon ends at 50, clear of the title at 64.
  auto icon = [&](const std::string& name, const std::string& sprite) {
    auto* img = uiImage(uiNode(name, container, {0, 0.5f}, {32, 0}, {36, 36}), sprite);
    img->raycastTarget = false;
    img->gameObject()->setActive(false);
    return img;
  };
  bar->iconCheck = icon("iconCheck", "icon_check");
  bar->iconRocket = icon("iconRocket", "icon_arrow_up");
  bar->iconFailed = icon("iconFailed", "icon_close");
  bar->title = uiText(uiNode("title", container, {0, 0.5f}, {64, 0}, {480, 40}, {0, 0.5f}), "", 22, TextAnchor::MiddleLeft,
                    Color::white(), true);
  const char* names[4] = {"statTimeLeft", "statNearPass", "wrongLaneTime", "eliminatedPoliceCount"};
  // The addresses of the bar's own fields, matched to the names by index, so the order of both
  // arrays must change together.
  GameObject** slots[4] = {&bar->statTimeLeft, &bar->statNearPass, &bar->wrongLaneTime, &bar->eliminatedPoliceCount};
  for (int i = 0; i < 4; ++i) {
    // Centres at 70, 210, 350 and 490 put four boxes of 130 into the 560 wide bar with gaps of 10.
    // Offset -26 hangs them just below its lower edge.
    auto* w = uiNode(names[i], container, {0, 0}, {70.0f + i * 140.0f, -26}, {130, 40}, {0.5f, 0.5f}, false);
    uiImage(w, "panel", kPanel)->raycastTarget = false;
    label(w, "value", "", 22, TextAnchor::MiddleCenter, kAccent, true);
    *slots[i] = w;
  }
}

void buildPoliceHud(GameObject* root) {
  auto* go = uiStretched("policeHud", root);
  auto* ph = go->addComponent<PoliceHud>();
  auto* container = uiStretched("container", go, false);
  ph->policeContainer = container;
  auto* lights = GameObject::create("lights", container);
  auto* lrt = RectTransform::of(lights);
  // Anchored to the whole top edge and 26 high, so the strip follows the screen's width; the red
  // and blue halves meet at its middle.
  lrt->setAnchors({0, 1}, {1, 1});
  lrt->setPivot({0.5f, 1});
  lrt->setOffsets({0, -26}, {0, 0});
  ph->policeLights = lights->addComponent<engine::CanvasGroup>();
  // Hidden by alpha while the object stays active, so the lights can be faded in and out through
  // the group as a whole.
  ph->policeLights->alpha = 0;
  ph->policeLights->blocksRaycasts = false;
  for (bool red : {true, false}) {
    auto* half = GameObject::create(red ? "red" : "blue", lights);
    auto* rt = RectTransform::of(half);
    rt->setAnchors({red ? 0.0f : 0.5f, 0}, {red ? 0.5f : 1.0f, 1});
    rt->setOffsets({0, 0}, {0, 0});
    uiImage(half, "square", red ? Color(1, 0.1f, 0.1f, 0.85f) : Color(0.1f, 0.3f, 1, 0.85f))->raycastTarget = false;
  }
  // Starts 96 below the top, clear of the pause and camera buttons, whose lower edge is at 82.
  auto* box = uiNode("box", container, {0, 1}, {16, -96}, {240, 120}, {0, 1});
  uiImage(box, "panel", kPanel)->raycastTarget = false;
  auto* title = uiNode("title", box, {0, 1}, {12, -6}, {150, 22}, {0, 1});
  uiText(title, "", 15, TextAnchor::UpperLeft, Color(1, 1, 1, 0.65f), true);
  title->addComponent<engine::LocalizedText>("race_hud_police_difficulty");
  auto* barBg = uiNode("difficulty", box, {0, 1}, {12, -34}, {170, 14}, {0, 1});
  uiImage(barBg, "bar", Color(1, 1, 1, 0.2f))->raycastTarget = false;
  ph->difficultyFG = uiImage(uiNode("fill", barBg, {0.5f, 0.5f}, {0, 0}, {170, 14}), "bar", Color(1, 0.25f, 0.2f, 1));
  ph->difficultyFG->type = engine::ImageType::Filled;
  ph->difficultyLabel = uiText(uiNode("difficultyValue", box, {1, 1}, {-12, -28}, {44, 26}, {1, 1}), "0", 22,
                             TextAnchor::MiddleRight, Color::white(), true);
  auto* elim = uiNode("eliminatedTitle", box, {0, 1}, {12, -60}, {150, 22}, {0, 1});
  uiText(elim, "", 15, TextAnchor::UpperLeft, Color(1, 1, 1, 0.65f), true);
  elim->addComponent<engine::LocalizedText>("race_hud_police_eliminated");
  ph->eliminatedValueLabel = uiText(uiNode("eliminatedValue", box, {1, 1}, {-12, -56}, {60, 28}, {1, 1}), "0", 24,
                                  TextAnchor::MiddleRight, kAccent, true);
  // Pairs of field addresses, so loop step i fills policeN and policeNValue with N = i + 1. The
  // badges are 40 wide at 30, 78 and 126, which leaves 8 between them.
  GameObject** badges[3] = {&ph->police1, &ph->police2, &ph->police3};
  Text** values[3] = {&ph->police1Value, &ph->police2Value, &ph->police3Value};
  for (int i = 0; i < 3; ++i) {
    auto* b = uiNode("police" + std::to_string(i + 1), box, {0, 0}, {30.0f + i * 48.0f, 20}, {40, 40}, {0.5f, 0.5f}, false);
    uiImage(b, "circle", i == 0 ? Color(0.3f, 0.5f, 1, 1) : i == 1 ? Color(0.7f, 0.3f, 1, 1) : Color(1, 0.25f, 0.2f, 1));
    *values[i] = label(b, "value", "0", 20, TextAnchor::MiddleCenter, Color::white(), true);
    *badges[i] = b;
  }
}

void buildNotification(GameObject* root) {
  auto* go = uiNode("notification", root, {0.5f, 0.72f}, {0, 0}, {380, 56});
  auto* n = go->addComponent<HudNotification>();
  n->notificationBG = uiImage(go, "panel", Color::white());
  n->notificationBG->raycastTarget = false;
  n->widget = n->notificationBG;
  n->notificationLabel = label(go, "label", "", 26, TextAnchor::MiddleCenter, Color(0.1f, 0.1f, 0.1f, 1), true);
  // Image and text are switched off separately because the object itself stays active, and
  // disabling the image does not hide the text on its child.
  n->notificationBG->setEnabled(false);
  n->notificationLabel->setEnabled(false);
  n->setEnabled(false);
}

}  // namespace

// Reuses a "RaceUI" object already in the scene, adding a canvas only if it has none, so it can be
// called repeatedly and gives the same root.
GameObject* raceUiRoot() {
  auto* root = GameObject::findInScene("RaceUI");
  if (!root) root = GameObject::create("RaceUI");
  if (!root->getComponent<engine::Canvas>()) root->addComponent<engine::Canvas>();
  RectTransform::of(root);
  return root;
}

// Meant to run once per root: the root is reused, but the widgets are not looked up first, and a
// second call would add a second tutorialDue subscription. The stats panel comes after the
// controls so that its dark backdrop covers them and takes their touches.
GameObject* buildRaceUi() {
  auto* root = raceUiRoot();
  buildHud(root);
  buildRivalRaceHud(root);
  buildMissionBar(root);
  buildPoliceHud(root);
  buildNotification(root);
  buildControls(root);
  buildStatsPanel(root);
  // The tutorials the session asks for open the overlay, made the first time one is due.
  RaceTutorialOverlay::registerTemplate();
  // The event is static and does not belong to this scene, so the subscription is kept on the root
  // and ends with it. The template is registered before this, so it is there by the time a
  // tutorial comes due.
  keeper(root)->subs += RaceSession::tutorialDue.subscribe([](RaceTutorialKind kind) { RaceTutorialOverlay::display(kind); });
  buildOnlineRaceHud(root);
  return root;
}

}  // namespace game
