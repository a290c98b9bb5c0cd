/*
 * Lets any interface code play a sound, or start and stop two music tracks, through one scene
 * component reached by static calls. Setup waits while the interface sounds are still pending:
 * awake tries first, update tries again on later frames, and a request to play something forces it
 * at once. Volumes come from the profile, once at start and then through subscriptions held while
 * the component is enabled. The fade of the mini-game track is a routine whose handle is kept, so
 * a later start or stop can cancel it.
 */
#include "core/menu_sound_manager.h"

#include "core/interface_sounds.h"
#include "core/player_profile.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace game {

namespace {
MenuSoundManager* g_instance = nullptr;
bool g_warnedMissing = false;
// When this hook runs it drops the cached manager, the listeners of the static event and the
// warn-once flag, none of which ends with a scene object.
const bool g_registered = engine::ProcessState::add("MenuSoundManager", [] {
  g_instance = nullptr;
  g_warnedMissing = false;
  MenuSoundManager::played.clear();
});

engine::AudioSource* musicSource(engine::GameObject* parent, const char* name, const std::string& path) {
  auto* s = engine::GameObject::create(name, parent)->addComponent<engine::AudioSource>();
  s->setClip(engine::Resources::get<engine::AudioClip>(path));
  s->setLoop(true);
  return s;
}
}  // namespace

MenuSoundManager* MenuSoundManager::instance() {
  (void)g_registered;
  // A search that finds nothing is not remembered, so a later call searches the scene again.
  if (!g_instance) g_instance = engine::GameObject::findObjectOfType<MenuSoundManager>(true);
  return g_instance;
}

void MenuSoundManager::play(SoundEffectId id) {
  if (auto* m = instance()) {
    m->playFromPool(id);
  } else if (!g_warnedMissing) {
    g_warnedMissing = true;
    engine::log::warn("No interface sound manager in the scene; {} and later sounds stay silent", enumName(id));
  }
}

MenuSoundManager* MenuSoundManager::create(engine::GameObject* parent) {
  auto* go = engine::GameObject::create("MenuSound", parent);
  return go->addComponent<MenuSoundManager>();
}

void MenuSoundManager::awake() {
  g_instance = this;
  if (!interfaceSoundsPending()) ensureSetUp();
}

// Runs its body once. Sources and pool entries supplied by the scene are kept, and only what is
// missing gets the defaults.
void MenuSoundManager::ensureSetUp() {
  if (setUp_) return;
  setUp_ = true;
  if (pool.empty()) pool = defaultInterfacePool();
  // Comes before the musicSource calls, which look their clips up by path while building a source.
  if (!menuMusicSource || !miniGameMusicSource) registerInterfaceSounds();
  if (!menuMusicSource) menuMusicSource = musicSource(gameObject(), "menuMusic", kMenuMusicPath);
  if (!miniGameMusicSource) miniGameMusicSource = musicSource(gameObject(), "miniGameMusic", kMiniGameMusicPath);
  for (auto& entry : pool) entry.realTime = true;  // a paused race's buttons still click
  audioList = buildSoundPool(pool, gameObject());
  // If start came before the clips, it left the volumes alone and only set started_, so it is
  // repeated now that there are sources to set.
  if (started_) start();
}

void MenuSoundManager::start() {
  started_ = true;
  if (!setUp_) return;  // the volumes go on when the clips do
  if (auto* profile = PlayerProfile::instance()) {
    musicVolumeChanged(profile->musicVolume());
    sfxVolumeChanged(profile->sfxVolume());
  }
}

void MenuSoundManager::update() {
  if (!setUp_ && !interfaceSoundsPending()) ensureSetUp();
}

void MenuSoundManager::onEnable() {
  subscriptions_ += PlayerProfile::musicVolumeChanged.subscribe([this](float v) { musicVolumeChanged(v); });
  subscriptions_ += PlayerProfile::sfxVolumeChanged.subscribe([this](float v) { sfxVolumeChanged(v); });
}

// The handlers capture this, so they must not outlive the enabled state.
void MenuSoundManager::onDisable() { subscriptions_.clear(); }

void MenuSoundManager::onDestroy() {
  // Another manager may have taken the place in its own awake, so only the one still registered
  // clears the pointer.
  if (g_instance == this) g_instance = nullptr;
}

bool MenuSoundManager::playFromPool(SoundEffectId id) {
  ensureSetUp();
  SoundBankEntry* entry = findPooledSound(pool, audioList, id, "Interface sound");
  if (!entry) return false;
  if (entry->length <= 0 || entry->sources.empty()) {
    engine::log::warn("Interface sound {} has no clips", enumName(id));
    return false;
  }
  if (!entry->play()) return false;
  // Raised only after the entry accepted the play, so listeners do not hear of a sound that was
  // dropped.
  played.raise(id);
  return true;
}

void MenuSoundManager::musicVolumeChanged(float v) {
  if (menuMusicSource) menuMusicSource->setVolume(v);
  if (miniGameMusicSource) miniGameMusicSource->setVolume(v);
}

void MenuSoundManager::sfxVolumeChanged(float v) {
  // Walks the id lookup and skips an index outside the pool.
  for (auto& [id, index] : audioList)
    if (index < pool.size()) pool[index].setVolume(v);
}

void MenuSoundManager::startMenuMusic() {
  auto* m = instance();
  if (!m) return;
  m->ensureSetUp();
  if (m->menuMusicSource) m->menuMusicSource->play();
}

void MenuSoundManager::stopMenuMusic() {
  if (auto* m = instance(); m && m->menuMusicSource) m->menuMusicSource->stop();
}

void MenuSoundManager::startMiniGameMusic() {
  auto* m = instance();
  if (!m) return;
  m->ensureSetUp();
  if (!m->miniGameMusicSource) return;
  // A fade still running would otherwise stop the music it was just asked to play.
  m->fade_.stop();
  auto* profile = PlayerProfile::instance();
  // A fade cut short leaves the source at a lowered volume, so the profile's value is put back
  // before playing.
  m->miniGameMusicSource->setVolume(profile ? profile->musicVolume() : 1.0f);
  m->miniGameMusicSource->play();
}

void MenuSoundManager::stopMiniGameMusic(bool shouldFade) {
  auto* m = instance();
  if (!m || !m->miniGameMusicSource) return;
  m->fade_.stop();
  if (shouldFade && m->gameObject()->activeInHierarchy()) m->fade_ = m->startRoutine(m->fadeOutMiniGameMusic());
  else m->miniGameMusicSource->stop();
}

// Lowers the volume in a straight line over one second of engine time: from 0.8, with 0.25 s left,
// it is set to 0.2. The source keeps its last low volume after the stop, which startMiniGameMusic
// makes good.
engine::Routine MenuSoundManager::fadeOutMiniGameMusic() {
  const double startTime = engine::Time::time();
  const float startVolume = miniGameMusicSource->volume();
  // Frame steps summed in doubles: a microsecond's slack lets 60 frames of 1/60 s close the fade.
  for (;;) {
    co_await engine::EndOfFrame{};
    const double left = startTime + 1.0 - engine::Time::time();
    if (left <= 1e-6) break;
    miniGameMusicSource->setVolume(static_cast<float>(left) * startVolume);
  }
  miniGameMusicSource->stop();
}

}  // namespace game
