/*
 * Reads the game's JSON data files into typed tables and refuses a file at its first fault, with a
 * message naming the file and the entry. Each loader parses its file, walks it through Entry
 * objects that record which keys were read, checks the values and ends with done() to catch
 * unknown keys. Failures travel as exceptions up to guarded, which turns them into the error of a
 * Loaded result. loadGameData runs the loaders and then the checks that span several files.
 * installCatalogues afterwards puts the race tables into a component that outlives scene changes.
 */
#include "core/catalog_loader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/mission_catalog.h"
#include "core/race_catalog.h"
#include "engine/core/asset_paths.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "platform/url_opener.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Thrown by the readers and checks below and caught in guarded. It does not derive from
// std::exception, so a handler for that type alone would miss it.
struct LoadFailure {
  std::string message;
};

// One JSON object of a file, read field by field. Every failure names the file
// and the entry; keys the entry does not know are errors too, so a misspelt
// field cannot silently fall back to its default.
class Entry {
 public:
  // Keeps a reference to the JSON, not a copy, so the parsed document must outlive the Entry. The
  // loaders declare their Json before the root Entry for this reason.
  Entry(const Json& json, std::string file, std::string where)
      : json_(json), file_(std::move(file)), where_(std::move(where)) {
    // The key lookups in the other methods expect an object, so other kinds of value are refused
    // at once.
    if (!json_.is_object()) fail("is not an object");
  }

  // Builds "file: where: problem", for example: bikes.json: bikes[2]: "price" is missing. The root
  // entry has an empty where, and that part is then left out.
  [[noreturn]] void fail(const std::string& problem) const {
    throw LoadFailure{file_ + ": " + (where_.empty() ? std::string() : where_ + ": ") + problem};
  }
  const std::string& file() const { return file_; }
  const std::string& where() const { return where_; }

  // A key set to null counts as absent. Asking here does not mark the key as read; raw and present
  // do that.
  bool has(const char* key) const { return json_.contains(key) && !json_.at(key).is_null(); }

  // The way to a required value: it marks the key as read for done() and fails when the key is
  // absent or null. The typed readers go through it and then check the kind of value.
  const Json& raw(const char* key) {
    used_.insert(key);
    if (!has(key)) fail(std::string("\"") + key + "\" is missing");
    return json_.at(key);
  }

  // Refuses numbers written with a fraction, even 5.0, and values an int cannot hold, such as
  // 3000000000.
  int integer(const char* key) {
    const Json& v = raw(key);
    if (!v.is_number_integer()) fail(std::string("\"") + key + "\" must be a whole number");
    // Read as unsigned past 2^63, where a signed read would wrap round.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT32_MAX)
                               : v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)
      fail(std::string("\"") + key + "\" is out of range");
    // The range check has passed, so the narrowing to int loses nothing.
    return static_cast<int>(v.get<int64_t>());
  }
  // The fallback covers an absent or null key only. A value of the wrong kind still fails, as in
  // the other readers that take a fallback.
  int integer(const char* key, int fallback) { return present(key) ? integer(key) : fallback; }

  float number(const char* key) { return toFloat(raw(key), std::string("\"") + key + "\""); }
  float number(const char* key, float fallback) { return present(key) ? number(key) : fallback; }

  bool flag(const char* key, bool fallback) {
    if (!present(key)) return fallback;
    const Json& v = raw(key);
    if (!v.is_boolean()) fail(std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
  }

  std::string text(const char* key) {
    const Json& v = raw(key);
    if (!v.is_string()) fail(std::string("\"") + key + "\" must be a text");
    return v.get<std::string>();
  }
  std::string text(const char* key, const std::string& fallback) { return present(key) ? text(key) : fallback; }

  // Reads a text and looks it up among the names of the enum, so files hold names instead of
  // numbers. An unknown name is quoted in the error.
  template <typename E>
  E name(const char* key) {
    std::string t = text(key);
    auto value = parseEnum<E>(t);
    if (!value) fail(std::string("\"") + key + "\" has no value \"" + t + "\"");
    return *value;
  }
  template <typename E>
  E name(const char* key, E fallback) { return present(key) ? name<E>(key) : fallback; }

  engine::Color color(const char* key, engine::Color fallback) {
    if (!present(key)) return fallback;
    std::string t = text(key);
    engine::Color c;
    if (!engine::Color::parseHex(t, c)) fail(std::string("\"") + key + "\" is not a colour (#RRGGBB): \"" + t + "\"");
    return c;
  }

  // The length must match exactly, so callers can index the result up to count - 1 without
  // checking.
  std::vector<float> numbers(const char* key, size_t count) {
    const Json& v = raw(key);
    if (!v.is_array() || v.size() != count)
      fail(std::string("\"") + key + "\" must be a list of " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (const auto& x : v) out.push_back(toFloat(x, std::string("\"") + key + "\""));
    return out;
  }

  // Returns a reference into the parsed document; the elements are not checked here.
  const Json& list(const char* key) {
    const Json& v = raw(key);
    if (!v.is_array()) fail(std::string("\"") + key + "\" must be a list");
    return v;
  }
  const Json& list(const char* key, const Json& empty) { return present(key) ? list(key) : empty; }

  // The key counts as read in this entry, but the child keeps its own record of keys, so the
  // caller has to call done() on the child too.
  Entry child(const char* key) { return Entry(raw(key), file_, join(key)); }
  // Extends the path for messages: element 3 of "races" inside maps[0] becomes maps[0].races[3],
  // followed by the quoted label if there is one.
  Entry at(const Json& element, const std::string& listName, size_t index, const std::string& label = {}) const {
    std::string w = join(listName) + "[" + std::to_string(index) + "]";
    if (!label.empty()) w += " \"" + label + "\"";
    return Entry(element, file_, w);
  }

  // Every key of the object must have been read.
  void done() const {
    // Call this after the last read. An optional key that was asked for counts as read even if
    // absent, so what remains is a key that no reader asked for.
    for (const auto& [key, value] : json_.items())
      if (!used_.count(key)) fail("unknown key \"" + key + "\"");
  }

  // Throws when ok is false, so the lines after a call may rely on the condition. The problem text
  // is built either way.
  void require(bool ok, const std::string& problem) const {
    if (!ok) fail(problem);
  }

 private:
  // A number a float holds: finite and within its range.
  float toFloat(const Json& v, const std::string& what) const {
    if (!v.is_number()) fail(what + " must be a number");
    const double d = v.get<double>();
    // Written as a negated comparison so that a NaN would fail too. A value such as 1e39 fits a
    // double but not a float and is refused.
    if (!(std::fabs(d) <= FLT_MAX)) fail(what + " is out of range");
    return static_cast<float>(d);
  }
  // Marks the key as read before testing it, which keeps done() from reporting an optional key.
  bool present(const char* key) {
    used_.insert(key);
    return has(key);
  }
  std::string join(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }

  // Borrowed from the document; used_ is this entry's own list of the keys read so far.
  const Json& json_;
  std::string file_;
  std::string where_;
  std::set<std::string> used_;
};

// The label an element goes by in messages: its model, id or name when it has one.
std::string labelOf(const Json& element) {
  // The first key in this order that holds a text or a whole number wins. A racer with both "id"
  // and "label" goes by its label, and a map goes by "levelType" rather than "name".
  for (const char* key : {"model", "sku", "label", "levelType", "id", "name"})
    if (element.is_object() && element.contains(key)) {
      const Json& v = element.at(key);
      if (v.is_string()) return v.get<std::string>();
      if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    }
  return {};
}

// Reads the whole file before parsing, so a file that cannot be opened and one with broken JSON
// give different messages.
Json readFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw LoadFailure{path + ": cannot be read"};
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    return Json::parse(buffer.str());
  } catch (const Json::exception& e) {  // a syntax error, or a number no double holds (1e999)
    throw LoadFailure{path + ": not valid JSON (" + e.what() + ")"};
  }
}

