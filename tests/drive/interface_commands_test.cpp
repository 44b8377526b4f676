// tap, press and release go through real hit testing, as a finger would.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/ui/selectable.h"
#include "test_assets.h"

namespace {

TEST(DriverInterface, TapsReachableControlsAndRefusesHiddenOrCoveredOnes) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::FixtureRoots();
  options.loadMainScene = false;  // the fixture menu alone, without the game's screens over it
  options.width = 1280;
  options.height = 720;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  ASSERT_TRUE(driver->Execute("spawn Drive/Menu 0 0")->at("ok").get<bool>());

  auto* button = driver->GetScene().FindObject("playBtn")->GetComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener(*button, [&] { ++clicks; });

  auto state = *driver->Execute("state");
  EXPECT_EQ(state["controls"], drive::Json::array({"Menu/playBtn"}));
  EXPECT_EQ(state["texts"]["Menu/playBtn/Label"], "Play");

  EXPECT_TRUE(driver->Execute("tap playBtn")->at("ok").get<bool>());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(driver->Execute("tap hiddenBtn")->at("error"), "Menu/hiddenBtn is hidden");
  EXPECT_EQ(driver->Execute("tap underBtn")->at("error"), "Menu/underBtn is covered");
  EXPECT_EQ(driver->Execute("tap nothing")->at("error"), "no control \"nothing\"");

  // A press holds until the release, like a drive pedal.
  EXPECT_TRUE(driver->Execute("press playBtn")->at("ok").get<bool>());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(driver->Execute("release playBtn")->at("ok").get<bool>());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
