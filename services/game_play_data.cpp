/*
 * Writes the player profile as a one-line JSON snapshot and merges a downloaded snapshot back into
 * it. Writing is done member by member, which fixes order and spacing; reading fills a plain
 * struct with checked values first, so a broken text stops before any profile setter runs. The
 * merge compares version numbers and then uploads, applies or does nothing. Uploading goes through
 * the games service manager, which asks for the snapshot later, once the saved game is open. Bikes
 * and maps are stored by position without names, so writer and reader must walk the catalogues in
 * the same order.
 */
#include "services/game_play_data.h"

#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/game_root.h"
#include "core/player_profile.h"
#include "core/race_catalog.h"
#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "services/games_service_manager.h"

namespace game {

namespace {

using Json = nlohmann::json;

// The per-map lists cover the first four maps of the race catalogue.
constexpr size_t kPerMapListMaps = 4;

// Texts go through the JSON writer: quotes, backslashes and control characters
// are escaped and invalid UTF-8 is replaced, so no text can add members or make
// the snapshot unreadable.
std::string text(const std::string& value) { return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

// General format, at most 7 significant digits, "." as the separator. A value
// that is not finite is written as 0 so that the snapshot stays readable.
std::string decimal(float value) {
  if (!std::isfinite(value)) return "0";
  // 12.5 gives "12.5" and 0.1f gives "0.1", as the digits the widening to double brings up lie
  // beyond the seventh. Large values take an exponent, 12345678 becoming "1.234568e+07", which
  // both the JSON parser and from_chars read back.
  return fmt::format("{:.7g}", static_cast<double>(value));
}

// {1.5, 2} gives "1.5,2". The comma can separate because decimal() writes "." whatever the locale.
// An empty list gives "", which parseList turns back into an empty list.
template <typename T>
std::string joined(const std::vector<T>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    if constexpr (std::is_same_v<T, float>) out += decimal(values[i]);
    else out += std::to_string(values[i]);
  }
  return out;
}

// Map types in catalogue order, at most `max` of them; without a catalogue the list is empty. The
// position in this list is what ties a stored value to its map.
std::vector<MapType> catalogueMaps(size_t max = SIZE_MAX) {
  std::vector<MapType> out;
  if (auto* catalog = RaceCatalog::instance())
    for (auto& map : catalog->maps) {
      // Tested before the push, so a limit of 4 stops at the fifth map and a limit of 0 gives
      // nothing.
      if (out.size() == max) break;
      out.push_back(map.levelType);
    }
  return out;
}

// ---------------------------------------------------------------- reading

// Every value of a snapshot, read and checked before any is applied.
struct Snapshot {
  int version = 0;
  std::string name, avatar, country;
  // The optional members may be absent from a snapshot. They then stay none, and apply() leaves
  // the profile's own values alone.
  std::optional<int> vipPoint;
  // `distance` is in the form distanceForBoard writes, whole kilometres times 1000; apply()
  // divides it again.
  int missionId = 0, tickets = 0, coins = 0, highScore = 0, distance = 0;
  float level = 0;
  MapType selectedLevel = MapType::City;
  LaneType selectedLane = LaneType::Oneway;
  GameMode selectedMode = GameMode::Racing;
  // One character per bike, '1' for an owned one, in the order of GameRoot's bikes.
  std::optional<std::string> cars;
  std::optional<std::vector<int>> mapLevels, policeEliminated;
  std::optional<std::vector<float>> policeDistance, freeRideDistance;
};

// The whole part has to be used up: "12" passes, while "", " 12", "12a" and a number too large for
// an int fail.
bool parsePart(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size() && !s.empty();
}

// from_chars also accepts "inf" and "nan", so the finite test is needed on top of the parse.
bool parsePart(std::string_view s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

// A list joined by ","; an empty text is an empty list. None when a part does not parse.
template <typename T>
std::optional<std::vector<T>> parseList(const std::string& textValue) {
  std::vector<T> out;
  if (textValue.empty()) return out;
  size_t start = 0;
  while (true) {
    // With "3,5" the first round takes "3" and moves start to 2, the second finds no comma, takes
    // "5" and returns. "3," and "3,,5" each hold an empty part, which parsePart refuses, so the
    // whole list is none.
    size_t end = textValue.find(',', start);
    std::string_view part(textValue.data() + start, (end == std::string::npos ? textValue.size() : end) - start);
    T value{};
    if (!parsePart(part, value)) return std::nullopt;
    out.push_back(value);
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

// Typed access to one JSON object. A method returns false after putting the reason in `error`, so
// calls can be chained with && and the first failure is the one reported. It keeps a reference, so
// the JSON value must outlive it.
class Reader {
 public:
  explicit Reader(const Json& j) : j_(j) {}
  std::string error;

  bool integer(const char* key, int& out, bool required = true) {
    // The const operator[] may not be used with a missing key, hence the contains test before the
    // lookup.
    if (!j_.contains(key)) return required ? fail(key, "is missing") : true;
    const Json& v = j_[key];
    // 3.0 is refused too: the parser keeps it as a floating-point value, not an integer.
    if (!v.is_number_integer()) return fail(key, "is not a whole number");
    // The parser holds non-negative numbers as unsigned, so they are compared as uint64_t; read as
    // int64_t, a huge one could turn negative and slip under the limit. 2147483647 passes,
    // 2147483648 does not.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT_MAX)
                               : (v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX))
      return fail(key, "is out of range");
    out = v.get<int>();
    return true;
  }
  bool number(const char* key, float& out) {
    if (!j_.contains(key)) return fail(key, "is missing");
    const Json& v = j_[key];
    // The range is tested on the double, because converting one beyond float's range is undefined.
    // Whole numbers are accepted here as well.
    if (!v.is_number() || std::fabs(v.get<double>()) > double(FLT_MAX)) return fail(key, "is not a number");
    out = static_cast<float>(v.get<double>());
    return true;
  }
  bool string(const char* key, std::string& out) {
    if (!j_.contains(key)) return fail(key, "is missing");
    if (!j_[key].is_string()) return fail(key, "is not a text");
    out = j_[key].get<std::string>();
    return true;
  }
  template <typename E>
  bool name(const char* key, E& out) {
    std::string s;
    if (!string(key, s)) return false;
    auto v = parseEnum<E>(s, true);
    if (!v) return fail(key, "names no known value");
    out = *v;
    return true;
  }
  // A missing key is a success that leaves `out` none; a key that is there but holds no text still
  // fails the snapshot.
  bool optionalString(const char* key, std::optional<std::string>& out) {
    if (!j_.contains(key)) return true;
    std::string s;
    if (!string(key, s)) return false;
    out = std::move(s);
    return true;
  }
  // Three outcomes: no key leaves `out` none, an empty text gives an empty list, and a part that
  // does not parse fails the snapshot.
  template <typename T>
  bool optionalList(const char* key, std::optional<std::vector<T>>& out) {
    std::optional<std::string> s;
    if (!optionalString(key, s)) return false;
    if (!s) return true;
    out = parseList<T>(*s);
    return out ? true : fail(key, "holds a value that does not parse");
  }

 private:
  bool fail(const char* key, const char* why) {
    error = fmt::format("\"{}\" {}", key, why);
    return false;
  }
  const Json& j_;
};

std::optional<Snapshot> readSnapshot(const std::string& data, std::string& error) {
  // With exceptions switched off, malformed text comes back as a discarded value instead of
  // throwing.
  Json j = Json::parse(data, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }
  Snapshot s;
  Reader r(j);
  // integer() needs a plain int to write to, so whether the member was there is asked separately
  // once the chain has passed.
  int vip = 0;
  bool ok = r.integer(GamePlayData::savedDataVersion, s.version) && r.string(GamePlayData::playerName, s.name) &&
            r.string(GamePlayData::avatar, s.avatar) && r.string(GamePlayData::country, s.country) &&
            r.integer(GamePlayData::missionId, s.missionId) && r.number(GamePlayData::level, s.level) &&
            r.integer(GamePlayData::tickets, s.tickets) && r.integer(GamePlayData::coins, s.coins) &&
            r.name(GamePlayData::selectedLevel, s.selectedLevel) &&
            r.name(GamePlayData::selectedLaneType, s.selectedLane) &&
            r.name(GamePlayData::selectedGameType, s.selectedMode) &&
            r.integer(GamePlayData::highScore, s.highScore) &&
            r.integer(GamePlayData::highscoreForMaxDistance, s.distance) &&
            r.integer(GamePlayData::playerVipPoint, vip, false) && r.optionalString(GamePlayData::carPurchased, s.cars) &&
            r.optionalList(GamePlayData::mapLevelPassed, s.mapLevels) &&
            r.optionalList(GamePlayData::policeMaxDistance, s.policeDistance) &&
            r.optionalList(GamePlayData::policeMaxEliminated, s.policeEliminated) &&
            r.optionalList(GamePlayData::freeRideDistance, s.freeRideDistance);
  if (!ok) {
    error = r.error;
    return std::nullopt;
  }
  if (j.contains(GamePlayData::playerVipPoint)) s.vipPoint = vip;
  return s;
}

// Runs on a fully checked snapshot. Single values are set directly; a list is applied whole or
// skipped with a warning when its length does not fit the catalogue, since values would otherwise
// land on the wrong bike or map.
void apply(PlayerProfile& profile, const Snapshot& s) {
  profile.setPlayerName(s.name);
  profile.setPlayerAvatar(s.avatar);
  profile.setPlayerCountry(s.country);
  if (s.vipPoint) profile.setVipPoint(*s.vipPoint);
  profile.setCurrentMissionId(s.missionId);
  profile.setLevel(s.level);
  profile.setTickets(s.tickets);
  profile.setCoins(s.coins);  // overwritten, not added: no coin log entry
  profile.setSelectedLevel(s.selectedLevel);
  profile.setSelectedLaneType(s.selectedLane);
  profile.setSelectedGameType(s.selectedMode);
  // Both keep the larger of the stored and the given value.
  profile.setHighscore(s.highScore);
  // 12000 comes back as 12 km. A local best of 12.7 km, uploaded as 12000, therefore survives its
  // own return, as the larger value is kept.
  profile.setHighscoreForMaxDistance(static_cast<float>(s.distance) / 1000.0f);

  auto* root = GameRoot::instance();
  // Any character but '1' marks the bike as not purchased, so a bike owned locally is set back
  // when the newer copy lacks it.
  if (s.cars && root && s.cars->size() == root->cars.size()) {
    for (size_t i = 0; i < root->cars.size(); ++i) profile.setCarPurchased(root->cars[i].model, (*s.cars)[i] == '1');
  } else if (s.cars) {
    engine::log::warn("SavedData: \"{}\" covers {} bikes, the catalogue {}; skipped", GamePlayData::carPurchased,
                      s.cars->size(), root ? root->cars.size() : 0);
  }
  const auto maps = catalogueMaps();
  if (s.mapLevels && s.mapLevels->size() == maps.size()) {
    for (size_t i = 0; i < maps.size(); ++i) profile.setCurrentRaceIdForLevel(maps[i], (*s.mapLevels)[i]);
  } else if (s.mapLevels) {
    engine::log::warn("SavedData: \"{}\" covers {} maps, the catalogue {}; skipped", GamePlayData::mapLevelPassed,
                      s.mapLevels->size(), maps.size());
  }
  const auto first = catalogueMaps(kPerMapListMaps);
  // Takes int and float lists alike. An absent list is passed over silently. Both lengths must be
  // exactly 4 before indexing, so a catalogue with fewer maps skips the list too.
  auto perMap = [&](const char* key, const auto& list, auto set) {
    if (!list) return;
    if (list->size() != kPerMapListMaps || first.size() != kPerMapListMaps) {
      engine::log::warn("SavedData: \"{}\" holds {} values; skipped", key, list->size());
      return;
    }
    for (size_t i = 0; i < kPerMapListMaps; ++i) set(first[i], (*list)[i]);
  };
  perMap(GamePlayData::policeMaxDistance, s.policeDistance,
         [&](MapType m, float v) { profile.setPoliceRaceMaxDistance(m, v); });
  perMap(GamePlayData::policeMaxEliminated, s.policeEliminated,
         [&](MapType m, int v) { profile.setPoliceRaceMaxEliminated(m, v); });
  perMap(GamePlayData::freeRideDistance, s.freeRideDistance,
         [&](MapType m, float v) { profile.setCustomRaceMaxDistance(m, v); });
  // The local version becomes the cloud's, so the same copy compared again would count as equal.
  profile.setGameVersion(s.version);
}

// Starts a save without waiting for it. The snapshot is built when the saved game has opened, so
// it carries the profile as it is then.
void saveToCloud() {
  if (auto* manager = GamesServiceManager::Instance()) manager->SaveToCloud();
}

}  // namespace

void GamePlayData::AddLocalDataVersion() { PlayerProfile::addLocalDataVersion(); }

int GamePlayData::distanceForBoard(float bestDistance) {
  // Goes first: NaN fails both clamp comparisons below and would reach the cast to int, which is
  // undefined for it.
  if (!std::isfinite(bestDistance)) return 0;
  // 12.7 gives 12, then 12000. Working in double lets 3000000 km become 3000000000 and be clamped
  // to INT_MAX rather than overflow.
  double km = std::trunc(static_cast<double>(bestDistance)) * 1000.0;
  if (km >= double(INT_MAX)) return INT_MAX;
  if (km <= double(INT_MIN)) return INT_MIN;
  return static_cast<int>(km);
}

std::string GamePlayData::GetUploadString() {
  auto* profile = PlayerProfile::instance();
  if (!profile) {
    // The empty result tells SavedGameOpened to commit nothing.
    engine::log::error("SavedData: no player profile to write");
    return {};
  }
  // Raised before it is read, so the snapshot and the profile agree on the new number.
  AddLocalDataVersion();
  const int version = std::max(1, profile->gameVersion());

  std::string cars;
  if (auto* root = GameRoot::instance())
    for (auto& bike : root->cars) cars += profile->isCarPurchased(bike.model) ? '1' : '0';
  std::vector<int> mapLevels, eliminated;
  std::vector<float> policeDistance, freeRide;
  for (MapType m : catalogueMaps()) mapLevels.push_back(profile->getCurrentRaceIdForLevel(m));
  for (MapType m : catalogueMaps(kPerMapListMaps)) {
    policeDistance.push_back(profile->getPoliceRaceMaxDistance(m));
    eliminated.push_back(profile->getPoliceRaceMaxEliminated(m));
    freeRide.push_back(profile->getCustomRaceMaxDistance(m));
  }

  std::string out = "{";
  int members = 0;
  // `value` must already be JSON: numbers go in as they are, texts through text(). `members`
  // counts what is written so far, so a blank follows the comma after the first and the fifth
  // member, as in {"SavedDataVersion":3, "PlayerName":...
  auto member = [&](const char* key, const std::string& value) {
    if (members > 0) out += members == 1 || members == 5 ? ", " : ",";
    out += '"';
    out += key;
    out += "\":";
    out += value;
    ++members;
  };
  member(savedDataVersion, std::to_string(version));
  member(playerName, text(profile->playerName()));
  member(avatar, text(profile->playerAvatar()));
  member(country, text(profile->playerCountry()));
  member(playerVipPoint, std::to_string(profile->vipPoint()));
  member(missionId, std::to_string(profile->currentMissionId()));
  member(level, decimal(profile->level()));
  member(tickets, std::to_string(profile->tickets()));
  member(coins, std::to_string(profile->coins()));
  member(selectedLevel, text(enumName(profile->selectedLevel())));
  member(selectedLaneType, text(enumName(profile->selectedLaneType())));
  member(selectedGameType, text(enumName(profile->selectedGameType())));
  member(highScore, std::to_string(profile->highscore()));
  member(highscoreForMaxDistance, std::to_string(distanceForBoard(profile->highscoreForMaxDistance())));
  // The lists go out as JSON texts, for example "3,1,0", because the reader expects a string there
  // and splits it itself.
  member(carPurchased, text(cars));
  member(mapLevelPassed, text(joined(mapLevels)));
  member(policeMaxDistance, text(joined(policeDistance)));
  member(policeMaxEliminated, text(joined(eliminated)));
  member(freeRideDistance, text(joined(freeRide)));
  return out + "}";
}

void GamePlayData::DealCloudData(const std::string& resultData) {
  auto* profile = PlayerProfile::instance();
  if (!profile) {
    engine::log::error("SavedData: no player profile to merge into");
    return;
  }
  // Read before an upload can raise it, so the comparison uses the version the device came with.
  const int local = profile->gameVersion();
  if (resultData.empty()) {
    engine::log::info("SavedData{}1", std::string(40, ' '));
    saveToCloud();
    return;
  }
  std::string error;
  auto snapshot = readSnapshot(resultData, error);
  if (!snapshot) {
    engine::log::error("SavedData: the cloud copy is not used ({}); nothing is applied or uploaded", error);
    return;
  }
  engine::log::info("SavedData local version {} / cloud version {}", local, snapshot->version);
  // Local 5 against cloud 4 uploads, 5 against 5 stops below, 4 against 5 applies the cloud copy.
  if (local > snapshot->version) {
    saveToCloud();
    return;
  }
  if (local == snapshot->version) return;
  apply(*profile, *snapshot);
}

}  // namespace game
