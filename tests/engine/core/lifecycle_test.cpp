/*
 * Pins down the order in which components receive their callbacks as objects are created, switched
 * on and off, moved, destroyed and carried between scenes. Recorder components append their calls
 * to one global list, which the tests clear and compare around each step of a frame. Some changes
 * take effect inside the call that asks for them, such as activation, while destruction and scene
 * loads wait for the end of the frame. Further tests cover lookups, sibling order and the state
 * left when the process exits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {
// Shared by every Recorder in the process, so a test that compares the whole list must clear
// whatever its own set-up recorded.
std::vector<std::string> g_calls;

// Writes its tag and the callback's name, for example "c.onDisable", so one list shows the order
// across several components.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  void awake() override { g_calls.push_back(tag_ + ".awake"); }
  void onEnable() override { g_calls.push_back(tag_ + ".onEnable"); }
  void start() override { g_calls.push_back(tag_ + ".start"); }
  void update() override { g_calls.push_back(tag_ + ".update"); }
  void lateUpdate() override { g_calls.push_back(tag_ + ".lateUpdate"); }
  void onDisable() override { g_calls.push_back(tag_ + ".onDisable"); }
  void onDestroy() override { g_calls.push_back(tag_ + ".onDestroy"); }

 private:
  std::string tag_;
};

// Fails on every update, to show that one component's exception does not end the frame for the
// others.
class Thrower : public Component {
 public:
  void update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first: it prepares the engine that the tests' objects live in.
    EngineFixture::SetUp();
    g_calls.clear();
  }
};
}  // namespace

TEST_F(LifecycleTest, AwakeEnableStartBeforeFirstUpdateThenLateUpdate) {
  GameObject::create("a")->addComponent<Recorder>();
  // Adding a component to an active object runs awake and onEnable inside addComponent; start
  // waits for the next frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.onEnable"}));
  step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.update", "r.lateUpdate"}));
  step();
  // The second frame adds update and lateUpdate to the five earlier calls, and no second start.
  EXPECT_EQ(g_calls.size(), 7u);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  // The third argument creates the object inactive, so neither adding the component nor a whole
  // frame wakes it.
  auto* go = GameObject::create("a", nullptr, false);
  go->addComponent<Recorder>();
  step();
  EXPECT_TRUE(g_calls.empty());
  go->setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.onEnable"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnablesWithoutSecondAwake) {
  auto* parent = GameObject::create("parent");
  auto* child = GameObject::create("child", parent);
  child->addComponent<Recorder>("c");
  step();
  g_calls.clear();
  // The child keeps its own active flag and is switched off through its parent alone, which is why
  // it comes back when the parent does.
  parent->setActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.onDisable"}));
  step();
  EXPECT_EQ(g_calls.size(), 1u) << "no update while inactive";
  parent->setActive(true);
  EXPECT_EQ(g_calls.back(), "c.onEnable");
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c.awake"), 0);
}

TEST_F(LifecycleTest, DisablingComponentStopsUpdatesAndCallsOnDisable) {
  auto* r = GameObject::create("a")->addComponent<Recorder>();
  step();
  g_calls.clear();
  r->setEnabled(false);
  step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.onDisable"}));
  r->setEnabled(true);
  step();
  // After enabling again there is an onEnable but no second start, since the component had already
  // started.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.onDisable", "r.onEnable", "r.update", "r.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* parent = GameObject::create("parent");
  GameObject::create("child", parent)->addComponent<Recorder>("c");
  step();
  g_calls.clear();
  // The reference is taken before the destroy call, so it shows the change from a live object to
  // null.
  Weak<GameObject> weakParent(parent);
  GameObject::destroy(parent);
  EXPECT_TRUE(g_calls.empty()) << "nothing happens until the end of the frame";
  EXPECT_FALSE(weakParent) << "a weak reference reads null once destruction is requested";
  step();
  // The child still gets its update and lateUpdate in the frame that destroys its parent. After
  // that onDisable comes before onDestroy, so a component can rely on being disabled first.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.update", "c.lateUpdate", "c.onDisable", "c.onDestroy"}));
  EXPECT_EQ(GameObject::findInScene("parent"), nullptr);
  EXPECT_TRUE(World::current().roots().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  auto* go = GameObject::create("a");
  auto* r = go->addComponent<Recorder>();
  // Destroys the component alone, and its removal is checked after a step; the object must still
  // be found by name.
  Component::destroy(r);
  step();
  EXPECT_EQ(go->getComponent<Recorder>(), nullptr);
  EXPECT_EQ(g_calls.back(), "r.onDestroy");
  EXPECT_NE(GameObject::findInScene("a"), nullptr);
}

TEST_F(LifecycleTest, UpdateOrderIsCreationOrderAcrossObjects) {
  auto* late = GameObject::create("late");
  auto* early = GameObject::create("early");
  // The components are added to the two objects in turn. Going object by object would give 1, 3, 2
  // or 2, 1, 3; the expected 1, 2, 3 follows the order in which components were added.
  late->addComponent<Recorder>("1");
  early->addComponent<Recorder>("2");
  late->addComponent<Recorder>("3");
  g_calls.clear();
  step();
  std::vector<std::string> updates;
  for (auto& c : g_calls)
    if (c.ends_with(".update")) updates.push_back(c);
  EXPECT_EQ(updates, (std::vector<std::string>{"1.update", "2.update", "3.update"}));
}

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndOthersStillRun) {
  log::Capture capture;
  // The failing component is created first, so the good one's update is still to come when the
  // exception is thrown.
  GameObject::create("bad")->addComponent<Thrower>();
  GameObject::create("good")->addComponent<Recorder>();
  step();
  EXPECT_TRUE(capture.contains("update failed on 'bad': boom"));
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.update"), g_calls.end());
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyPersistentObjects) {
  SceneManager::registerScene("next", [] { GameObject::create("fromNext"); });
  auto* keep = GameObject::create("keep");
  GameObject::create("keepChild", keep)->addComponent<Recorder>("k");
  // Marking the parent is enough: its child survives the load with it and gets no onDestroy.
  GameObject::dontDestroyOnLoad(keep);
  GameObject::create("drop")->addComponent<Recorder>("d");
  // The load happens at the end of the next frame: "drop" is destroyed, and the function
  // registered under "next" creates the new scene's object.
  SceneManager::loadScene("next");
  EXPECT_NE(GameObject::findInScene("drop"), nullptr) << "the load waits for the end of the frame";
  step();
  EXPECT_EQ(GameObject::findInScene("drop"), nullptr);
  EXPECT_NE(GameObject::findInScene("keep/keepChild"), nullptr);
  EXPECT_NE(GameObject::findInScene("fromNext"), nullptr);
  EXPECT_EQ(SceneManager::activeSceneName(), "next");
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "d.onDestroy"), g_calls.end());
  EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "k.onDestroy"), g_calls.end());
}

TEST_F(LifecycleTest, LookupsByPathDeepSearchTagAndType) {
  auto* root = GameObject::create("ui");
  auto* bar = GameObject::create("bottomBar", root);
  auto* distance = GameObject::create("distance", bar);
  distance->setTag("hud");
  distance->addComponent<Recorder>();
  EXPECT_EQ(root->find("bottomBar/distance"), distance);
  EXPECT_EQ(root->find("distance"), nullptr) << "find walks direct children only";
  EXPECT_EQ(root->findDeep("distance"), distance);
  EXPECT_EQ(GameObject::findWithTag("hud"), distance);
  EXPECT_EQ(GameObject::findObjectOfType<Recorder>(), distance->getComponent<Recorder>());
  EXPECT_EQ(root->getComponentInChildren<Recorder>(), distance->getComponent<Recorder>());
  // The search upwards begins at the object itself, not at its parent, and the search through
  // children reaches deeper than one level.
  EXPECT_EQ(distance->getComponentInParent<Recorder>(), distance->getComponent<Recorder>());
  bar->setActive(false);
  // Switching off the parent hides the component from a search by type unless inactive objects are
  // asked for.
  EXPECT_EQ(GameObject::findObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(GameObject::findObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndReparenting) {
  auto* p = GameObject::create("p");
  auto* a = GameObject::create("a", p);
  auto* b = GameObject::create("b", p);
  b->setAsFirstSibling();
  EXPECT_EQ(p->child(0), b);
  // Moving b to the front pushes a from index 0 to 1.
  EXPECT_EQ(a->siblingIndex(), 1);
  auto* q = GameObject::create("q", nullptr, false);
  a->addComponent<Recorder>("a");
  g_calls.clear();
  // The new parent is inactive, so the move itself calls onDisable without waiting for a frame.
  a->setParent(q);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.onDisable"})) << "moving under an inactive parent disables";
  EXPECT_EQ(p->childCount(), 1);
}

// A process ends with objects still in the world (persistent ones, a test's last
// scene). They are destroyed before the registries their components leave, so
// the exit is clean; a use after free there fails the sanitizer pass.
TEST(WorldExitDeathTest, ObjectsLeftAtExitLeaveTheirRegistriesCleanly) {
  // The block runs in a child process, whose exit code is the result, so the registry counts are
  // turned into 0 or 1. Two mesh renderers are expected, one on each object, and one of each other
  // kind. std::exit runs the destructors of static objects, which is the clean-up under test; a
  // crash there would also spoil the exit code.
  EXPECT_EXIT(
      {
        auto* keeper = GameObject::create("keeper");
        GameObject::dontDestroyOnLoad(keeper);
        keeper->addComponent<MeshRenderer>();
        keeper->addComponent<Light>();
        keeper->addComponent<Camera>();
        keeper->addComponent<ParticleSystem>();
        keeper->addComponent<Canvas>();
        GameObject::create("scene")->addComponent<MeshRenderer>();
        bool listed = MeshRenderer::all().size() == 2 && Light::all().size() == 1 && Camera::allCameras().size() == 1 &&
                      ParticleSystem::all().size() == 1 && Canvas::roots().size() == 1;
        std::exit(listed ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
