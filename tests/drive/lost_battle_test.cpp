// A lost adventure battle as a player meets it: the lose screen pays a share of the level's gold at
// once, shows it, and offers four times it for an ad behind a button that says it plays one.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/player/game_res.h"
#include "drive/driver.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "run_command.h"
#include "screens/battle/ui_lose.h"
#include "test_assets.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

TEST(LostBattle, TheLoseScreenPaysAShareOfTheLevelsGoldAndOffersFourTimesItForAnAd) {
  drive::DriverOptions options;
  options.assetRoots = test_assets::GameRoots();
  options.seed = 3;
  std::string error;
  auto driver = drive::Driver::Start(options, error);
  ASSERT_TRUE(driver) << error;
  const auto run = [&](const std::string& line) { return drive_test::Run(*driver, line); };
  run("home");
  run("ad network fail");
  run("set int tutorial_control 1");
  run("battle adventure 3");
  const int before = GameRes::getRes(RES_type::GOLD, 0);
  run("wait 4");
  run("press moveRight");  // into the foes without firing
  const drive::Json offer = run("until SECOND_CHANCE,LOSE 400");
  run("release moveRight");
  if (offer.value("screen", std::string()) == "SECOND_CHANCE") {
    run("wait 1");
    run("tap noThanks");
  }
  ASSERT_EQ(run("until LOSE 10").value("screen", std::string()), "LOSE");
  run("wait 3");  // the figures count up

  const UILose* lose = driver->GetScene().FindComponent<UILose>();
  ASSERT_TRUE(lose);
  const int paid = GameRes::getRes(RES_type::GOLD, 0) - before;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(lose->currentCoin, paid);
  EXPECT_EQ(lose->coinTxt->GetText(), std::to_string(paid));
  EXPECT_EQ(lose->x2CoinTxt->GetText(), std::to_string(paid * 4));
  ASSERT_TRUE(lose->x2Coin->Obj().ActiveInHierarchy());
  const engine::Object* mark = lose->x2Coin->Obj().Find("AdMark");
  EXPECT_TRUE(mark && mark->ActiveInHierarchy()) << "the ad button does not say it plays an ad";
}

}  // namespace
