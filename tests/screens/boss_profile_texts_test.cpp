// Every text of the boss-mode screen and of the profile with its popups reads whole in every
// language and screen shape.

#include <gtest/gtest.h>

#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "screens/boss/boss_map_ui.h"
#include "screens/modes/mode_ui.h"
#include "screens/online/input_name_ui.h"
#include "screens/profile/avatar_popup.h"
#include "screens/profile/profile_ui.h"
#include "screens_fixture.h"
#include "text_check.h"

namespace {

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

// Runs once for each language. The walk ends on slot 1, and the static curBoss would carry that
// into later tests, so it is put back here.
class BossProfileTexts : public ScreensTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ~BossProfileTexts() override { ui::BossMapUI::curBoss = 0; }
};

// The callback runs again for each screen shape, so it has to leave things as it found them:
// screens closed and the level back at 8. Each check looks at the state reached just before it.
TEST_P(BossProfileTexts, NothingIsClippedOrTooSmall) {
  Start(GetParam());
  GameRes::SetLevel(Level_type::Normal, 8);
  GameRes::SetPlayerName("Eisenhammer Wolf");  // the longest a name may be
  DataManager::SetListBossActive({4, 16});
  DataManager::SetExpBossMode(45000);
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        // The shape before this one left slot 1 chosen; the step to the right further down needs
        // to start from slot 0.
        ui::BossMapUI::curBoss = 0;
        ModeUI* modes = Manager().ShowUI<ModeUI>(UIName::MODE_SLT);
        ASSERT_NE(modes, nullptr);
        modes->ClickButtonBossFight();
        Tick();
        ui::BossMapUI* boss = scene.FindComponent<ui::BossMapUI>();
        ASSERT_NE(boss, nullptr);
        check("boss rewards");
        boss->OnClickRank();
        // Once the wait for the ranking has run out, the message that replaces it is on screen and
        // gets measured too.
        Run(ui::BossMapUI::kRankWaitSeconds + 0.5f);
        check("boss ranking");
        // Level 3 locks slot 1, which brings up the text naming the level needed.
        GameRes::SetLevel(Level_type::Normal, 3);
        boss->OnClickRight();
        check("boss locked");
        // Restored before the next shape, which opens the boss screen through the mode screen
        // again.
        GameRes::SetLevel(Level_type::Normal, 8);
        boss->Hide(false);
        modes->Hide(false);

        Manager().ShowUI(UIName::PROFILE);
        check("profile");
        ProfileUI* profile = Screen<ProfileUI>(UIName::PROFILE);
        profile->OnClickChangeAvatar();
        check("avatars");
        // The popup stays open while its tab changes, so both tabs are checked before it closes.
        profile->avatarPopup.Get()->OnClickFrameTab();
        check("frames");
        profile->avatarPopup.Get()->OnClickClose();
        profile->OnClickEditName();
        check("name");
        Screen<InputNameUI>(UIName::INPUT_NAME)->Hide(false);
        profile->Hide(false);
      });
}

INSTANTIATE_TEST_SUITE_P(Languages, BossProfileTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