// Runs a loader and turns what it throws into a result. The value is reset on failure, so a caller
// does not see a partly read table.
template <typename T, typename Fn>
Loaded<T> guarded(Fn&& fn) {
  Loaded<T> result;
  try {
    result.value = fn();
  } catch (const LoadFailure& f) {
    result.error = f.message;
    result.value = T{};
  } catch (const std::exception& e) {
    // Catches what the libraries throw, such as a JSON type error. These messages carry no entry
    // path.
    result.error = e.what();
    result.value = T{};
  }
  return result;
}

// Gives fn an Entry for each element and its position, then calls done() itself. Callbacks must
// therefore read every key they accept, but need not call done(), and must not keep the Entry,
// which lives for one turn of the loop.
template <typename Fn>
void eachOf(Entry& parent, const Json& list, const std::string& listName, Fn&& fn) {
  for (size_t i = 0; i < list.size(); ++i) {
    Entry e = parent.at(list[i], listName, i, labelOf(list[i]));
    fn(e, i);
    e.done();
  }
}

// Limits on realCount and waitDuration of a prize piece, applied in readPrizeTable. The first
// keeps the list the reel draws from to a bounded size per piece.
constexpr int kMaxPrizeWeight = 10000;
constexpr float kMaxPrizeWait = 60;

// Bars in the garage divide by these, so no bike may go past them fully upgraded.
constexpr float maxSpeedScale = 450, accelerationScale = 100, handlingScale = 250, brakingScale = 250, nitroScale = 8;

// The fallbacks are the values the item already has from its own defaults, so a colour left out of
// the file keeps the default. A missing price means free.
template <typename Item>
void readPaint(Entry& e, Item& item) {
  item.price = e.integer("price", 0);
  item.mainColor = e.color("mainColor", item.mainColor);
  item.specColor = e.color("specColor", item.specColor);
  item.reflection = e.number("reflection", item.reflection);
}

template <typename Item>
void checkItems(Entry& bike, const std::vector<Item>& items, const char* listName) {
  // Must come before the next check, since front() on an empty vector is undefined.
  bike.require(!items.empty(), std::string("\"") + listName + "\" needs at least one item");
  // BikeModel reads an invalid stored choice as the first item, so that item has to be one the
  // player owns.
  bike.require(items.front().price == 0, std::string("the first of \"") + listName + "\" is always owned and must be free");
  for (const auto& item : items) bike.require(item.price >= 0, std::string("\"") + listName + "\" has a negative price");
}

