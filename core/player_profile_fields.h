// The profile's plain persisted values: one line each, read with the default
// while the key is absent and written straight to the store. PlayerProfile
// generates its getter and setter from these lists, and the tests walk
// profileFieldTable() to check every default. Values with a cache, an event or
// more behaviour are written by hand in player_profile.h.
#pragma once

#include <array>
#include <string_view>

#include "core/game_types.h"

// X(getter, setter, key, default)
#define REDLINE_PROFILE_INTS(X)                                                               \
  X(gameVersion, setGameVersion, "version", 0)                                                \
  X(wins, setWins, "wins", 0)                                                                 \
  X(currentMissionId, setCurrentMissionId, "currentMissionId", 1)                             \
  X(multiplayerMap1WonCount, setMultiplayerMap1WonCount, "multiplayerMap1WonCount", 0)        \
  X(multiplayerMap2WonCount, setMultiplayerMap2WonCount, "multiplayerMap2WonCount", 0)        \
  X(multiplayerMap3WonCount, setMultiplayerMap3WonCount, "multiplayerMap3WonCount", 0)        \
  X(multiplayerMap4WonCount, setMultiplayerMap4WonCount, "multiplayerMap4WonCount", 0)        \
  X(user_id, setUser_id, "user_id", 0)                                                        \
  X(lastVersionRemindTime, setLastVersionRemindTime, "lastVersionRemindTime", 0)              \
  X(rateUs, setRateUs, "rateus", 0)                                                           \
  X(featureUsageQuests, setFeatureUsageQuests, "featureUsageQuests", 0)                       \
  X(featureUsageDailyBonus, setFeatureUsageDailyBonus, "featureUsageDailyBonus", 0)           \
  X(featureUsagePasscode, setFeatureUsagePasscode, "featureUsagePasscode", 0)                 \
  X(featureUsageShareCar, setFeatureUsageShareCar, "featureUsageShareCar", 0)                 \
  X(codes, setCodes, "codeCount", 0)                                                          \
  X(miniGameSpinCount, setMiniGameSpinCount, "miniGameSpinCount", 0)                          \
  X(lastClaimedDailyBonusDayNumber, setLastClaimedDailyBonusDayNumber, "lastClaimedDailyBonusDayNumber", 0) \
  X(lastClaimedDailyLoginBonusDayNumber, setLastClaimedDailyLoginBonusDayNumber,              \
    "lastClaimedDailyLoginBonusDayNumber", 0)                                                 \
  X(lastFreeStoreVisitTime, setLastFreeStoreVisitTime, "lastFreeStoreVisitTime", 0)           \
  X(adImpressions, setAdImpressions, "interstitialImpressions", 0)                            \
  X(adClicks, setAdClicks, "interstitialClicks", 0)

// Each row becomes a pair of members in PlayerProfile: the first gives `float
// customizableModeTrafficRate() const` and `void setCustomizableModeTrafficRate(float value)`. The
// key is the link to data already stored, so a getter can be renamed freely, but a changed key
// makes reads fall back to the default. Rows carry no range, and customizableModeRacerCount is a
// float although it counts racers. Do not end a row with a // comment: the backslash joins the
// lines first, and the comment would swallow the rows below.
#define REDLINE_PROFILE_FLOATS(X)                                                             \
  X(customizableModeTrafficRate, setCustomizableModeTrafficRate, "customizableModeTrafficRate", 0.5f) \
  X(customizableModeTrafficSpeed, setCustomizableModeTrafficSpeed, "customizableModeTrafficSpeed", 0.5f) \
  X(customizableModeTrafficMobility, setCustomizableModeTrafficMobility, "customizableModeTrafficMobility", 0.5f) \
  X(customizableModePoliceRate, setCustomizableModePoliceRate, "customizableModePoliceRate", 0.0f) \
  X(customizableModeRaceDifficulty, setCustomizableModeRaceDifficulty, "customizableModeRaceDifficulty", 0.5f) \
  X(customizableModeRaceDistance, setCustomizableModeRaceDistance, "customizableModeRaceDistance", 5.0f) \
  X(customizableModeRacerCount, setCustomizableModeRacerCount, "customizableModeRacerCount", 1.0f) \
  X(customizableModeRaceTime, setCustomizableModeRaceTime, "customizableModeRaceTime", 30.0f)

// The setter for "offerApp" is called setOfferAppCompletedText because PlayerProfile already
// declares setOfferAppCompleted(const std::string&) by hand; the same name here would declare that
// member twice. This pair reads and writes the whole stored text.
#define REDLINE_PROFILE_STRINGS(X)                                                            \
  X(playerCountry, setPlayerCountry, "playerCountry", "")                                     \
  X(pass, setPass, "pass", "")                                                                \
  X(referrer, setReferrer, "referrer", "")                                                    \
  X(offerAppCompleted, setOfferAppCompletedText, "offerApp", "")                              \
  X(customizableModeWeatherMode, setCustomizableModeWeatherMode, "customizableModeWeatherMode", "open") \
  X(purchasedSKUS, setPurchasedSKUS, "purchasedSKUS", "")

