// The "scenario" scene: the first launch's intro. A rider on the City's road at
// night weaves through the traffic; police cars close in from behind, and in
// the ending clip they box the bike in. Everything moves by the two clips; no
// race runs here.
#include "scenes/intro_scene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/interface_sounds.h"
#include "core/player_profile.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/intro_scenario.h"
#include "menus/intro_skipper.h"
#include "menus/prerender_cache.h"
#include "race/ai_vehicle_controller.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/looks/bike_templates.h"
#include "race/looks/race_sounds.h"
#include "race/looks/theme_templates.h"
#include "race/scene_preloader.h"
#include "race/traffic_catalog.h"
#include "scenes/boot_scene.h"
#include "ui_kit/ui_build.h"

namespace game {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using B = UiBuild;

namespace {

using Path = std::function<Vector3(float)>;  // a position over clip time
constexpr float kStep = 0.25f;                // seconds between sampled keys
constexpr float kLaneLeft = -1.45f, kLaneRight = 1.45f, kLaneOuter = 4.5f;
constexpr float kHidden = -400;               // behind the camera, out of the picture

float smooth(float a, float b, float t0, float t1, float t) {
  if (t <= t0) return a;
  if (t >= t1) return b;
  const float u = (t - t0) / (t1 - t0);
  return a + (b - a) * u * u * (3 - 2 * u);
}

// A curve through the values of `f` every kStep from t0 to t1, smoothed.
AnimationCurve sampled(float t0, float t1, const std::function<float(float)>& f) {
  AnimationCurve c;
  for (float t = t0; t < t1 + kStep / 2; t += kStep) c.addKey(std::min(t, t1), f(std::min(t, t1)));
  c.smoothTangents();
  return c;
}

void move(AnimationClip& clip, const std::string& path, float t0, float t1, const Path& at) {
  clip.setCurve(path, AnimatedProperty::PositionX, sampled(t0, t1, [&](float t) { return at(t).x; }));
  clip.setCurve(path, AnimatedProperty::PositionY, sampled(t0, t1, [&](float t) { return at(t).y; }));
  clip.setCurve(path, AnimatedProperty::PositionZ, sampled(t0, t1, [&](float t) { return at(t).z; }));
}

// The bike leans into its lane changes.
void ride(AnimationClip& clip, const std::string& path, float t0, float t1, const Path& at) {
  move(clip, path, t0, t1, at);
  clip.setCurve(path, AnimatedProperty::RotationZ, sampled(t0, t1, [&](float t) {
                  const float dx = (at(t + 0.05f).x - at(t - 0.05f).x) / 0.1f;
                  return std::clamp(-dx * 7.0f, -18.0f, 18.0f);
                }));
}

// The angle nearest to `previous` that points where `degrees` does, so a turn never spins round.
float unwrapped(float degrees, float previous) {
  while (degrees - previous > 180) degrees -= 360;
  while (degrees - previous < -180) degrees += 360;
  return degrees;
}

// The camera from `eye`, looking at `target`, both over time.
void film(AnimationClip& clip, float t0, float t1, const Path& eye, const Path& target) {
  move(clip, "camera", t0, t1, eye);
  auto angles = [&](float t) { return engine::Quaternion::lookRotation(target(t) - eye(t)).eulerAngles(); };
  float pitch = 0, yaw = 0;
  clip.setCurve("camera", AnimatedProperty::RotationX,
                sampled(t0, t1, [&](float t) { return pitch = unwrapped(angles(t).x, pitch); }));
  clip.setCurve("camera", AnimatedProperty::RotationY,
                sampled(t0, t1, [&](float t) { return yaw = unwrapped(angles(t).y, yaw); }));
}

Vector3 blend(const Vector3& a, const Vector3& b, float u) { return a + (b - a) * u; }

// Red and blue take turns on the police cars' roofs.
void sirens(AnimationClip& clip, float t0, float t1) {
  for (const char* car : {"police1", "police2", "police3"})
    for (int colour = 0; colour < 2; ++colour) {
      AnimationCurve c;
      int i = 0;
      for (float t = t0; t < t1; t += 0.2f, ++i) {
        const float v = (i + colour) % 2 ? 1.0f : 0.15f;
        c.addKey(t, v);
        c.addKey(t + 0.18f, v);
      }
      clip.setCurve(std::string(car) + (colour ? "/siren/siren_blue" : "/siren/siren_red"), AnimatedProperty::ScaleX, c);
    }
}

Path constant(Vector3 at) {
  return [at](float) { return at; };
}

// "scenario_1", from 10 s: the ride through the traffic, the police behind.
std::shared_ptr<AnimationClip> rideClip() {
  auto clip = std::make_shared<AnimationClip>("scenario_1");
  const float t0 = 10, t1 = 17.5f;
  const auto bikeZ = [](float t) { return 30 * (t - 10); };
  const auto bikeX = [](float t) {
    return t < 13 ? smooth(kLaneLeft, kLaneRight, 11.3f, 12.0f, t) : smooth(kLaneRight, kLaneLeft, 13.8f, 14.5f, t);
  };
  const Path bike = [=](float t) { return Vector3{bikeX(t), 0, bikeZ(t)}; };
  ride(*clip, "bike", t0, t1, bike);
  // Behind the bike; then, cut through black, ahead of it looking back at the police.
  const auto turn = [](float t) { return t < 14.8f ? 0.0f : 1.0f; };
  film(*clip, t0, t1,
       [=](float t) {
         return blend({bikeX(t) * 0.6f, 2.3f, bikeZ(t) - 6.5f}, {bikeX(t) + 2.2f, 1.5f, bikeZ(t) + 7}, turn(t));
       },
       [=](float t) { return blend({bikeX(t), 1.0f, bikeZ(t) + 8}, {bikeX(t), 0.9f, bikeZ(t) - 12}, turn(t)); });
  // The sedan, once passed, moves over for the police.
  move(*clip, "car1", t0, t1,
       [](float t) { return Vector3{smooth(kLaneLeft, -kLaneOuter, 13.5f, 14.3f, t), 0, 45 + 15 * (t - 10)}; });
  move(*clip, "car2", t0, t1, [](float t) { return Vector3{kLaneOuter, 0, 100 + 12 * (t - 10)}; });
  move(*clip, "car3", t0, t1, [](float t) { return Vector3{-kLaneOuter, 0, 20 + 16 * (t - 10)}; });
  // The police join from behind and close in.
  move(*clip, "police1", t0, t1, [=](float t) {
    return t < 13 ? Vector3{kLaneRight, 0, kHidden} : Vector3{kLaneRight, 0, bikeZ(t) - smooth(60, 12, 13, 17.5f, t)};
  });
  move(*clip, "police2", t0, t1, [=](float t) {
    return t < 14.5f ? Vector3{kLaneLeft, 0, kHidden} : Vector3{kLaneLeft, 0, bikeZ(t) - smooth(70, 26, 14.5f, 17.5f, t)};
  });
  move(*clip, "police3", t0, t1, constant({kLaneOuter, 0, kHidden}));
  sirens(*clip, t0, t1);
  clip->addEvent(14.4f, "hideScreen(0.3)");
  clip->addEvent(15.0f, "openScreen(0.6)");
  clip->addEvent(16.5f, "hideScreen(1)");
  clip->addEvent(17.5f, "goToMenu");
  clip->setLength(t1);
  return clip;
}

// "scenario_2": busted. The bike brakes to a stop and three police cars box it in.
std::shared_ptr<AnimationClip> bustedClip() {
  auto clip = std::make_shared<AnimationClip>("scenario_2");
  const float t0 = 0, t1 = 6.5f;
  const auto bikeZ = [](float t) {
    const float s = std::min(t, 2.5f);
    return 120 + 25 * s - 5 * s * s;
  };
  const Path bike = [=](float t) { return Vector3{smooth(kLaneLeft, -0.3f, 0, 2.5f, t), 0, bikeZ(t)}; };
  ride(*clip, "bike", t0, t1, bike);
  const Vector3 sideView{3.0f, 3.8f, 165};  // high and ahead: the bike in the middle of the three cars
  film(*clip, t0, t1,
       [=](float t) {
         const Vector3 chase = bike(t) + Vector3{bike(t).x * -0.4f, 2.4f, -7};
         return blend(chase, sideView, smooth(0, 1, 0.5f, 3.5f, t));
       },
       [=](float t) { return bike(t) + Vector3{0, 1.0f - 0.4f * smooth(0, 1, 0.5f, 3.5f, t), 8 * (1 - smooth(0, 1, 0.5f, 3.5f, t))}; });
  auto closeIn = [](Vector3 from, Vector3 to, float end) {
    return [=](float t) {
      const float u = smooth(0, 1, 0, end, t);
      return from + (to - from) * u;
    };
  };
  move(*clip, "police1", t0, t1, closeIn({kLaneLeft, 0, 88}, {-1.0f, 0, 145.5f}, 3.0f));
  move(*clip, "police2", t0, t1, closeIn({kLaneOuter, 0, 84}, {2.4f, 0, 152}, 3.2f));
  move(*clip, "police3", t0, t1, closeIn({-kLaneOuter, 0, 110}, {-3.0f, 0, 158}, 3.0f));
  clip->setCurve("police3", AnimatedProperty::RotationY, AnimationCurve::easeInOut(2.0f, 0, 3.0f, 35));
  move(*clip, "car1", t0, t1, [](float t) { return Vector3{-kLaneOuter, 0, 240 + 14 * t}; });
  move(*clip, "car2", t0, t1, [](float t) { return Vector3{kLaneRight, 0, 262 + 12 * t}; });
  move(*clip, "car3", t0, t1, [](float t) { return Vector3{kLaneOuter, 0, 300 + 16 * t}; });
  sirens(*clip, t0, t1);
  clip->addEvent(5.5f, "hideScreen(1)");
  clip->addEvent(6.5f, "goToMenu");
  clip->setLength(t1);
  return clip;
}

// The intro's bike: the starter pack's sports bike when the catalogue has it.
const BikeModel* introBike(const GameRoot& root) {
  for (const auto& b : root.cars)
    if (b.model == "kawasaki_ninja_zx10r") return &b;
  return root.cars.empty() ? nullptr : &root.cars.front();
}

GameObject* vehicle(const std::string& templateName, const std::string& name, GameObject* parent) {
  GameObject* go = engine::Resources::instantiate("Traffic/" + templateName, parent);
  if (!go) return nullptr;
  go->setName(name);
  // The clips drive it: no traffic manager runs here.
  if (auto* ai = go->getComponent<AiVehicleController>()) {
    ai->setEnabled(false);
    if (ai->sirenLights) ai->sirenLights->setActive(true);
    for (auto* light : ai->farLights)
      if (light) light->setActive(true);
  }
  go->transform().setPosition({0, 0, kHidden});
  return go;
}

GameObject* buildBike(const BikeModel& model, GameObject* parent) {
  GameObject* go = engine::Resources::instantiate("Cars/" + model.model, parent);
  if (!go) return nullptr;
  go->setName("bike");
  if (auto* bike = go->getComponent<BikeController>()) bike->setEnabled(false);  // the clips ride it
  if (auto* look = go->getComponent<BikePresentation>()) {
    if (!model.availableColors.empty()) look->setColor(model.availableColors.front());
    look->SetRider();
    look->SetLights(true);
  }
  return go;
}

engine::AudioSource* loopingSource(GameObject* parent, const std::string& name, const std::string& clipPath) {
  auto* source = GameObject::create(name, parent)->addComponent<engine::AudioSource>();
  source->setClip(engine::Resources::get<engine::AudioClip>(clipPath));
  source->setLoop(true);
  return source;
}

}  // namespace

void buildScenarioScene() {
  GameRoot* root = addGameRootObject();
  engine::log::info("scenario scene started");
  // The intro rides at night; every race sets its own time of day when it is launched.
  GameRoot::currentWeatherType = WeatherType::Night;
  GameRoot::currentLevelType = MapType::City;
  registerThemeTemplates();
  registerBikeTemplates(root->cars);
  registerRiderTemplates();
  TrafficCatalog::registerTrafficTemplates();
  const BikeModel* model = introBike(*root);
  registerRaceSounds(model ? std::vector<std::string>{model->engineSoundID} : std::vector<std::string>{});

  // The 3D scene, shown when the scenario starts.
  auto* scene = GameObject::create("IntroScene", nullptr, false);
  engine::Resources::instantiate("Theme/City", scene);
  auto* camGo = GameObject::create("camera", scene);
  camGo->setTag("MainCamera");
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->fieldOfView = 62;
  cam->clearFlags = engine::CameraClearFlags::Skybox;
  GameObject* bike = model ? buildBike(*model, scene) : nullptr;
  vehicle("sedan_arno", "car1", scene);
  vehicle("taxi_mira", "car2", scene);
  vehicle("van_trenta", "car3", scene);
  std::vector<GameObject*> police{vehicle("police_patrol_1", "police1", scene),
                                  vehicle("police_interceptor_2", "police2", scene),
                                  vehicle("police_pursuit_3", "police3", scene)};
  auto* anim = scene->addComponent<engine::Animation>();
  anim->playAutomatically = false;
  anim->addClip(rideClip());
  anim->addClip(bustedClip());

  // The picture's cover for the fades, the skip button over it, the loading line.
  auto* canvas = GameObject::create("IntroUI");
  canvas->addComponent<engine::Canvas>();
  engine::RectTransform::of(canvas);
  auto* black = uiImage(uiStretched("blackScreen", canvas), "square", Color::black());
  black->raycastTarget = false;
  auto* loading = uiNode("loading", canvas, {0, 0}, {48, 48}, {400, 40}, {0, 0.5f}, false);
  uiTerm(loading, "loading", 26, engine::TextAnchor::MiddleLeft, UiLook::dim, false);
  auto* skipper = GameObject::create("IntroSkipper", canvas, false)->addComponent<IntroSkipper>();
  skipper->loading = loading;
  skipper->gameObject()->setActive(true);
  auto* skip = B::button(canvas, "SkipButton", {1, 0}, {-(32 + 90), 32 + 30}, {180, 60}, "button_grey", "skip", 28);
  B::onClick(skip, [skipper] { skipper->Skip(); });

  // The director: clips, fades, music and the bike's engine.
  auto* directorGo = GameObject::create("IntroScenario", nullptr, false);
  auto* intro = directorGo->addComponent<IntroScenario>();
  intro->sceneContainer = scene;
  intro->loadingGO = loading;
  intro->blackScreen = black;
  intro->anim = anim;
  // Started straight from the command line the clips may still be on the boot's worker.
  registerInterfaceSounds();
  intro->music = loopingSource(directorGo, "music", kIntroMusicPath);
  if (auto* p = PlayerProfile::instance()) intro->music->setVolume(p->musicVolume());
  intro->carAudio = model ? loopingSource(directorGo, "carAudio", "Sounds/Car/" + model->engineSoundID + "_on") : nullptr;
  directorGo->setActive(true);

  // The vehicles the ending shows are drawn once before the scenario starts.
  auto* cacheGo = GameObject::create("PrerenderCache", nullptr, false);
  auto* cache = cacheGo->addComponent<PrerenderCache>();
  auto* cacheCam = GameObject::create("camera", cacheGo)->addComponent<engine::Camera>();
  cacheCam->setEnabled(false);  // renders only when the cache asks
  cache->_camera = cacheCam;
  cacheGo->setActive(true);
  auto* preloader = GameObject::create("ScenePreloader")->addComponent<ScenePreloader>();
  preloader->preloadObjs = police;
  if (bike) preloader->preloadObjs.push_back(bike);
}

}  // namespace game