// Reads all fields first and checks them together afterwards, because the checks on upgraded stats
// need the base stat and the upgrade count at once. The index is left for loadBikes, which knows
// the position.
BikeModel readBike(Entry& e) {
  BikeModel b;
  b.model = e.text("model");
  e.require(!b.model.empty(), "\"model\" is empty");
  b.rider = e.name<RiderModel>("rider");
  b.suitIndex = e.integer("suitIndex", 0);
  b.price = e.integer("price");
  b.hasExtraLife = e.flag("hasExtraLife", false);
  b.maxSpeed = e.number("maxSpeed");
  b.braking = e.number("braking");
  b.handling = e.number("handling");
  b.acceleration = e.number("acceleration");
  b.nitro = e.number("nitro");
  {
    // A nested object needs its own done(); the one eachOf calls covers the bike's keys only.
    Entry u = e.child("maxUpgrades");
    b.maxSpeedMaxUpgrades = u.integer("maxSpeed");
    b.brakingMaxUpgrades = u.integer("braking");
    b.handlingMaxUpgrades = u.integer("handling");
    b.accelerationMaxUpgrades = u.integer("acceleration");
    b.nitroMaxUpgrades = u.integer("nitro");
    u.done();
  }
  b.engineSoundID = e.text("engineSoundID");
  b.maxEngineGear = e.integer("maxEngineGear");
  b.xRotationFactor = e.number("xRotationFactor", b.xRotationFactor);
  b.riderFoldFactor = e.number("riderFoldFactor", b.riderFoldFactor);
  auto size = e.numbers("size", 2);
  b.size = {size[0], size[1]};
  // Without this key the offset stays as BikeModel initialises it.
  if (e.has("hoodCameraOffset")) {
    auto v = e.numbers("hoodCameraOffset", 3);
    b.hoodCameraOffset = {v[0], v[1], v[2]};
  }
  if (e.has("backCameraOffset")) {
    auto v = e.numbers("backCameraOffset", 3);
    b.backCameraOffset = {v[0], v[1], v[2]};
  }
  // The item is appended first and then filled through the reference. That reference stays good
  // because nothing else is added to the list during the call.
  eachOf(e, e.list("colors"), "colors", [&](Entry& c, size_t) { readPaint(c, b.availableColors.emplace_back()); });
  eachOf(e, e.list("decals"), "decals", [&](Entry& d, size_t) {
    DecalItem& item = b.availableDecals.emplace_back();
    item.price = d.integer("price", 0);
    item.folder = d.text("folder");
    d.require(!item.folder.empty(), "\"folder\" is empty (\"0\" is the plain bike)");
    item.color = d.color("color", item.color);
  });
  eachOf(e, e.list("tires"), "tires", [&](Entry& t, size_t) { readPaint(t, b.availableTires.emplace_back()); });
  // Runs once all three lists are complete. The profile stores these positions, so inserting an
  // item in the middle of a list in the file would shift choices players have already saved.
  b.numberItems();

  e.require(b.price >= 0, "\"price\" is negative");
  e.require(b.suitIndex >= 0, "\"suitIndex\" is negative");
  for (float stat : {b.maxSpeed, b.braking, b.handling, b.acceleration, b.nitro})
    e.require(stat >= 0, "a base stat is negative");
  for (int m : {b.maxSpeedMaxUpgrades, b.brakingMaxUpgrades, b.handlingMaxUpgrades, b.accelerationMaxUpgrades,
                b.nitroMaxUpgrades})
    e.require(m >= 0, "an upgrade count is negative");
  e.require(b.maxSpeed > 0, "\"maxSpeed\" must be above 0");
  // Uses the same formula as the game: 420 with 7 upgrades gives 420 + 7 * 160 * 0.03 = 453.6 and
  // is refused, while 300 with 10 gives 348 and passes.
  e.require(b.maxUpgradedMaxSpeed() <= maxSpeedScale, "fully upgraded max speed passes 450");
  e.require(b.maxUpgradedAcceleration() <= accelerationScale, "fully upgraded acceleration passes 100");
  e.require(b.maxUpgradedHandling() <= handlingScale, "fully upgraded handling passes 250");
  e.require(b.maxUpgradedBraking() <= brakingScale, "fully upgraded braking passes 250");
  // Nitro counts one unit per upgrade, so a base of 5 with 4 upgrades makes 9 and is refused.
  e.require(b.maxUpgradedNitro() <= nitroScale, "fully upgraded nitro passes 8");
  e.require(b.nitro > 0 || b.nitroMaxUpgrades == 0, "a bike without nitro cannot upgrade it");
  e.require(b.maxEngineGear >= 1, "\"maxEngineGear\" must be at least 1");
  e.require(b.size.x > 0 && b.size.y > 0, "\"size\" must be positive");
  e.require(!b.engineSoundID.empty(), "\"engineSoundID\" is empty");
  checkItems(e, b.availableColors, "colors");
  checkItems(e, b.availableDecals, "decals");
  checkItems(e, b.availableTires, "tires");
  return b;
}

// The racing type comes from the list the race stands in, not from a field of the race. Optional
// rates, times and bonuses default to 0, and the checks at the end decide which of them the race
// mode makes compulsory.
RaceDefinition readRace(Entry& e, RacingType racingType) {
  RaceDefinition r;
  r.id = e.integer("id");
  r.racingType = racingType;
  r.raceMode = e.name<RaceMode>("raceMode");
  r.weatherType = e.name<WeatherType>("weatherType", WeatherType::Day);
  r.rain = e.flag("rain", false);
  r.snow = e.flag("snow", false);
  r.difficulty = e.number("difficulty");
  r.distance = e.number("distance", 0);
  r.trafficRate = e.number("trafficRate", 0);
  r.trafficMobility = e.number("trafficMobility", 0);
  r.policeRate = e.number("policeRate", 0);
  r.time = e.number("time", 0);
  // The racers are plain texts, which an Entry would refuse, so they are walked here without
  // eachOf and failures name the race.
  const Json& racers = e.list("racers");
  for (size_t i = 0; i < racers.size(); ++i) {
    if (!racers[i].is_string()) e.fail("\"racers\" must list racer labels");
    auto label = parseEnum<RacerLabel>(racers[i].get<std::string>());
    if (!label) e.fail("\"racers\" has no racer \"" + racers[i].get<std::string>() + "\"");
    // The player has a label in the same enum, so the name parses and has to be turned away
    // separately.
    if (*label == RacerLabel::Player) e.fail("\"racers\" lists the player as a rival");
    r.racers.push_back(*label);
  }
  r.prizeCoin = e.integer("prizeCoin");
  r.prizeXP = e.integer("prizeXP", 0);
  r.bonusType = e.name<RaceBonusCondition>("bonusType", RaceBonusCondition::None);
  r.bonusTime = e.number("bonusTime", 0);
  r.bonusCoin = e.integer("bonusCoin", 0);
  r.motoRequired = e.integer("motoRequired", 0);
  r.raceLock = e.integer("raceLock", 0);
  r.isRewardCollected = e.flag("isRewardCollected", false);

  e.require(r.difficulty >= 0 && r.difficulty <= 1, "\"difficulty\" must be within 0..1");
  e.require(r.trafficRate >= 0 && r.trafficMobility >= 0 && r.policeRate >= 0, "traffic and police rates are negative");
  e.require(!r.racers.empty(), "\"racers\" is empty");
  if (r.raceMode == RaceMode::Elimination || r.raceMode == RaceMode::Timed)
    e.require(r.time > 0, "an " + enumName(r.raceMode) + " race needs \"time\" above 0");
  // Elimination is the one mode that may leave out the distance. A Timed race therefore needs both
  // a time and a distance.
  if (r.raceMode != RaceMode::Elimination) e.require(r.distance > 0, "\"distance\" must be above 0");
  if (r.raceMode == RaceMode::NoTraffic) e.require(r.trafficRate == 0, "a NoTraffic race has traffic");
  if (r.raceMode == RaceMode::Elimination) e.require(r.racers.size() >= 2, "an Elimination race needs two rivals");
  if (r.bonusType == RaceBonusCondition::WhenFinishInTime)
    e.require(r.bonusTime > 0, "\"bonusTime\" must be above 0 for WhenFinishInTime");
  if (r.bonusType != RaceBonusCondition::None) e.require(r.bonusCoin > 0, "a bonus needs \"bonusCoin\" above 0");
  e.require(r.prizeCoin >= 0 && r.prizeXP >= 0 && r.bonusCoin >= 0, "a prize is negative");
  return r;
}

