// The menu's pictures of bikes and of the showroom: the portraits, the bike on
// the home screen's road, the photo mode and the promotion billboard, in the
// built menu scene, drawn off-screen and written as PNGs to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/bike_model.h"
#include "core/bike_snapshot.h"
#include "core/game_root.h"
#include "core/player_profile.h"
#include "engine/app/data_folder.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_texture.h"
#include "menus/bike_portrait_renderer.h"
#include "menus/garage_screen.h"
#include "menus/photo_mode_screen.h"
#include "menus/promo_billboard.h"
#include "menus/showroom_stage.h"
#include "menus/store_screen.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"
#include "race/bike_controller.h"
#include "race/bike_presentation.h"
#include "race/opponent_finder.h"
#include "tests/menus/menu_scene_fixture.h"
#include "tests/support/frame_picture.h"
#include "tests/support/png_size.h"

using namespace game;
using engine::Color;
namespace fs = std::filesystem;

namespace {

// Draws the menu's bikes and showroom off-screen and checks them by pixels, by the stage's state
// and by what goes out to sharing and links. The portrait tests ask the renderer for textures
// directly, while the stage tests step frames until the bike has ridden in. The rider's bike is
// shared state: the garage changes it, and the stage, GameRoot::playerCar and
// OpponentFinder::CarData must then agree. Pictures are saved in one folder under the test's
// temporary directory, which the photo test also uses as the data folder.
class ShowroomPicturesTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    folder = (fs::path(testing::TempDir()) / "redline-garage").string();
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The photo test redirects the static data folder; this keeps the setting from reaching the
    // next test.
    engine::DataFolder::set("");
    MenuSceneFixture::TearDown();
  }
  std::unique_ptr<engine::GraphicsDevice> render(const std::string& name) {
    return testing_support::renderFrame("redline-garage", name);
  }
  ShowroomStage* stage() { return engine::GameObject::findObjectOfType<ShowroomStage>(true); }
  BikePortraitRenderer* portraits() { return BikePortraitRenderer::instance(); }
  static int alpha(const engine::UiTexture& t, int x, int y) {
    // Four bytes to a pixel, row after row, with alpha last: in a picture 360 wide, x 2 and y 1
    // lie at (360 + 2) * 4 + 3 = 1451.
    return t.pixels()[static_cast<size_t>((y * t.width() + x) * 4 + 3)];
  }
  // Pixels of the picture that are not see-through.
  static int opaque(const engine::UiTexture& t) {
    int n = 0;
    // Starts at the first alpha byte and steps by whole pixels. Even an alpha of 1 counts, so soft
    // edges belong to the bike.
    for (size_t i = 3; i < t.pixels().size(); i += 4) n += t.pixels()[i] > 0 ? 1 : 0;
    return n;
  }
  void savePicture(const engine::UiTexture& t, const std::string& name) {
    const std::string path = folder + "/" + name;
    ASSERT_TRUE(engine::writePng(path, t.width(), t.height(), t.pixels(), 4));
    // Puts the file's path in the test report, where the picture can be found.
    testing::Test::RecordProperty(name, path);
  }
  std::string folder;
};

TEST_F(ShowroomPicturesTest, PortraitsOfBothSizesShowTheBikeOnATransparentGround) {
  returningRider();
  open();
  // Held in a local so that the device lives for as long as the portraits are drawn.
  auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
  ASSERT_NE(device, nullptr);
  struct Case {
    std::shared_ptr<engine::UiTexture> picture;
    int width, height;
    const char* file;
  };
  const BikeSnapshot loadout("ducati_panigale_v4", 600, 5, 2, 3, 320, 150, 175, 72, 4);
  // The argument's type picks the size: a whole loadout gives the 600 by 570 card, a bare model
  // name the 360 by 340 one.
  for (const Case& c : {Case{portraits()->getCarTexture(loadout), 600, 570, "portrait_loadout.png"},
                        Case{portraits()->getCarTexture(std::string("harley_fat_boy")), 360, 340, "portrait_model.png"}}) {
    SCOPED_TRACE(c.file);
    ASSERT_NE(c.picture, nullptr);
    EXPECT_EQ(c.picture->width(), c.width);
    EXPECT_EQ(c.picture->height(), c.height);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{c.width - 1, 0}, std::pair{0, c.height - 1},
                        std::pair{c.width - 1, c.height - 1}})
      EXPECT_EQ(alpha(*c.picture, x, y), 0) << "a transparent corner at " << x << "," << y;
    EXPECT_EQ(alpha(*c.picture, c.width / 2, c.height / 2), 255) << "the bike in the middle";
    const int drawn = opaque(*c.picture);
    // For the large card that is more than 34,200 of its 342,000 pixels, and below, fewer than
    // 239,400. An empty picture and a filled background both fall outside.
    EXPECT_GT(drawn, c.width * c.height / 10) << "the bike fills a good part of the card";
    EXPECT_LT(drawn, c.width * c.height * 7 / 10) << "and leaves a margin around it";
    savePicture(*c.picture, c.file);
  }
  // The renderer puts the model in the scene only for the drawing; one left behind could turn up
  // in later pictures.
  EXPECT_EQ(portraits()->carGO, nullptr) << "the model is taken away again";
}

