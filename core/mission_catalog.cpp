/*
 * Generates the career's missions from a short set of templates and answers questions about the
 * player's place among them. Waking builds the table and makes the component the shared instance.
 * The current mission id comes from the profile link, while the finished and collected flags are
 * read from the store through each Mission. Lookups hand out pointers into the table, so these
 * hold only while the vector is left unchanged.
 */
#include "core/mission_catalog.h"

#include <array>

#include "core/catalog_profile_link.h"
#include "engine/core/game_object.h"
#include "engine/core/process_state.h"

namespace game {

namespace {

MissionCatalog* stored = nullptr;
const bool registered = engine::ProcessState::add("MissionCatalog", [] { stored = nullptr; });

// Indexed by id - 1: mission 1 pays 1000 and mission 100 pays 52000. The amounts do not rise at
// every step (34500 is followed by 34350), so code must not rely on them being sorted.
constexpr std::array<int, 100> prizes = {
    1000,  1100,  1175,  1225,  1500,  1750,  1850,  2000,  2150,  2400,   //
    2650,  2900,  3400,  3875,  4100,  4600,  4950,  5275,  5850,  6100,   //
    6500,  7150,  7600,  8000,  8375,  8650,  9100,  9300,  9875,  10100,  //
    10650, 10900, 12500, 15000, 16500, 17750, 18400, 19650, 20300, 20650,  //
    21100, 21675, 22300, 22700, 23300, 23900, 24475, 24975, 25300, 25700,  //
    26100, 26450, 27000, 27700, 28250, 28600, 29250, 29875, 30100, 30350,  //
    30890, 31200, 31450, 31700, 32000, 32300, 32950, 33150, 33475, 33850,  //
    34200, 34500, 34350, 35125, 35300, 35400, 35200, 35425, 36150, 36400,  //
    36850, 37500, 37750, 38100, 38975, 40150, 40690, 41250, 41770, 42500,  //
    43150, 43800, 44400, 46500, 47200, 47750, 48100, 48500, 50000, 52000};

// Score goal of the timed, nitro-free template, by cycle.
constexpr std::array<int, 9> timedScores = {5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000};

std::string n(int v) { return std::to_string(v); }

// The rules function takes the cycle number, counted from 1, and returns the text that
// MissionRules::ParseRules reads. The numbers in the fallback's braces are rule types from that
// same text.
struct Template {
  MissionType type;
  const char* fallback;
  std::string (*rules)(int k);
};

// The order here fixes each mission's id, and the stored flags are keyed by id, so moving a row
// would hand old progress to a different mission. As an example, the sixth row in cycle 2 gives
// "2:1;0:6000;3:1": one minute, 6000 points, no nitro.
const std::array<Template, 11> templates = {{
    {MissionType::Mission2, "Ride {5} km", [](int k) { return "5:" + n(k); }},
    {MissionType::Mission3, "Near miss {8} buses at high speed", [](int k) { return "8:" + n(k); }},
    {MissionType::Mission1, "Near miss {7} cars at high speed", [](int k) { return "7:" + n(k + 3); }},
    {MissionType::Mission5, "Ride for {1} minutes", [](int k) { return "1:" + n(k); }},
    {MissionType::Mission6, "Ride {6} total of seconds at reverse lane", [](int k) { return "6:" + n(4 * k); }},
    {MissionType::Mission9, "Reach {0} score points in {2} minutes without using nitro",
     [](int k) { return "2:1;0:" + n(timedScores[static_cast<size_t>(k - 1)]) + ";3:1"; }},
    {MissionType::Mission7, "Near miss {9} police cars at high speed", [](int k) { return "9:" + n(k); }},
    {MissionType::Mission8, "Near miss {7} cars in {2} minutes at high speed without using brake",
     [](int k) { return "2:1;7:" + n(k + 4) + ";4:1"; }},
    {MissionType::Mission4, "Reach {0} score points", [](int k) { return "0:" + n(10000 + 2000 * (k - 1)); }},
    {MissionType::Mission17, "Eliminate {10} police cars", [](int k) { return "10:" + n(k); }},
    {MissionType::Mission18, "Near miss {11} vehicles while on wheelie", [](int k) { return "11:" + n(k + 1); }},
}};

}  // namespace

MissionCatalog* MissionCatalog::instance() {
  (void)registered;
  // A catalogue found by this search before its awake has run still has an empty table.
  if (!stored) stored = engine::GameObject::findObjectOfType<MissionCatalog>();
  return stored;
}

int MissionCatalog::prizeFor(int id) {
  // Checked before the subtraction and the cast, since id 0 would otherwise become a huge index.
  if (id < 1 || id > static_cast<int>(prizes.size())) return 0;
  return prizes[static_cast<size_t>(id - 1)];
}

std::vector<Mission> MissionCatalog::buildTable() {
  std::vector<Mission> table;
  table.reserve(100);
  for (int k = 1; k <= 9; ++k)
    for (int position = 1; position <= 11; ++position) {
      const Template& t = templates[static_cast<size_t>(position - 1)];
      // Ids run without gaps: cycle 1 gives 1 to 11, and the last pass gives 11 * 8 + 11 = 99,
      // leaving 100 for the row after the loops.
      int id = 11 * (k - 1) + position;
      table.emplace_back(id, t.type, MapType::Village, t.fallback, MissionPrizeType::Coin, prizeFor(id), t.rules(k));
    }
  // Uses the wording of the third template but asks for 29 cars, where cycle 9 asks for 9 + 3 =
  // 12.
  table.emplace_back(100, MissionType::Mission1, MapType::Village, "Near miss {7} cars at high speed",
                     MissionPrizeType::Coin, prizeFor(100), "7:29");
  return table;
}

// The profile's collected flag and the mission's are one key (Mission::collectedKey),
// so waking has nothing to copy from the profile.
void MissionCatalog::awake() {
  stored = this;
  missions = buildTable();
}

void MissionCatalog::onDestroy() {
  if (stored == this) stored = nullptr;
}

// Returns null for an id that is not in the table, which callers have to expect.
Mission* MissionCatalog::GetMissionById(int id) {
  for (auto& mission : missions)
    if (mission.id == id) return &mission;
  return nullptr;
}

Mission* MissionCatalog::GetCurrentMission() { return GetMissionById(profile_link::currentMissionId()); }

bool MissionCatalog::IsCurrentMissionFinished() {
  Mission* mission = GetCurrentMission();
  return mission && mission->isFinished();
}

// Looks only at missions before the current one: with current id 4 and only mission 2 collected,
// missions 1 and 3 give 2. The current mission is left out even when it is finished.
int MissionCatalog::GetUncollectedRewardsCount() {
  int current = profile_link::currentMissionId();
  int count = 0;
  for (const auto& mission : missions)
    if (mission.id < current && !mission.isCollected()) ++count;
  return count;
}

// Titles are held as finished text, so they stay in the former language until this runs.
void MissionCatalog::RetranslateMissions() {
  for (auto& mission : missions) mission.TranslateTitle();
}

}  // namespace game