// Ids have to be unique within one list only. The set is new for each call, so two maps may both
// have a race 1.
std::vector<RaceDefinition> readRaces(Entry& e, const char* key, RacingType type) {
  std::vector<RaceDefinition> races;
  std::set<int> ids;
  eachOf(e, e.list(key), key, [&](Entry& r, size_t) {
    races.push_back(readRace(r, type));
    r.require(ids.insert(races.back().id).second, "race id " + std::to_string(races.back().id) + " is used twice");
  });
  return races;
}

CareerData readCareer(Entry& root) {
  CareerData data;
  // Collects the map types met so far: insert reports a duplicate inside the loop, and the loop
  // after it finds the types that are absent.
  std::set<MapType> seen;
  eachOf(root, root.list("maps"), "maps", [&](Entry& e, size_t) {
    MapRaceList map;
    map.name = e.text("name");
    map.levelType = e.name<MapType>("levelType");
    e.require(!map.name.empty(), "\"name\" is empty");
    e.require(seen.insert(map.levelType).second, "map " + enumName(map.levelType) + " is listed twice");
    map.races = readRaces(e, "races", RacingType::NormalRacing);
    e.require(!map.races.empty(), "a map needs at least one race");
    // back() relies on the check above that the list is not empty.
    e.require(map.races.back().raceMode == RaceMode::Boss, "the last race of a map must be its Boss race");

    // The menu data of a map is kept apart from its races. Both are appended in the same turn, so
    // maps[i] and mapEntries[i] describe the same map.
    CareerMapEntry entry;
    entry.type = map.levelType;
    entry.mapSprite = e.text("mapSprite");
    entry.mapBossBgSprite = e.text("mapBossBgSprite");
    entry.mapBackgroundLength = e.integer("mapBackgroundLength");
    e.require(entry.mapBackgroundLength > 0, "\"mapBackgroundLength\" must be above 0");
    // Declared inside the callback, so a time of day may appear once in each map.
    std::set<WeatherType> weathers;
    eachOf(e, e.list("weathers"), "weathers", [&](Entry& w, size_t) {
      WeatherOption option;
      option.type = w.name<WeatherType>("type");
      option.price = w.integer("price");
      option.level = w.integer("level", 0);
      option.sprite = w.text("sprite");
      w.require(option.price >= 0, "\"price\" is negative");
      w.require(weathers.insert(option.type).second, "time of day listed twice");
      entry.weathers.push_back(option);
    });
    e.require(!entry.weathers.empty(), "\"weathers\" is empty");
    data.maps.push_back(std::move(map));
    data.mapEntries.push_back(std::move(entry));
  });
  // Duplicates were refused above, so after this loop there is exactly one map for each type.
  for (int t = 0; t < enumCount<MapType>(); ++t)
    root.require(seen.count(static_cast<MapType>(t)), "every map type needs one map; " +
                                                          enumName(static_cast<MapType>(t)) + " has none");
  data.dailyRaces = readRaces(root, "dailyRaces", RacingType::DailyRacing);
  root.require(!data.dailyRaces.empty(), "\"dailyRaces\" is empty");
  // Unlike the daily races, this list may be empty, though the key must be there.
  data.rewardRaces = readRaces(root, "rewardRaces", RacingType::RewardRacing);
  return data;
}

void mustOpen(const std::string& path) {
  // The error code form does not throw, so a path that cannot be examined is reported like a
  // missing file. A directory is refused as well, which some platforms would let a stream open.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw LoadFailure{path + ": cannot be read"};
}

std::string join(const std::string& root, const char* file) { return (std::filesystem::path(root) / file).string(); }

}  // namespace

std::string CatalogLoader::assetRoot() { return engine::AssetPaths::root(); }

Loaded<std::vector<BikeModel>> CatalogLoader::loadBikes(const std::string& path) {
  return guarded<std::vector<BikeModel>>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    std::vector<BikeModel> bikes;
    std::set<std::string> models;
    eachOf(root, root.list("bikes"), "bikes", [&](Entry& e, size_t i) {
      bikes.push_back(readBike(e));
      // A bike's index is its position in the file. It is set after readBike, which does not know
      // it.
      bikes.back().index = static_cast<int>(i);
      e.require(models.insert(bikes.back().model).second, "model \"" + bikes.back().model + "\" is listed twice");
    });
    root.require(!bikes.empty(), "\"bikes\" is empty");
    // Comes last, when the list has been read; earlier it would report "bikes" itself as unknown.
    root.done();
    return bikes;
  });
}