TEST_F(ShowroomPicturesTest, ALoadoutWithAnIdTheBikeLacksIsPaintedWithItsFirstItem) {
  returningRider();
  open();
  auto device = engine::GraphicsDevice::createOffscreen(320, 200);
  const BikeModel& entry = *GameRoot::getCarWithModel("yamaha_mt07");
  auto* go = engine::Resources::instantiate("Cars/yamaha_mt07");
  auto* look = go->getComponent<BikePresentation>();
  // Painted with another colour first, so that the first colour found below must come from the
  // fallback and not from the model's starting look.
  look->setColor(entry.availableColors[3]);
  engine::log::Capture log;
  // 99 lies past the end of the colours and -1 before the start of the tyres, so the lookup is
  // tried from both sides.
  BikePortraitRenderer::paintLoadout(*look, entry, 99, 1, -1);
  EXPECT_EQ(look->bodyColorMat->getColor("_MainColor"), entry.availableColors[0].mainColor);
  EXPECT_EQ(look->tireColorMat->color(), entry.availableTires[0].mainColor);
  EXPECT_TRUE(log.contains("has no colour 99"));
  EXPECT_TRUE(log.contains("has no tyre -1"));

  // And the picture of such a loadout is still drawn; of a model not sold, none.
  EXPECT_NE(portraits()->getCarTexture(BikeSnapshot("yamaha_mt07", 461, 99, 0, 0, 190, 100, 125, 45, 1)), nullptr);
  EXPECT_EQ(portraits()->getCarTexture(std::string("no_such_bike")), nullptr);
  EXPECT_TRUE(log.contains("no picture of bike no_such_bike"));
}

TEST_F(ShowroomPicturesTest, TheVersusCardShowsThePublishedLoadoutsPicture) {
  returningRider("honda_cb500f");
  open();
  auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
  // The versus card draws the published loadout, so this has to name the rider's bike before the
  // screen opens.
  ASSERT_EQ(OpponentFinder::CarData.CarModel, "honda_cb500f");
  LoadingScreenLink::open(true, false);
  EXPECT_EQ(GameRoot::playerCarPhoto, "BikePortrait/player");
  const engine::Sprite* sprite = engine::SpriteRegistry::find(GameRoot::playerCarPhoto);
  ASSERT_NE(sprite, nullptr);
  // The size of a loadout portrait, not of the smaller model portrait.
  EXPECT_EQ(sprite->nativeSize, (engine::Vector2{600, 570}));
  auto* card = engine::GameObject::findInScene("Canvas/loadingScreen/racingContainer/player/car");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getComponent<engine::Image>()->sprite(), sprite);
  // A second showing draws afresh under the same sprite, which the card keeps.
  LoadingScreenLink::close();
  LoadingScreenLink::open(true, false);
  // The same pointer, not just the same name: a new sprite would leave the card holding the old
  // one.
  EXPECT_EQ(engine::SpriteRegistry::find(GameRoot::playerCarPhoto), sprite);
}

