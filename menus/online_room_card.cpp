/*
 * Fills one room card from an OnlineRoomType and explains the room's target on request. Setup
 * keeps a copy of the room, which InfoClickableClicked reads later, so Setup has to run before the
 * info button has anything meaningful to show. Widgets that are not set are skipped, so a card may
 * leave some of them out.
 */
#include "menus/online_room_card.h"

#include "core/menu_sound_manager.h"
#include "core/player_profile.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/menu_rules.h"
#include "menus/online_lobby_rules.h"
#include "ui_kit/message_popup.h"
#include "ui_kit/number_text.h"

namespace game {

using engine::Localization;

void OnlineRoomCard::Setup(const OnlineRoomType& gameType) {
  // Copied, so the card does not depend on the caller's room staying alive.
  GameType = gameType;
  const engine::Color colour =
      engine::Color::fromBytes(gameType.Color.r, gameType.Color.g, gameType.Color.b, gameType.Color.a);
  if (NameLabel) {
    NameLabel->setText(gameType.Name);
    NameLabel->setColor(colour);
  }
  // Points at one of the card's own texture names; null means the map has none and the picture is
  // left alone.
  const std::string* picture = nullptr;
  switch (gameType.Level) {
    case MapType::City: picture = &LevelCityTexture; break;
    case MapType::Village: picture = &LevelVillageTexture; break;
    case MapType::Winter: picture = &LevelWinterTexture; break;
    case MapType::Desert: picture = &LevelDesertTexture; break;
    default: break;  // no picture of its own: the one shown stays
  }
  if (BgImage && picture) BgImage->setSprite(*picture);
  if (OverlayImage) OverlayImage->setColor(colour);
  if (OnlineCountText) OnlineCountText->setText(NumberText::grouped(gameType.Online));
  if (WinnerPaidText) WinnerPaidText->setText(NumberText::grouped(OnlineLobbyRules::winnerPrize(gameType.Bet)));
  if (BetText) BetText->setText(NumberText::grouped(gameType.Bet));
  if (TargetText) TargetText->setText(OnlineLobbyRules::targetLabel(gameType));

  auto* p = PlayerProfile::instance();
  // Without a profile the room counts as locked. The two groups below get opposite states, so one
  // of them shows at a time.
  const bool open = p && p->isWeatherUnlockedForLevel(gameType.Level, WeatherType::Day);
  if (UnlockedGroup) UnlockedGroup->setActive(open);
  if (LockedGroup) LockedGroup->setActive(!open);
  if (RoomLockedDescription) {
    std::string mapName = Localization::get("map_" + MenuRules::mapTerm(gameType.Level));
    // An empty translation falls back to the enum's name, so the locked text still names a map.
    if (mapName.empty()) mapName = enumName(gameType.Level);
    RoomLockedDescription->setText(
        OnlineLobbyRules::replaceAll(Localization::get("roomnotunlockedshort"), "{0}", mapName));
  }
}

void OnlineRoomCard::InfoClickableClicked() {
  MenuSoundManager::play(SoundEffectId::UI_CLICK);
  // A room without a positive target distance is won by score. With TargetDistance 0 and
  // TargetPoint 500 the text uses the score wording and 500; with TargetDistance 1000 it uses the
  // distance wording and 1000.
  const bool byScore = GameType.TargetDistance <= 0;
  const std::string text = OnlineLobbyRules::replaceAll(
      Localization::get(byScore ? "firstwhoreachscore" : "firstwhoreachdistance"), "%1",
      NumberText::grouped(byScore ? GameType.TargetPoint : GameType.TargetDistance));
  MessagePopup::display(Localization::get("multiplayergametype"), text);
  MessagePopup::addButton(Localization::get("ok"), nullptr, MessageButtonColor::YELLOW);
}

}  // namespace game