Loaded<CareerData> CatalogLoader::loadCareer(const std::string& path) {
  return guarded<CareerData>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    CareerData data = readCareer(root);
    root.done();
    return data;
  });
}

Loaded<std::vector<RacerProfile>> CatalogLoader::loadRacers(const std::string& path) {
  return guarded<std::vector<RacerProfile>>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    std::vector<RacerProfile> racers;
    std::set<RacerLabel> labels;
    std::set<int> ids;
    eachOf(root, root.list("racers"), "racers", [&](Entry& e, size_t) {
      RacerProfile r;
      r.id = e.integer("id");
      r.label = e.name<RacerLabel>("label");
      r.stars = e.text("stars", "");
      r.avatar.name = e.text("name");
      r.avatar.avatar = e.text("avatar", "");
      r.avatar.photo = e.text("photo", "");
      r.avatar.flag = e.text("flag", "");
      r.avatar.color = e.color("color", r.avatar.color);
      r.vehicleName = e.text("vehicleName", "");
      r.motoName = e.text("motoName", "");
      r.vehiclePR = e.integer("vehiclePR", 0);
      r.vehiclePhoto = e.text("vehiclePhoto", "");
      r.motoPhoto = e.text("motoPhoto", "");
      e.require(labels.insert(r.label).second, "racer " + enumName(r.label) + " is listed twice");
      e.require(ids.insert(r.id).second, "id " + std::to_string(r.id) + " is used twice");
      e.require(!r.avatar.name.empty(), "\"name\" is empty");
      // The player's entry may leave out the vehicle, the bike name and the rating; a rival may
      // not.
      if (r.label != RacerLabel::Player) {
        e.require(!r.vehicleName.empty() && !r.motoName.empty(), "a rival needs \"vehicleName\" and \"motoName\"");
        e.require(r.vehiclePR > 0, "a rival needs \"vehiclePR\" above 0");
      }
      // The racer is moved away here, so checks on r have to stand above this line.
      racers.push_back(std::move(r));
    });
    // Goes through the whole enum, so adding a label there makes a roster entry for it compulsory.
    for (int l = 0; l < enumCount<RacerLabel>(); ++l)
      root.require(labels.count(static_cast<RacerLabel>(l)), "the roster needs the player and every racer Racer1 to "
                                                             "Racer20; " + enumName(static_cast<RacerLabel>(l)) +
                                                             " is missing");
    root.done();
    return racers;
  });
}

Loaded<StoreCatalog> CatalogLoader::loadStore(const std::string& path) {
  return guarded<StoreCatalog>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    StoreCatalog store;
    store.premiumCaseVipPoint = root.integer("premiumCaseVipPoint");
    root.require(store.premiumCaseVipPoint >= 0, "\"premiumCaseVipPoint\" is negative");
    std::set<std::string> ids;
    // Reads and checks the fields the two kinds of pack share. It takes references to the single
    // fields because CoinPack and TicketPack are separate types.
    auto common = [&](Entry& e, int& discount, int& vipPoint, std::string& price, bool& adFree) {
      discount = e.integer("discount", 0);
      vipPoint = e.integer("vipPoint", 0);
      price = e.text("price");
      adFree = e.flag("adFree", false);
      e.require(discount >= 0 && discount < 100, "\"discount\" must be within 0..99");
      e.require(vipPoint >= 0, "\"vipPoint\" is negative");
      e.require(!price.empty(), "\"price\" is empty");
    };
    eachOf(root, root.list("coinPacks"), "coinPacks", [&](Entry& e, size_t i) {
      CoinPack p;
      p.sku = e.text("sku");
      p.coins = e.integer("coins");
      common(e, p.discount, p.vipPoint, p.price, p.adFree);
      // The number in the sku is the position plus one: the pack at i = 0 must end in 1. That
      // fixes the order in the file and also rules out duplicates.
      e.require(p.sku == "com.zkp.coin_" + std::to_string(i + 1), "coin pack " + std::to_string(i + 1) +
                                                                       " must be \"com.zkp.coin_" + std::to_string(i + 1) + "\"");
      e.require(p.coins > 0, "\"coins\" must be above 0");
      store.coinPacks.push_back(p);
    });
    eachOf(root, root.list("ticketPacks"), "ticketPacks", [&](Entry& e, size_t i) {
      TicketPack p;
      p.id = e.text("id");
      p.ticket = e.integer("ticket");
      common(e, p.discount, p.vipPoint, p.price, p.adFree);
      e.require(p.id == "com.zkp.ticket_" + std::to_string(i + 1), "ticket pack " + std::to_string(i + 1) +
                                                                       " must be \"com.zkp.ticket_" + std::to_string(i + 1) + "\"");
      e.require(p.ticket > 0, "\"ticket\" must be above 0");
      store.ticketPacks.push_back(p);
    });
    // The counts are exact. Together with the numbering check they settle which skus exist, so a
    // new pack needs a change here as well as in the file.
    root.require(store.coinPacks.size() == 5, "the store sells five coin packs");
    root.require(store.ticketPacks.size() == 4, "the store sells four ticket packs");
    root.done();
    return store;
  });
}