TEST_F(ShowroomPicturesTest, TheRidersBikeRidesInOnTheHomeScreenAndOffWhenAskedToQuit) {
  // Stored before the scene opens, as the stage dresses the bike while it is being built.
  store.setInt("carLastSelectedColor_aprilia_sm750", 1);
  returningRider();
  open();
  ShowroomStage* s = stage();
  ASSERT_NE(s->currentCar, nullptr);
  EXPECT_EQ(s->currentCar->model, "aprilia_sm750");
  // The ride in starts by itself when the home screen opens.
  EXPECT_TRUE(s->coming);
  EXPECT_EQ(OpponentFinder::CarData.ColorID, 1);
  EXPECT_EQ(s->currentCar->presentation->bodyColorMat->getColor("_PatternColor"),
            GameRoot::getCarWithModel("aprilia_sm750")->availableColors[1].mainColor)
      << "the stage's bike wears the rider's paint";
  EXPECT_NE(s->riderController, nullptr);
  // The flag drops when the ride ends; 200 frames are the limit, so a bike that never arrives
  // fails here and does not hang the test.
  ASSERT_TRUE(stepUntil([s] { return !s->coming; }, 200));
  // The camera and the bike have their own resting places, and both must have been reached once
  // the flag is down.
  EXPECT_NEAR(s->roadCameraContainer->localPosition().z, 9.2f, 0.01f);
  EXPECT_NEAR(s->currentCar->carTransform->localPosition().z, 8.17f, 0.05f);
  step(5);
  auto d = render("home_showroom.png");
  ASSERT_NE(d, nullptr);

  // The exit question sends it away, slowly; staying brings it back.
  back();
  EXPECT_TRUE(s->going);
  step(60);
  // After a second the bike has left its mark at 8.17 by at least 0.33, which shows that it moves
  // without tying the test to an exact speed.
  EXPECT_GT(s->currentCar->carTransform->localPosition().z, 8.5f);
  click("Canvas/ExitDialog/container/box/body/StayButton");
  // Staying turns the bike round from wherever the ride off had brought it.
  EXPECT_TRUE(s->coming);

  // The garage covers the road: the bike is put by and the road camera rests.
  click("Canvas/MainMenu/GarageButton");
  step();
  // The bike object is switched off, not destroyed, so coming home can show it again.
  EXPECT_FALSE(s->currentCar->gameObject()->activeSelf());
  EXPECT_FALSE(s->roadCamera->enabled());
}

TEST_F(ShowroomPicturesTest, ABikeChosenInTheGarageIsTheOneThatRidesInBackHome) {
  // Ownership and paint are both stored up front: only an owned bike is taken over by the stage,
  // and it should arrive in its own last colour.
  store.setInt("carPurchased_harley_fat_boy", 1);
  store.setInt("carLastSelectedColor_harley_fat_boy", 2);
  returningRider();
  open();
  ShowroomStage* s = stage();
  click("Canvas/MainMenu/GarageButton");
  // Looking at a bike in the garage is not choosing it.
  GarageScreen::instance()->displayCarModel("ducati_panigale_v4");  // not owned: the stage keeps its bike
  EXPECT_EQ(s->currentCar->model, "aprilia_sm750");
  GarageScreen::instance()->displayCarModel("harley_fat_boy");
  ASSERT_NE(s->currentCar, nullptr);
  EXPECT_EQ(s->currentCar->model, "harley_fat_boy");
  // The choice has to reach the race's bike and the published loadout too, or opponents would be
  // shown another bike than the one ridden.
  EXPECT_EQ(GameRoot::playerCar, "harley_fat_boy");
  EXPECT_EQ(OpponentFinder::CarData.CarModel, "harley_fat_boy");
  EXPECT_EQ(OpponentFinder::CarData.ColorID, 2);

  click("Canvas/GarageScreen/container/BackButton");
  step();
  // The new model was made while the garage hid the road, so going back must both switch it on and
  // start its ride.
  EXPECT_TRUE(s->currentCar->gameObject()->activeSelf());
  EXPECT_TRUE(s->coming);
  EXPECT_EQ(s->currentCar->presentation->bodyColorMat->getColor("_PatternColor"),
            GameRoot::getCarWithModel("harley_fat_boy")->availableColors[2].mainColor);
}

TEST_F(ShowroomPicturesTest, ADriveInFrameOfAFifthOfASecondReachesTheMarksAtOnce) {
  returningRider();
  open();
  ShowroomStage* s = stage();
  s->ShowMoto();
  // One long frame of 0.2 s, given straight to the stage. The ride must end exactly on its marks,
  // neither short of them nor past them.
  s->step(0.2f);
  EXPECT_FALSE(s->coming);
  EXPECT_NEAR(s->currentCar->carTransform->localPosition().x, 2.52f, 1e-4f);
  EXPECT_NEAR(s->currentCar->carTransform->localEulerAngles().y, 7.15f, 1e-2f);

  s->ChangeCar("");
  // No bike is a valid state of the stage: the pointer is null and the root's name is cleared with
  // it.
  EXPECT_EQ(s->currentCar, nullptr);
  EXPECT_EQ(GameRoot::playerCar, "");
  // The three moves are called with no bike on the stage; each must pass over the null pointer and
  // leave both flags down.
  s->ShowMoto();
  s->GoMoto();
  s->HideMoto();
  EXPECT_FALSE(s->coming || s->going) << "without a bike nothing moves";
}

