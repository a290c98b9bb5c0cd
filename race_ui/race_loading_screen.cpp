/*
 * Opens and closes the loading cover and fills its versus panel. The static display and hide look
 * up the one screen and switch its containers; for a race, setRacers runs first, so the cards are
 * filled before the panel appears. It draws on the race catalog, the profile and the opponent
 * finder, and it also writes back: bike pictures and made-up rivals are stored outside this class
 * for others to read. Unlinked widgets and unknown pictures are passed over by the small helpers
 * at the top.
 */
#include "race_ui/race_loading_screen.h"

#include <cctype>
#include <cmath>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "race/opponent_finder.h"
#include "race_ui/result_formats.h"
#include "ui_kit/shared_screens.h"

namespace game {

using engine::Localization;

namespace {
RaceLoadingScreen* instance_ = nullptr;
// The pointer is kept between calls, so a process reset must forget it.
const bool registered = engine::ProcessState::add("RaceLoadingScreen", [] { instance_ = nullptr; });
void setActive(engine::GameObject* g, bool on) {
  if (g) g->setActive(on);
}
bool active(engine::GameObject* g) { return g && g->activeSelf(); }
void setText(engine::Text* t, const std::string& s) {
  if (t) t->setText(s);
}
void setSprite(engine::Image* image, const std::string& name, bool nativeSize = false) {
  // A picture the game does not have leaves the card's place as it was.
  if (!image || name.empty() || !engine::SpriteRegistry::find(name)) return;
  image->setSprite(name);
  if (nativeSize) image->setNativeSize();
}
// The card's bike: its picture when the menu could draw one (untinted, the name
// left off), else the bike's paint and name.
void showBikePicture(RacerCardView& card, const std::string& picture) {
  // Call this after paintCard: it replaces the paint tint with white, which paintCard would
  // otherwise put back over the picture. Returning early leaves the painted bike and its name on
  // the card.
  if (!card.car || picture.empty() || !engine::SpriteRegistry::find(picture)) return;
  card.car->setSprite(picture);
  card.car->setColor(engine::Color::white());
  if (auto* caption = card.car->gameObject()->find("model")) caption->setActive(false);
}
void paintCard(RacerCardView& card, const BikeSnapshot& car) {
  if (!card.car) return;
  if (auto* caption = card.car->gameObject()->find("model"))
    if (auto* t = caption->getComponent<engine::Text>()) {
      std::string name = car.CarModel;
      // A model called "sport_600" reads "SPORT 600". The cast to unsigned char is needed because
      // toupper is undefined for negative values, which bytes outside ASCII can be.
      for (auto& c : name) c = c == '_' ? ' ' : char(std::toupper(static_cast<unsigned char>(c)));
      t->setText(name);
    }
  // An unknown model or a colour index outside its list leaves the tint as it was.
  if (const BikeModel* bike = GameRoot::getCarWithModel(car.CarModel))
    if (car.ColorID >= 0 && size_t(car.ColorID) < bike->availableColors.size())
      card.car->setColor(bike->availableColors[size_t(car.ColorID)].mainColor);
}
std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

const std::array<const char*, 26> RaceLoadingScreen::firstNameList{
    "Adam", "Bob", "Charlie", "David", "Edward", "Frank", "George", "Harry", "Isaac", "Jack", "Kevin", "Larry", "Michael",
    "Nathan", "Oliver", "Peter", "Quincy", "Robert", "Steven", "Thomas", "Ulysses", "Vincent", "William", "Xander",
    "Yusuf", "Zachary"};
const std::array<const char*, 26> RaceLoadingScreen::lastNameList{
    "Adams", "Brown", "Clark", "Davis", "Evans", "Franklin", "Gibson", "Harris", "Ingram", "Johnson", "Keller", "Lee",
    "Miller", "Nelson", "O'Connor", "Parker", "Quinn", "Reed", "Stevens", "Taylor", "Underwood", "Vaughn", "Wilson",
    "Xavier", "Young", "Zimmerman"};

RaceLoadingScreen* RaceLoadingScreen::instance() {
  // Serves calls that come before awake has set the pointer. A search that finds nothing is
  // repeated on the next call.
  if (!instance_) instance_ = engine::GameObject::findObjectOfType<RaceLoadingScreen>(true);
  return instance_;
}

// Screens of other folders (the race, the menus) open this one through its link.
void RaceLoadingScreen::awake() {
  (void)registered;
  instance_ = this;
  LoadingScreenLink::display = [](bool isRace, bool isOnline) { display(isRace, isOnline); };
  LoadingScreenLink::hide = [] { hide(); };
  LoadingScreenLink::isOpen = [] { return isOpen(); };
}

void RaceLoadingScreen::onDestroy() {
  // If a newer screen has already taken over, the pointer and the links belong to it, and clearing
  // them would cut it off.
  if (instance_ != this) return;
  instance_ = nullptr;
  LoadingScreenLink::display = nullptr;
  LoadingScreenLink::hide = nullptr;
  LoadingScreenLink::isOpen = nullptr;
}

// isOnline matters only for a race. Without a screen in the scene the call does nothing.
void RaceLoadingScreen::display(bool isRace, bool isOnline) {
  auto* s = instance();
  if (!s) return;
  setActive(s->flagContainer, true);
  if (!isRace) {
    setActive(s->loadingContainer, true);
    return;
  }
  s->setRacers(isOnline);
  setActive(s->racingContainer, true);
}

void RaceLoadingScreen::hide() {
  auto* s = instance();
  if (!s) return;
  setActive(s->loadingContainer, false);
  setActive(s->racingContainer, false);
  setActive(s->flagContainer, false);
}

bool RaceLoadingScreen::isOpen() {
  auto* s = instance();
  // The flag container is not counted, since it is the backdrop shared by both faces.
  return s && (active(s->loadingContainer) || active(s->racingContainer));
}

std::string RaceLoadingScreen::RandomName() {
  // The list's size is passed as the upper end, so this relies on range leaving that end out. The
  // two draws are independent, which gives 676 possible names, and two rivals can get the same
  // one.
  std::string first = firstNameList[size_t(engine::Random::range(0, int(firstNameList.size())))];
  std::string last = lastNameList[size_t(engine::Random::range(0, int(lastNameList.size())))];
  return first + " " + last;
}

int RaceLoadingScreen::rivalPR(int vehiclePR, float difficulty) {
  // With a PR of 300, difficulty 0.25 adds 17.5, rounded to 18, for 318; difficulty 0.75 adds
  // 52.5, rounded to 52, for 352.
  return vehiclePR + int(std::nearbyint(double(difficulty) * 70.0));  // the default rounding: halves to even
}

void RaceLoadingScreen::setRacers(bool isOnlineMode) {
  const FaceLayout& face = isOnlineMode ? onlineLayout : raceLayout;
  if (player.container) engine::RectTransform::of(player.container)->setAnchoredPosition(face.player);
  if (vsContainer) engine::RectTransform::of(vsContainer)->setAnchoredPosition(face.versus);
  if (vsMark) engine::RectTransform::of(vsMark)->setAnchoredPosition(face.mark);
  auto* catalog = RaceCatalog::instance();
  RaceDefinition* race = catalog ? catalog->currentRace() : nullptr;
  // The screen is reused, so the texts are emptied here or an earlier race's prize and title would
  // still stand.
  if (isOnlineMode || !race) {
    setText(prize, "");
    setText(title, "");
    setText(comment, "");
  } else {
    setText(prize, ResultFormats::points(race->prizeCoin));
    // The mode's name in lower case is the tail of both text keys, so renaming a mode in the enum
    // also changes the keys looked up.
    const std::string mode = lower(enumName(race->raceMode));
    setText(title, Localization::get("race_opt_" + mode));
    setText(comment, Localization::get("race_comment_" + mode));
  }
  // The online opponent's card stands in the versus part too.
  setActive(vsContainer, isOnlineMode || (race && !race->racers.empty()));

  if (catalog)
    if (auto* me = catalog->getPlayerData()) {
      // The player's card is refilled on every opening, as the name, picture or bike may have
      // changed since the last one.
      setSprite(player.photo, me->avatar.avatar);
      setText(player.name, me->avatar.name);
      if (auto* initial = player.photo ? player.photo->gameObject()->find("initial") : nullptr)
        if (auto* t = initial->getComponent<engine::Text>()) t->setText(me->avatar.name.substr(0, 1));
      setSprite(player.flag, me->avatar.flag);
    }
  if (auto* profile = PlayerProfile::instance())
    setText(player.level, Localization::get("Level") + " " + std::to_string(profile->playerLevel()));
  setSprite(player.stars, star, true);
  const BikeSnapshot mine = OpponentFinder::playerCarData();
  setText(player.pr, std::to_string(mine.CarPR));
  paintCard(player, mine);
  // Drawn from the loadout by the menu's portrait renderer, and kept for the race's results.
  if (auto picture = BikePortraitLink::spriteOf(mine, "BikePortrait/player"); !picture.empty())
    GameRoot::playerCarPhoto = picture;
  showBikePicture(player, GameRoot::playerCarPhoto);
  setActive(player.container, true);

  setActive(opponent.container, false);
  // The code below turns on just the cards it fills, so all are hidden first; otherwise a race
  // with two rivals would keep the third card of the race before.
  for (auto& card : racers) setActive(card.container, false);

  if (isOnlineMode) {
    if (const auto& match = OpponentFinder::GameData) {
      const OpponentProfile& them = match->Opponent;
      setText(opponent.name, them.Name);
      if (auto* initial = opponent.photo ? opponent.photo->gameObject()->find("initial") : nullptr)
        if (auto* t = initial->getComponent<engine::Text>()) t->setText(them.Name.substr(0, 1));
      // The flag picture needs the country table, but the country code below is written either
      // way.
      if (auto* root = GameRoot::instance())
        if (const CountryInfo* country = root->getCountryFromCode(them.Country)) setSprite(opponent.flag, country->flag);
      if (auto* code = opponent.flag ? opponent.flag->gameObject()->find("code") : nullptr)
        if (auto* t = code->getComponent<engine::Text>()) t->setText(them.Country);
      setText(opponent.level, Localization::get("Level") + " " + std::to_string(them.Level));
      setText(opponent.pr, std::to_string(them.CarData.CarPR));
      paintCard(opponent, them.CarData);
      // Asked for under a different name than the player's portrait, as both stand on the same
      // panel.
      if (auto picture = BikePortraitLink::spriteOf(them.CarData, "BikePortrait/opponent"); !picture.empty())
        OpponentFinder::OpponentCarPicture = picture;
      showBikePicture(opponent, OpponentFinder::OpponentCarPicture);
    }
    setSprite(opponent.stars, star, true);
    setActive(opponent.container, true);
    // Online there is one opponent, so the rival cards stay hidden.
    return;
  }
  if (!race || !catalog) return;
  auto* root = GameRoot::instance();
  const bool madeUp = GameRoot::currentGameType == GameMode::Customizable;
  // Stops at the shorter list: five rivals with three cards fill three.
  for (size_t i = 0; i < race->racers.size() && i < racers.size(); ++i) {
    const RacerProfile* rival = catalog->getRacerDataFromName(race->racers[i]);
    // A name the catalog does not know leaves its card hidden; later rivals keep their own places
    // and do not move up.
    if (!rival) continue;
    RacerCardView& card = racers[i];
    setActive(card.container, true);
    if (madeUp && root && i < root->MultiplayNames.size()) {
      // The invented identity is stored per slot and not just drawn, so other code can show the
      // same rival under the same name. Slots beyond the stored names take the catalog's identity
      // in the other branch.
      root->MultiplayNames[i] = RandomName();
      // With nothing to pick from, the slot keeps the picture it already had.
      if (!root->Avaters.empty())
        root->MultiplayAvaters[i] = root->Avaters[size_t(engine::Random::range(0, int(root->Avaters.size())))];
      if (!root->countries.empty())
        root->MultiplayCountries[i] =
            root->countries[size_t(engine::Random::range(0, int(root->countries.size())))].flag;
      setText(card.name, root->MultiplayNames[i]);
      setSprite(card.photo, root->MultiplayAvaters[i]);
      setSprite(card.flag, root->MultiplayCountries[i]);
      setSprite(card.car, rival->motoPhoto);
    } else {
      setText(card.name, rival->avatar.name);
      setSprite(card.photo, rival->avatar.avatar);
      setSprite(card.flag, rival->avatar.flag);
      setSprite(card.car, rival->vehiclePhoto);
    }
    // Stars and PR come from the catalog's rival in both cases, so an invented name does not
    // change how strong the card says the rival is.
    setSprite(card.stars, rival->stars, true);
    // Rivals show no level, and the text is emptied in case the widget still holds one.
    setText(card.level, "");
    setText(card.pr, std::to_string(rivalPR(rival->vehiclePR, race->difficulty)));
  }
}

}  // namespace game