namespace {

// One prize table of the reel: pieces with a positive total weight.
std::vector<CasePrizePiece> readPrizeTable(Entry& root, const char* key) {
  std::vector<CasePrizePiece> pieces;
  // Sums realCount in 64 bits, so a long table of large weights cannot overflow an int.
  int64_t weight = 0;
  eachOf(root, root.list(key), key, [&](Entry& e, size_t) {
    CasePrizePiece p;
    p.type = e.name<CasePrizeKind>("type");
    p.amount = e.integer("amount", 0);
    p.waitDuration = e.number("waitDuration", p.waitDuration);
    p.audioType = e.name<SoundEffectId>("audioType", p.audioType);
    p.count = e.integer("count", 0);
    p.realCount = e.integer("realCount");
    // A CAR prize is the one kind that may do without an amount.
    if (p.type != CasePrizeKind::CAR) e.require(p.amount > 0, "\"amount\" must be above 0");
    e.require(p.count >= 0, "\"count\" is negative");
    // The reel draws from a list holding each piece realCount times.
    e.require(p.realCount >= 0 && p.realCount <= kMaxPrizeWeight,
              "\"realCount\" must be within 0.." + std::to_string(kMaxPrizeWeight));
    e.require(p.waitDuration > 0 && p.waitDuration <= kMaxPrizeWait, "\"waitDuration\" must be within 0..60 s");
    weight += p.realCount;
    pieces.push_back(p);
  });
  // A single piece may have realCount 0, which leaves it out of the draw, but with a total of 0
  // nothing could be drawn. Weights 3, 1 and 0 add up to 4 and pass.
  root.require(weight > 0, std::string("no prize of \"") + key + "\" can be drawn (every \"realCount\" is 0)");
  return pieces;
}

}  // namespace

Loaded<CasePrizeTables> CatalogLoader::loadCasePrizes(const std::string& path) {
  return guarded<CasePrizeTables>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    CasePrizeTables tables;
    // The two tables are checked separately, so each must contain a prize that can be drawn.
    tables.standard = readPrizeTable(root, "standard");
    tables.premium = readPrizeTable(root, "premium");
    root.done();
    return tables;
  });
}

Loaded<std::vector<WeatherSlot>> CatalogLoader::loadWeatherSlots(const std::string& path) {
  return guarded<std::vector<WeatherSlot>>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    std::vector<WeatherSlot> slots;
    std::set<WeatherType> seen;
    eachOf(root, root.list("slots"), "slots", [&](Entry& e, size_t) {
      WeatherSlot s;
      s.type = e.name<WeatherType>("type");
      e.require(seen.insert(s.type).second, "time of day listed twice");
      slots.push_back(s);
    });
    // Each time of day has to appear once. The slots keep the order of the file, not that of the
    // enum.
    for (int w = 0; w < enumCount<WeatherType>(); ++w)
      root.require(seen.count(static_cast<WeatherType>(w)),
                   "every time of day needs a slot; " + enumName(static_cast<WeatherType>(w)) + " has none");
    root.done();
    return slots;
  });
}

Loaded<std::vector<ControlModeMapping>> CatalogLoader::loadControlModes(const std::string& path) {
  return guarded<std::vector<ControlModeMapping>>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    std::vector<ControlModeMapping> mappings;
    std::set<std::string> ids;
    eachOf(root, root.list("mappings"), "mappings", [&](Entry& e, size_t) {
      ControlModeMapping m;
      m.id = e.text("id");
      m.controlMode = e.name<ControlMode>("controlMode");
      m.accelerationMode = e.name<AccelerationMode>("accelerationMode");
      e.require(!m.id.empty(), "\"id\" is empty");
      e.require(ids.insert(m.id).second, "id \"" + m.id + "\" is used twice");
      mappings.push_back(m);
    });
    // Tries every pair of steering and acceleration mode, so a lookup for a pair chosen in the
    // game finds a layout. With 3 and 2 modes, for instance, 6 pairs would have to be covered.
    for (int c = 0; c < enumCount<ControlMode>(); ++c)
      for (int a = 0; a < enumCount<AccelerationMode>(); ++a)
        root.require(findControlMapping(mappings, static_cast<ControlMode>(c), static_cast<AccelerationMode>(a)),
                     "no layout for " + enumName(static_cast<ControlMode>(c)) + " with " +
                         enumName(static_cast<AccelerationMode>(a)));
    root.done();
    return mappings;
  });
}

Loaded<OnlineRewardTable> CatalogLoader::loadOnlineRewards(const std::string& path) {
  return guarded<OnlineRewardTable>([&] {
    // Upper bounds for the wins needed and for the coins of one reward.
    constexpr int kMaxWins = 10000, kMaxCoins = 1000000;
    constexpr MapType kTrackMaps[] = {MapType::City, MapType::Village, MapType::Winter, MapType::Desert};
    Json json = readFile(path);
    Entry root(json, path, "");
    OnlineRewardTable table;
    {
      Entry t = root.child("thresholds");
      table.firstRewardCount = t.integer("first");
      table.secondRewardCount = t.integer("second");
      table.thirdRewardCount = t.integer("third");
      // Equal neighbours are allowed: 3, 5, 5 passes, while 3, 2, 5 fails.
      t.require(table.firstRewardCount >= 1 && table.firstRewardCount <= table.secondRewardCount &&
                    table.secondRewardCount <= table.thirdRewardCount && table.thirdRewardCount <= kMaxWins,
                "the wins must rise: 1 <= first <= second <= third <= " + std::to_string(kMaxWins));
      t.done();
    }
    // Entry 3 x map + reward, whatever order the file lists the maps in.
    table.multiplayerRewards.resize(std::size(kTrackMaps) * 3);
    std::set<MapType> seen;
    eachOf(root, root.list("maps"), "maps", [&](Entry& e, size_t) {
      const MapType map = e.name<MapType>("levelType");
      // The enum value serves as the slot, so the four track maps must be the first four values of
      // MapType. The next line has to stay ahead of the indexing below.
      const auto slot = static_cast<size_t>(map);
      e.require(slot < std::size(kTrackMaps), "the track has rewards for City, Village, Winter and Desert only");
      e.require(seen.insert(map).second, "map listed twice");
      const Json& rewards = e.list("rewards");
      // Exactly three rewards keep i within 0..2, so one map cannot write into the next map's
      // entries.
      e.require(rewards.size() == 3, "\"rewards\" must list 3 rewards");
      eachOf(e, rewards, "rewards", [&](Entry& r, size_t i) {
        OnlineRewardEntry reward;
        reward.type = r.name<CaseRewardKind>("type");
        reward.count = r.integer("count", 0);
        if (reward.type == CaseRewardKind::COIN)
          r.require(reward.count >= 1 && reward.count <= kMaxCoins,
                    "\"count\" of coins must be within 1.." + std::to_string(kMaxCoins));
        else
          r.require(reward.count >= 0, "\"count\" is negative");
        // Slot 2 with reward 1 lands in entry 2 * 3 + 1 = 7.
        table.multiplayerRewards[slot * 3 + i] = reward;
      });
    });
    // A map left out would otherwise keep the default entries made by resize and pass for real
    // rewards.
    for (MapType map : kTrackMaps) root.require(seen.count(map), "no rewards for " + enumName(map));
    root.done();
    return table;
  });
}