// Flags are stored as 1 or 0.
#define REDLINE_PROFILE_FLAGS(X)                                                              \
  X(contactsSynced, setContactsSynced, "contactsSynced", false)                               \
  X(rejectedSignIn, setRejectedSignIn, "rejectedSignIn", false)                               \
  X(wasSignedIn, setWasSignedIn, "wasSignedIn", false)                                        \
  X(offerRateCompleted, setOfferRateCompleted, "offerRateComplete", false)                    \
  X(guaranteedCarWon, setGuaranteedCarWon, "guaranteedCarWon", false)                         \
  X(customizableModeTried, setCustomizableModeTried, "customizableModeIsTried", false)        \
  X(customizableModeIsRacing, setCustomizableModeIsRacing, "customizableModeIsRacing", false) \
  X(offerFacebookCompleted, setOfferFacebookCompleted, "offerFBComplete", false)              \
  X(offerTwitterCompleted, setOfferTwitterCompleted, "offerTwitterComplete", false)           \
  X(offerSigninCompleted, setOfferSigninCompleted, "offerGoogleComplete", false)              \
  X(offerMultiplayerCompleted, setOfferMultiplayerCompleted, "offerMultiplayerCompleted", false) \
  REDLINE_PROFILE_TUTORIAL_FLAGS(X)

// The tutorial and trainer flags, in the order the cloud-save record carries them
// (scenarioVideo is static and listed apart).
#define REDLINE_PROFILE_TUTORIAL_FLAGS(X)                                                     \
  X(shouldDisplayTutorialForControls, setShouldDisplayTutorialForControls, "tutorialControls", true) \
  X(shouldDisplayTutorialForHighSpeed, setShouldDisplayTutorialForHighSpeed, "tutorialHighSpeed", false) \
  X(shouldDisplayTutorialForFrontLift, setShouldDisplayTutorialForFrontLift, "tutorialFrontLift", false) \
  X(shouldDisplayTutorialForNitro, setShouldDisplayTutorialForNitro, "tutorialNitro", false)  \
  X(shouldDisplayTrainerForScenario, setShouldDisplayTrainerForScenario, "trainingScenario", true) \
  X(shouldDisplayTrainerForFirstMotoBuy, setShouldDisplayTrainerForFirstMotoBuy, "firstMotoBuy", true) \
  X(shouldDisplayFirstRaceFromGarage, setShouldDisplayFirstRaceFromGarage, "firstRaceFromGarage", false) \
  X(shouldDisplayTrainerForMap, setShouldDisplayTrainerForMap, "trainingMap", false)          \
  X(shouldDisplayFirstRaceFromMap, setShouldDisplayFirstRaceFromMap, "firstRaceFromMap", false) \
  X(shouldDisplayTrainerForFreeMode, setShouldDisplayTrainerForFreeMode, "trainingFreeMode", false) \
  X(shouldDisplayTrainerForPoliceMode, setShouldDisplayTrainerForPoliceMode, "trainingPoliceMode", false) \
  X(shouldDisplayRaceForPoliceMode, setShouldDisplayRaceForPoliceMode, "racePoliceMode", false) \
  X(shouldDisplayTrainerForCustomizableMode, setShouldDisplayTrainerForCustomizableMode, "trainingCustomizableMode", false) \
  X(shouldDisplayTrainerForOnlineMode, setShouldDisplayTrainerForOnlineMode, "trainingOnlineMode", false) \
  X(shouldDisplayTutorialForOnlineModeMap, setShouldDisplayTutorialForOnlineModeMap, "trainingOnlineModeMap", false) \
  X(shouldDisplayTrainerForCaseOpen, setShouldDisplayTrainerForCaseOpen, "trainingCaseOpen", false) \
  X(shouldDisplayTrainerForPolice, setShouldDisplayTrainerForPolice, "trainingPolice", false) \
  X(shouldDisplayTrainerForUpgrade, setShouldDisplayTrainerForUpgrade, "trainingUpgrade", false) \
  X(shouldDisplayTrainerForFinalRace, setShouldDisplayTrainerForFinalRace, "trainingFinalRace", false) \
  X(shouldDisplayTrainerForTheEnd, setShouldDisplayTrainerForTheEnd, "trainingTheEnd", false) \
  X(shouldDisplayTutorialForGangSelect, setShouldDisplayTutorialForGangSelect, "tutorialGangSelect", false)

// Enumerations stored by name, read back ignoring case.
// X(getter, setter, Type, key, default)
#define REDLINE_PROFILE_NAMED_ENUMS(X)                                                        \
  X(selectedLevel, setSelectedLevel, MapType, "lastSelectedLevel", MapType::Village)          \
  X(selectedLaneType, setSelectedLaneType, LaneType, "lastSelectedLaneType", LaneType::Oneway) \
  X(selectedGameType, setSelectedGameType, GameMode, "lastSelectedGameMode", GameMode::Racing) \
  X(customizableModeRaceMode, setCustomizableModeRaceMode, RaceMode, "customizableModeRaceType", RaceMode::Normal)

