// Every text of the login gifts, the lucky spin and the monthly gifts reads whole in every language
// and screen shape.

#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/player/game_res.h"
#include "engine/ui/ui_system.h"
#include "rewards_fixture.h"
#include "screens/spin/ui_spin.h"
#include "text_check.h"

namespace {

class RewardsTexts : public RewardsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardsTexts, NothingIsClippedOrTooSmall) {
  ConfigStats::SetCfResetMonthGiftByTime(true);  // the monthly countdown shows
  ReturnOnDay(7);
  Start(GetParam());
  Tick();
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  const auto only = [&](UIName id, bool shown) {
    if (UIBase* screen = Manager().GetUI(id)) screen->Obj().SetActive(shown);
  };
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        only(UIName::DAILY_GIFT, false);
        Manager().ShowUI(UIName::DAILY_GIFT);
        check("login gifts");
        only(UIName::DAILY_GIFT, false);
        Manager().ShowUI(UIName::EVENT);
        check("monthly gifts");
        only(UIName::EVENT, false);
        // The spin's three sets of buttons: free, a ticket, gems and an ad with the countdown.
        Manager().ShowUI(UIName::LUCKY_SPIN);
        check("free spin");
        DataManager::SetLastSpin();
        mygame::sdk::GameRes::AddRes(mygame::sdk::RES_type::SPINTICKET, 1, "test");
        Screen<ui::UISpin>(UIName::LUCKY_SPIN)->ChangeState();
        check("ticket spin");
        mygame::sdk::GameRes::AddRes(mygame::sdk::RES_type::SPINTICKET, -1, "test");
        Screen<ui::UISpin>(UIName::LUCKY_SPIN)->ChangeState();
        check("paid spin");
        DataManager::SetLastSpinTime(0);
        only(UIName::LUCKY_SPIN, false);
      });
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardsTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