Loaded<std::vector<CountryEntry>> CatalogLoader::loadCountries(const std::string& path) {
  return guarded<std::vector<CountryEntry>>([&] {
    static const std::map<std::string, FlagLayout> layouts{
        {"vertical", FlagLayout::Vertical}, {"horizontal", FlagLayout::Horizontal}, {"band", FlagLayout::Band},
        {"nordic", FlagLayout::NordicCross}, {"cross", FlagLayout::Cross},        {"disc", FlagLayout::Disc},
        {"canton", FlagLayout::Canton}};
    Json json = readFile(path);
    Entry root(json, path, "");
    std::vector<CountryEntry> countries;
    std::set<std::string> codes;
    eachOf(root, root.list("countries"), "countries", [&](Entry& e, size_t) {
      CountryEntry c;
      c.info.code = e.text("code");
      c.info.name = e.text("name");
      e.require(!c.info.code.empty(), "\"code\" is empty");
      e.require(codes.insert(c.info.code).second, "code \"" + c.info.code + "\" is used twice");
      const std::string layout = e.text("flag");
      auto found = layouts.find(layout);
      // Stands before found->second is read, because the end iterator must not be dereferenced.
      e.require(found != layouts.end(), "\"flag\" has no layout \"" + layout + "\"");
      c.flag.layout = found->second;
      const Json& colours = e.list("colors");
      for (const auto& v : colours) {
        engine::Color colour;
        e.require(v.is_string() && engine::Color::parseHex(v.get<std::string>(), colour),
                  "\"colors\" must be colours (#RRGGBB)");
        c.flag.colors.push_back(colour);
      }
      // The number of colours depends on the layout, so the layout has to be known first. The
      // message gives one number when both limits agree, otherwise a range.
      const auto [least, most] = flagColorCount(c.flag.layout);
      e.require(c.flag.colors.size() >= least && c.flag.colors.size() <= most,
                "a " + layout + " flag takes " + std::to_string(least) +
                    (least == most ? "" : " to " + std::to_string(most)) + " colours");
      c.flag.stripes = e.integer("stripes", 0);
      e.require(c.flag.stripes >= 0 && c.flag.stripes <= 20, "\"stripes\" must be 0 to 20");
      countries.push_back(std::move(c));
    });
    root.done();
    return countries;
  });
}

Loaded<std::string> CatalogLoader::loadMoreGamesUrl(const std::string& path) {
  return guarded<std::string>([&] {
    Json json = readFile(path);
    Entry root(json, path, "");
    std::string url = root.text("url");
    // Only http and https addresses are accepted, so a link of another scheme in the file stops
    // the load.
    root.require(platform::UrlOpener::isWebAddress(url), "\"url\" must be an http or https address");
    root.done();
    return url;
  });
}

