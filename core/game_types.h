// The game's shared enumerations, with their names as stored and shown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The enumerators in this header take their values from their position, starting at 0 without
// gaps, and the name tables below are indexed by that value. Inserting or reordering one shifts
// the numbers after it, so the table must change in step and stored integers would change meaning.
enum class GameMode { Missions, Racing, Police, Customizable, Multiplayer, FreeRide };
// The digit in a name is not its value: Winter is 2 but Winter2 is 4, and City is 0 but City2 is
// 5.
enum class MapType { City, Village, Winter, Desert, Winter2, City2, Desert2 };
enum class WeatherType { Day, Evening, Night };
enum class LaneType { Oneway, Twoway };
// UPGRADE (0) and CARUPGRADE (9) are separate reasons, as are PURCHASE, CARPURCHASE and
// LEVELPURCHASE. Names are compared whole, so one being the tail of another causes no mix-up.
enum class CoinTransactionReason {
  UPGRADE, CARPURCHASE, PUSH, DAILYBONUS, ADPURCHASE, QUEST, MULTIPLAYERBET, SINGLEPLAYER, GARAGEITEM,
  CARUPGRADE, LEVELPURCHASE, MINIGAME, MULTIPLAYERWIN, PROMOTION, STARTERPACK, FREEOFFER, PURCHASE,
  WATCHANDEARN, MISSIONCOMPLETE, SAVELOADGAME, VIP
};
enum class SoundEffectId {
  SMALL_HORN, MEDIUM_HORN, BIG_HORN, HIT, CRASH, COIN_COUNTING, UI_POPUP, UI_PURCHASE, UI_SPRAY, UI_WRENCH,
  UI_STICKER, UI_SMALL_WIN, UI_MEDIUM_WIN, UI_BIG_WIN, UI_CAR_WIN, UI_TIRE_WIN, UI_TICKET_SMALL, UI_TICKET_BIG,
  UI_MINIGAMETICK, UI_HIGHSCORE, UI_CLOCK, UI_CLICK, COIN_COUNTING_LONG, AUDIENCE_WIN, AUDIENCE_LOSE, UI_PASSBY,
  NEAR_PASS, UI_BACK
};
enum class ControlMode { GYRO, STEERING_WHEEL, BUTTONS, JOYSTICK };
// MANUEL is spelled the same in the name table, and that is the text parseEnum matches; changing
// the spelling affects any text already stored.
enum class AccelerationMode { MANUEL, AUTO };
enum class BikeStatus { BLINKING, CRASHED, SMALL_HIT, NORMAL };
enum class TrafficVehicleKind { NORMAL, SPORT, LONG, POLICE, RACER };
enum class GameStatus { MENU, PAUSED, INGAME, STARTING, GAMEOVER };
// Career catalogue and garage enumerations.
enum class RiderModel { Biker, Bobber, Racer, Rider1, Rider2, Urbanman, Rider };
enum class RacingType { NormalRacing, DailyRacing, OnlineRacing, Customized, RewardRacing };
enum class RaceMode { Normal, NoTraffic, NoNitro, NoCrash, Elimination, Timed, Boss };
enum class RaceBonusCondition { None, WhenFinishInTime, WhenDoNotCrash, WhenNotUseNitro };
// Player is 0, so the value of each RacerN equals N: casting 5 gives Racer5. An entry placed
// before Racer1 would break this.
enum class RacerLabel {
  Player, Racer1, Racer2, Racer3, Racer4, Racer5, Racer6, Racer7, Racer8, Racer9, Racer10,
  Racer11, Racer12, Racer13, Racer14, Racer15, Racer16, Racer17, Racer18, Racer19, Racer20
};
enum class CasePrizeKind { COIN, TICKET, CAR };
// A reward of the online win track: coins, or a case opened on the case screen.
enum class CaseRewardKind { COIN, SILVER_CASE, GOLD_CASE };
// The race camera's view, stored in the profile.
enum class CameraMode { TOP, BACK, FRONT, HOOD, NONE };
// INGAME is 4 here but 2 in GameStatus, and both print as "INGAME", so neither the number nor the
// text alone tells which enum it came from.
enum class MenuState {
  PLAYNOWSCREEN, CARSELECT, MODESELECT, CUSTOMIZE, INGAME, MAIN_MENU, GANGS_MENU, FREERIDE_MENU,
  ONLINE_RACES_MENU, POLICE_MODE_MENU, MISSIONS_MENU, DAILY_RACES_MENU
};

// Name tables, in enum order. enumName/parseEnum work for every enum listed here.
template <typename E> struct EnumNames;
// The array size is deduced from the names given, so nothing checks it against the enum. If
// RaceMode gained an eighth enumerator without a name, the count would stay 7: enumName would
// return "7" for it, and neither parseEnum nor enumFromInt would ever produce it. Two names
// swapped would also compile and be wrong in both directions.
#define REDLINE_ENUM_NAMES(E, ...)                                   \
  template <> struct EnumNames<E> {                                  \
    static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__}); \
  };
REDLINE_ENUM_NAMES(GameMode, "Missions", "Racing", "Police", "Customizable", "Multiplayer", "FreeRide")
REDLINE_ENUM_NAMES(MapType, "City", "Village", "Winter", "Desert", "Winter2", "City2", "Desert2")
REDLINE_ENUM_NAMES(WeatherType, "Day", "Evening", "Night")
REDLINE_ENUM_NAMES(LaneType, "Oneway", "Twoway")
REDLINE_ENUM_NAMES(CoinTransactionReason, "UPGRADE", "CARPURCHASE", "PUSH", "DAILYBONUS", "ADPURCHASE", "QUEST",
                   "MULTIPLAYERBET", "SINGLEPLAYER", "GARAGEITEM", "CARUPGRADE", "LEVELPURCHASE", "MINIGAME",
                   "MULTIPLAYERWIN", "PROMOTION", "STARTERPACK", "FREEOFFER", "PURCHASE", "WATCHANDEARN",
                   "MISSIONCOMPLETE", "SAVELOADGAME", "VIP")