namespace game {

// Tells a reader of the table which default counts: intDefault for Int and Flag, floatDefault for
// Float, textDefault for String and EnumName. Switch on this and not on which default is non-zero,
// since 0 is itself a valid default. A new kind also needs its own row macro and list expansion in
// profileFieldTable().
enum class ProfileFieldKind { Int, Float, String, Flag, EnumName };

// One plain value as the store sees it: the key, its kind and its default
// (the stored form: a flag as 0/1, an enum as its name).
struct ProfileField {
  // The getter's C++ name as text, made by the preprocessor. It names the row and is not what the
  // value is stored under. The view points at a string literal, so it stays valid after the table
  // is gone.
  std::string_view getter;
  // Often equal to the getter but not by rule: codes is stored under "codeCount" and adImpressions
  // under "interstitialImpressions". Keys must be unique across the lists, because two rows with
  // one key would read and overwrite the same value.
  std::string_view key;
  ProfileFieldKind kind;
  // The default itself for an Int, as 1 for currentMissionId, and 1 or 0 for a Flag, as 1 for
  // "tutorialControls". Other kinds leave a filler 0 here.
  int intDefault;
  // Meaningful for Float rows; the other kinds put 0.0f here.
  float floatDefault;
  // The literal from the row for a String, or the enumerator's name for an EnumName, as with
  // "open" for customizableModeWeatherMode. The view does not own its text, so it must refer to
  // storage that lasts as long as the program.
  std::string_view textDefault;
};

namespace profile_fields_detail {
// Uses the enumerator's value as the index, so EnumNames<E>::names has to list the names in the
// order of the values, starting at 0 and without gaps. Inserting an enumerator without its name
// would shift the later names, and with them the defaults in the table.
template <typename E>
constexpr std::string_view nameOf(E value) { return EnumNames<E>::names[static_cast<size_t>(value)]; }
}  // namespace profile_fields_detail

// Expands the same lists that PlayerProfile is generated from, so a row added there turns up here
// without further work, while values written by hand, such as coins, do not. The result is an
// array returned by value: keep it in a variable before holding a reference to one of its
// elements. Rows come out as ints, floats, strings, flags and then enums, with the tutorial flags
// at the end of the flags.
constexpr auto profileFieldTable() {
// The trailing comma belongs to the row, so rows and whole lists can be set side by side with no
// separator between them. For example, X(codes, setCodes, "codeCount", 0) becomes
// ProfileField{"codes", "codeCount", ProfileFieldKind::Int, 0, 0.0f, ""}. The setter argument is
// dropped.
#define REDLINE_F_INT(g, s, key, def) ProfileField{#g, key, ProfileFieldKind::Int, def, 0.0f, ""},
// The values are matched by position, so the unused intDefault must be filled before the float:
// customizableModeRaceTime ends in 0, 30.0f. Reordering the members of ProfileField means changing
// these macros too.
#define REDLINE_F_FLOAT(g, s, key, def) ProfileField{#g, key, ProfileFieldKind::Float, 0, def, ""},
#define REDLINE_F_STRING(g, s, key, def) ProfileField{#g, key, ProfileFieldKind::String, 0, 0.0f, def},
// Turns the bool into the stored form of a flag, so true in a row is compared as 1.
#define REDLINE_F_FLAG(g, s, key, def) ProfileField{#g, key, ProfileFieldKind::Flag, (def) ? 1 : 0, 0.0f, ""},
// Takes five arguments because enum rows also carry their type. T is unused here, since nameOf
// deduces the enum from the default.
#define REDLINE_F_ENUM(g, s, T, key, def) \
  ProfileField{#g, key, ProfileFieldKind::EnumName, 0, 0.0f, profile_fields_detail::nameOf(def)},
  // Naming the element type lets the compiler count the rows, so no size has to be kept in step
  // with the lists. The row macros must stay defined until this statement ends, as the lists are
  // expanded here and not where they were written.
  return std::to_array<ProfileField>({
      REDLINE_PROFILE_INTS(REDLINE_F_INT) REDLINE_PROFILE_FLOATS(REDLINE_F_FLOAT)
          REDLINE_PROFILE_STRINGS(REDLINE_F_STRING) REDLINE_PROFILE_FLAGS(REDLINE_F_FLAG)
              REDLINE_PROFILE_NAMED_ENUMS(REDLINE_F_ENUM)});
#undef REDLINE_F_INT
#undef REDLINE_F_FLOAT
#undef REDLINE_F_STRING
#undef REDLINE_F_FLAG
#undef REDLINE_F_ENUM
}

}  // namespace game