namespace {

// Changes only A to Z, independent of the locale, because the results are used as term keys:
// NoTraffic becomes notraffic in race_opt_notraffic.
std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// One object of texts, as the localisation merges it.
Json readTermTable(const std::string& path) {
  // Gives a missing file or a directory a clear message before parsing. The callers rely on the
  // check below that each value is a string when they call get<std::string>().
  mustOpen(path);
  Json json = readFile(path);
  if (!json.is_object()) throw LoadFailure{path + ": must be one object of terms"};
  for (const auto& [key, value] : json.items())
    if (!value.is_string()) throw LoadFailure{path + ": \"" + key + "\": the text must be a string"};
  return json;
}

// The shipped tables, and any other table the folder holds, must all read.
void checkTermTables(const std::string& root) {
  // The shipped tables are read by name first, so an absent one is an error. The folder scan alone
  // could not notice that.
  for (const char* table : catalog_files::termTables) readTermTable(join(root, table));
  std::error_code ec;
  std::vector<std::string> found;
  // Errors go into ec, so a folder that cannot be walked ends the scan without an exception.
  for (auto it = std::filesystem::recursive_directory_iterator(join(root, "i18n"), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".json") found.push_back(it->path().string());
  // Directory order is unspecified. Sorting makes the same broken table the first one reported on
  // each run.
  std::sort(found.begin(), found.end());
  for (const auto& path : found) readTermTable(path);
}

// Checks that the file exists, parses and holds an object. The settings themselves are neither
// examined nor kept.
void checkSyncedDefaults(const std::string& path) {
  mustOpen(path);
  if (!readFile(path).is_object()) throw LoadFailure{path + ": must be one object of settings"};
}

// The terms the catalogues show must all have an English text.
void checkTerms(const std::string& path, const CareerData& career) {
  // Builds the list of term keys from the missions, the enums and the map names, then looks each
  // one up. A new race mode or bonus condition therefore needs its texts before the game data
  // loads.
  Json json = readTermTable(path);
  std::vector<std::string> needed;
  for (int i = 1; i <= 18; ++i) needed.push_back("mission" + std::to_string(i));
  for (int m = 0; m < enumCount<RaceMode>(); ++m) {
    needed.push_back("race_opt_" + lower(enumName(static_cast<RaceMode>(m))));
    needed.push_back("race_comment_" + lower(enumName(static_cast<RaceMode>(m))));
  }
  for (int b = 0; b < enumCount<RaceBonusCondition>(); ++b)
    needed.push_back("race_bonus_" + lower(enumName(static_cast<RaceBonusCondition>(b))));
  for (const auto& map : career.maps) needed.push_back(map.name);
  for (const auto& term : needed) {
    auto it = json.find(term);
    // An empty text counts as missing. The end test has to come first, as the iterator is read
    // after it.
    if (it == json.end() || it->get<std::string>().empty())
      throw LoadFailure{path + ": \"" + term + "\": the term has no text"};
  }
}

// A country's code is the term of its name in the lists.
void checkCountryTerms(const std::string& path, const std::vector<CountryEntry>& countries) {
  Json json = readTermTable(path);
  for (const auto& c : countries) {
    auto it = json.find(c.info.code);
    if (it == json.end() || it->get<std::string>().empty())
      throw LoadFailure{path + ": \"" + c.info.code + "\": the country has no name"};
  }
}

}  // namespace

Loaded<GameData> CatalogLoader::loadGameData(const std::string& root) {
  Loaded<GameData> out;
  // Moves a loaded table into place unless an earlier one failed, so the first error is the one
  // kept. The arguments are evaluated before the call, so the later files are still read after a
  // failure.
  auto take = [&out](auto loaded, auto& into) {
    if (!out.ok()) return;
    if (!loaded.ok()) {
      out.error = loaded.error;
      return;
    }
    into = std::move(loaded.value);
  };
  take(loadBikes(join(root, catalog_files::bikes)), out.value.bikes);
  take(loadCareer(join(root, catalog_files::maps)), out.value.career);
  take(loadRacers(join(root, catalog_files::racers)), out.value.racers);
  take(loadStore(join(root, catalog_files::store)), out.value.store);
  take(loadCasePrizes(join(root, catalog_files::casePrizes)), out.value.casePrizes);
  take(loadWeatherSlots(join(root, catalog_files::weatherSlots)), out.value.weatherSlots);
  take(loadControlModes(join(root, catalog_files::controlModes)), out.value.controlMappings);
  take(loadOnlineRewards(join(root, catalog_files::onlineRewards)), out.value.onlineRewards);
  take(loadCountries(join(root, catalog_files::countries)), out.value.countries);
  take(loadMoreGamesUrl(join(root, catalog_files::moreGames)), out.value.moreGamesUrl);
  // Drops the tables already taken, so a failed load returns no half-filled data.
  if (!out.ok()) {
    out.value = GameData{};
    return out;
  }
  // These checks compare one file with another, so they wait until all tables are in. They throw,
  // and guarded turns that into an error; the bool itself carries no meaning.
  auto checked = guarded<bool>([&] {
    std::string mapsFile = join(root, catalog_files::maps);
    // Looks up every rival of every race in the roster. The where text and the race's position
    // lead to the entry, as in maps[1].races[4].
    auto check = [&](const std::vector<RaceDefinition>& races, const std::string& where) {
      for (size_t i = 0; i < races.size(); ++i)
        for (RacerLabel label : races[i].racers) {
          bool onRoster = false;
          for (const auto& r : out.value.racers) onRoster = onRoster || r.label == label;
          if (!onRoster)
            throw LoadFailure{mapsFile + ": " + where + "[" + std::to_string(i) + "]: racer " + enumName(label) +
                              " is not on the roster"};
        }
    };
    for (size_t m = 0; m < out.value.career.maps.size(); ++m)
      check(out.value.career.maps[m].races, "maps[" + std::to_string(m) + "].races");
    check(out.value.career.dailyRaces, "dailyRaces");
    check(out.value.career.rewardRaces, "rewardRaces");
    checkTerms(join(root, catalog_files::terms), out.value.career);
    checkTermTables(root);
    checkCountryTerms(join(root, catalog_files::countryTerms), out.value.countries);
    checkSyncedDefaults(join(root, catalog_files::syncedDefaults));
    return true;
  });
  if (!checked.ok()) {
    out.error = checked.error;
    out.value = GameData{};
  }
  return out;
}

// On failure the error is logged and out keeps what it held before.
bool CatalogLoader::loadGameDataLogged(GameData& out, const std::string& root) {
  auto loaded = loadGameData(root);
  if (!loaded.ok()) {
    engine::log::error("Game data: {}", loaded.error);
    return false;
  }
  out = std::move(loaded.value);
  return true;
}

// Copies the tables, so data stays whole and can be used again. The racers come from their own
// file, not from the career data.
void CatalogLoader::fill(RaceCatalog& catalog, const GameData& data) {
  catalog.maps = data.career.maps;
  catalog.dailyRaces = data.career.dailyRaces;
  catalog.rewardRaces = data.career.rewardRaces;
  catalog.racers = data.racers;
}

// A catalogue that already exists is returned as it stands and is not refilled from data, so a
// second call does not replace its tables.
CatalogLoader::Catalogues CatalogLoader::installCatalogues(const GameData& data) {
  Catalogues out{RaceCatalog::instance(), MissionCatalog::instance()};
  if (!out.races) {
    // Inactive until filled, so the catalogue wakes on its tables.
    auto* object = engine::GameObject::create("RaceCatalog", nullptr, false);
    engine::GameObject::dontDestroyOnLoad(object);
    out.races = object->addComponent<RaceCatalog>();
    fill(*out.races, data);
    object->setActive(true);
  }
  if (!out.missions) {
    // This component is given no tables here, so its object can be created active, unlike the race
    // catalogue.
    auto* object = engine::GameObject::create("MissionCatalog");
    engine::GameObject::dontDestroyOnLoad(object);
    out.missions = object->addComponent<MissionCatalog>();
  }
  return out;
}

}  // namespace game
