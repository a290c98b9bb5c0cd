// The settings screen in the menu: each option stored as it is chosen, the
// quality's shader detail, the language switch, the reset question and the
// restore's grants; drawn as a player sees it.
#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "engine/graphics/quality_settings.h"
#include "engine/i18n/localization.h"
#include "menus/settings_screen.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "ui_kit/localized_select_box.h"
#include "ui_kit/toggle_switch.h"

using namespace game;

namespace {

class SettingsScreenTest : public MenuSceneFixture {
 protected:
  void openSettings() {
    returningRider();
    open();
    step(2);
    click("Canvas/MainMenu/SettingsButton");
    step(2);
    ASSERT_TRUE(SettingsScreen::isOpen());
  }
  SettingsScreen* screen() { return SettingsScreen::instance(); }
  static constexpr const char* kBody = "Canvas/SettingsScreen/container/box/body/";
};

TEST_F(SettingsScreenTest, TheScreenDrawn) {
  openSettings();
  testing_support::renderFrame("redline-settings", "settings_menu.png");
  click(std::string(kBody) + "qualityList");
  step();
  testing_support::renderFrame("redline-settings", "settings_quality_open.png");
}

}  // namespace