REDLINE_ENUM_NAMES(SoundEffectId, "SMALL_HORN", "MEDIUM_HORN", "BIG_HORN", "HIT", "CRASH", "COIN_COUNTING",
                   "UI_POPUP", "UI_PURCHASE", "UI_SPRAY", "UI_WRENCH", "UI_STICKER", "UI_SMALL_WIN", "UI_MEDIUM_WIN",
                   "UI_BIG_WIN", "UI_CAR_WIN", "UI_TIRE_WIN", "UI_TICKET_SMALL", "UI_TICKET_BIG", "UI_MINIGAMETICK",
                   "UI_HIGHSCORE", "UI_CLOCK", "UI_CLICK", "COIN_COUNTING_LONG", "AUDIENCE_WIN", "AUDIENCE_LOSE",
                   "UI_PASSBY", "NEAR_PASS", "UI_BACK")
REDLINE_ENUM_NAMES(ControlMode, "GYRO", "STEERING_WHEEL", "BUTTONS", "JOYSTICK")
REDLINE_ENUM_NAMES(AccelerationMode, "MANUEL", "AUTO")
REDLINE_ENUM_NAMES(BikeStatus, "BLINKING", "CRASHED", "SMALL_HIT", "NORMAL")
REDLINE_ENUM_NAMES(TrafficVehicleKind, "NORMAL", "SPORT", "LONG", "POLICE", "RACER")
REDLINE_ENUM_NAMES(GameStatus, "MENU", "PAUSED", "INGAME", "STARTING", "GAMEOVER")
REDLINE_ENUM_NAMES(MenuState, "PLAYNOWSCREEN", "CARSELECT", "MODESELECT", "CUSTOMIZE", "INGAME", "MAIN_MENU",
                   "GANGS_MENU", "FREERIDE_MENU", "ONLINE_RACES_MENU", "POLICE_MODE_MENU", "MISSIONS_MENU",
                   "DAILY_RACES_MENU")
REDLINE_ENUM_NAMES(RiderModel, "Biker", "Bobber", "Racer", "Rider1", "Rider2", "Urbanman", "Rider")
REDLINE_ENUM_NAMES(RacingType, "NormalRacing", "DailyRacing", "OnlineRacing", "Customized", "RewardRacing")
REDLINE_ENUM_NAMES(RaceMode, "Normal", "NoTraffic", "NoNitro", "NoCrash", "Elimination", "Timed", "Boss")
REDLINE_ENUM_NAMES(RaceBonusCondition, "None", "WhenFinishInTime", "WhenDoNotCrash", "WhenNotUseNitro")
REDLINE_ENUM_NAMES(RacerLabel, "Player", "Racer1", "Racer2", "Racer3", "Racer4", "Racer5", "Racer6", "Racer7",
                   "Racer8", "Racer9", "Racer10", "Racer11", "Racer12", "Racer13", "Racer14", "Racer15", "Racer16",
                   "Racer17", "Racer18", "Racer19", "Racer20")
REDLINE_ENUM_NAMES(CasePrizeKind, "COIN", "TICKET", "CAR")
REDLINE_ENUM_NAMES(CaseRewardKind, "COIN", "SILVER_CASE", "GOLD_CASE")
REDLINE_ENUM_NAMES(CameraMode, "TOP", "BACK", "FRONT", "HOOD", "NONE")
#undef REDLINE_ENUM_NAMES

template <typename E>
constexpr int enumCount() { return static_cast<int>(EnumNames<E>::names.size()); }

// Returns the listed name, or the plain number for a value outside the table, so a bad cast still
// gives readable text. That number does not go back through parseEnum, which knows names only.
template <typename E>
std::string enumName(E value) {
  // A negative value turns into a huge unsigned one, so the single comparison with the table size
  // rejects both ends.
  auto i = static_cast<size_t>(value);
  return i < EnumNames<E>::names.size() ? std::string(EnumNames<E>::names[i]) : std::to_string(static_cast<int>(value));
}

// Exact name match, or with ignoreCase the names the interface objects carry ("city").
template <typename E>
std::optional<E> parseEnum(std::string_view text, bool ignoreCase = false) {
  auto eq = [ignoreCase](std::string_view a, std::string_view b) {
    // Lengths must agree first, which keeps "City" from matching "City2" and makes the shared
    // index below valid for both texts.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      char x = a[i], y = b[i];
      if (ignoreCase) {
        // Folds only the letters A to Z, independent of the locale: 'C' is 67, and 67 - 65 + 97
        // gives 99, 'c'. Other characters must match exactly even with ignoreCase.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
      }
      if (x != y) return false;
    }
    return true;
  };
  // The position found is the enum value itself, which holds only while the table follows enum
  // order. "winter" with ignoreCase matches at index 2 and yields MapType::Winter; without it the
  // search ends with no value.
  for (size_t i = 0; i < EnumNames<E>::names.size(); ++i)
    if (eq(EnumNames<E>::names[i], text)) return static_cast<E>(i);
  return std::nullopt;
}

// An int from storage or the network as an enum value; nothing when out of range.
template <typename E>
std::optional<E> enumFromInt(int value) {
  // Checked before the cast, because a scoped enum would accept any int. For WeatherType, with
  // three names, 2 gives Night while 3 and -1 give nothing.
  if (value < 0 || value >= enumCount<E>()) return std::nullopt;
  return static_cast<E>(value);
}

}  // namespace game