TEST_F(ShowroomPicturesTest, TheGarageAndItsColourPreviewAsAPlayerSeesThem) {
  returningRider();
  store.setInt("carPurchased_aprilia_sm750", 1);
  store.setInt("coins", 1000);
  open();
  click("Canvas/MainMenu/GarageButton");
  // Gives the garage time to settle before the picture is taken.
  step(40);
  auto d = render("garage.png");
  ASSERT_NE(d, nullptr);
  // A pixel position in the 1280 by 720 picture, so moving the race button or changing its colour
  // means changing this line.
  EXPECT_TRUE(testing_support::nearColor(d->pixel(1098, 644), Color::fromBytes(60, 190, 80))) << "the race button";
  click("Canvas/GarageScreen/container/tabs/ColorsTab");
  // The button's number is the index in availableColors, so this previews entry 1, the colour read
  // below.
  click("Canvas/GarageScreen/container/colors/content/color1");
  step(2);
  d = render("garage_colour_preview.png");
  ASSERT_NE(d, nullptr);
  // The red of the preview on the bike in the middle of the showroom.
  const Color red = GameRoot::getCarWithModel("aprilia_sm750")->availableColors[1].mainColor;
  int reddish = 0;
  // Every second pixel each way over the middle of the picture: 130 rows of 190, or 24,700
  // samples. More than 200 reddish ones are under one in a hundred, so the angle and the light may
  // vary.
  for (int y = 220; y < 480; y += 2)
    for (int x = 480; x < 860; x += 2) {
      const Color c = d->pixel(x, y);
      // Wide limits instead of the exact paint, because lighting shifts the colour on the model.
      reddish += c.r > 0.45f && c.g < 0.2f && c.b < 0.25f ? 1 : 0;
    }
  EXPECT_GT(reddish, 200) << "red paint on the model, from " << red.r;
}

TEST_F(ShowroomPicturesTest, APhotoIsTheScreenWithTheBadgesNamedAfterTheLocalTime) {
  // Numbers below ten get a leading zero, so names sort by time, and the time has no colons, which
  // some file systems refuse.
  EXPECT_EQ(PhotoModeScreen::photoFileName({2024, 3, 5, 7, 8, 9}), "2024-03-05-070809.png");
  engine::DataFolder::set(folder);
  // An earlier run may have left photos here, and the count of one file below would then be wrong.
  fs::remove_all(folder + "/pictures");
  returningRider();
  open();
  // The photo is as large as the screen, so this size is the one expected of the PNG.
  auto device = engine::GraphicsDevice::createOffscreen(1280, 720);
  click("Canvas/MainMenu/GarageButton");
  click("Canvas/GarageScreen/container/PhotoButton");
  auto* photo = PhotoModeScreen::instance();
  ASSERT_TRUE(PhotoModeScreen::isOpen());
  EXPECT_FALSE(GarageScreen::isOpen());
  EXPECT_FALSE(shown("Canvas/TopBar/container"));

  // Two shares in one second: one file, replaced; the caption untouched is left out.
  photo->buttonPictureShareClicked();
  photo->buttonPictureShareClicked();
  EXPECT_TRUE(photo->isProcessingScreenshot);
  // A share ends with the next frame, which clears isProcessingScreenshot; only then does another
  // press count.
  step();
  photo->buttonPictureShareClicked();
  step();
  const auto& requests = platform::ShareSheet::requests();
  ASSERT_EQ(requests.size(), 2u) << "the second press during a share did nothing";
  // Names go down to the second only, so two photos within one second get one path and the later
  // overwrites the earlier.
  EXPECT_EQ(requests[0].fileUrl, requests[1].fileUrl);
  EXPECT_EQ(requests[0].mimeType, "image/png");
  // A search that may match only at position 0, so this asks whether the address begins with the
  // file scheme.
  EXPECT_EQ(requests[0].fileUrl.rfind("file:///", 0), 0u);
  // Works out the name from the clock once more, which agrees only while the clock is still in the
  // second of the share.
  const std::string name = PhotoModeScreen::photoFileName(engine::Clock::nowLocal());
  EXPECT_EQ(photo->lastPhotoPath, folder + "/pictures/" + name);
  EXPECT_EQ(testing_support::pngSize(photo->lastPhotoPath).value_or(std::pair{0, 0}), (std::pair{1280, 720}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/pictures"), fs::directory_iterator{}), 1);
  // Live, the badges are away and the buttons back.
  EXPECT_FALSE(shown("Canvas/PhotoModeScreen/container/iosBadge"));
  EXPECT_TRUE(shown("Canvas/PhotoModeScreen/container/ShareButton"));
  EXPECT_TRUE(shown("Canvas/PhotoModeScreen/container/caption"));
  EXPECT_FALSE(photo->isProcessingScreenshot);

  back();
  EXPECT_FALSE(PhotoModeScreen::isOpen());
  // Photo mode closed the garage on the way in, so going back has to open it again along with the
  // top bar.
  EXPECT_TRUE(GarageScreen::isOpen());
  EXPECT_TRUE(shown("Canvas/TopBar/container"));
}

TEST_F(ShowroomPicturesTest, TheBillboardShowsTheFirstAppsNameCutAndOpensOnlyASecureLinkFromTheGarage) {
  // The cut comes after 25 letters and may leave a space at the end.
  EXPECT_EQ(PromoBillboard::caption("A very long promoted app name indeed"), "A very long promoted app ");
  EXPECT_EQ(PromoBillboard::caption("Short"), "Short");
  // Each accented letter takes two bytes. The 25 letters kept are the four of the first word and
  // its space plus 21 x's, which makes 27 bytes; a cut by bytes could split a letter.
  EXPECT_EQ(PromoBillboard::caption("\xC3\xA9t\xC3\xA9 " + std::string(30, 'x')).size(), 25u + 2u)
      << "letters, not bytes";

  returningRider();
  open();
  auto* billboard = engine::GameObject::findObjectOfType<PromoBillboard>(true);
  ASSERT_NE(billboard, nullptr);
  EXPECT_FALSE(billboard->billboard->activeSelf()) << "no promoted app: no billboard";
  std::vector<std::string> opened;
  // Links are collected in the list instead of being opened, so a case can count them.
  platform::UrlOpener::sink = [&opened](const std::string& url) { opened.push_back(url); };
  auto& apps = GameRoot::instance()->syncedData.exitApps;
  // The billboard was built with an empty list, so it has to be told to look again after this.
  apps.push_back({"https://img.example/p.png", "", 0, "Rocket Racer Deluxe Championship Edition", "http://store.example/x"});
  billboard->updateTexture();
  EXPECT_EQ(billboard->textMesh->text(), "Rocket Racer Deluxe Champ");

  click("Canvas/MainMenu/GarageButton");
  auto* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  // Turned to face the billboard, so that the link's scheme is the only thing left to stop the
  // tap.
  cam->transform().setRotation(engine::Quaternion::euler(10, 180, 0));
  engine::log::Capture log;
  billboard->tapped();
  EXPECT_TRUE(opened.empty()) << "an http link is not opened";
  EXPECT_TRUE(log.contains("only https links are"));

  // Only the address changes and the billboard is not updated, so the tap must read the link
  // afresh.
  apps[0].url = "https://store.example/x";
  struct Case {
    float yaw;
    bool storeOpen;
    bool opens;
  };
  // A tap counts from a yaw of 108, while 107 and 247 are already turned too far away. The last
  // case faces the billboard with the store open over the garage, and comes last because the store
  // stays open after it.
  for (Case c : {Case{180, false, true}, Case{107, false, false}, Case{247, false, false}, Case{108, false, true},
                 Case{30, false, false}, Case{180, true, false}}) {
    SCOPED_TRACE(c.yaw);
    opened.clear();
    cam->transform().setRotation(engine::Quaternion::euler(10, c.yaw, 0));
    if (c.storeOpen) StoreScreen::instance()->display(StoreTab::Coin);
    billboard->tapped();
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
  // The store is closed and the camera was last set to face the billboard, so what stops the tap
  // below is being out of the garage.
  StoreScreen::instance()->hide(true);
  back();  // home: taps do nothing there
  opened.clear();
  billboard->tapped();
  EXPECT_TRUE(opened.empty());
}

}  // namespace
