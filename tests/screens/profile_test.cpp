// The profile: the name, the account buttons by sign-in state, the commander place, sign-in and
// saving as they go offline, and the avatar picker whose choice every own avatar follows.

#include "screens/profile/profile_ui.h"

#include <gtest/gtest.h>

#include "commander/data_user_mode_commander.h"
#include "data/catalogue/avatar_data.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/profile/avatar_popup.h"
#include "screens/profile/commander_rank.h"
#include "screens/widgets/avatar.h"
#include "screens/widgets/ui_toast.h"
#include "screens_fixture.h"

namespace {

using mygame::sdk::GameRes;

// Each test goes the same way: Open brings the profile up, stored state is then changed through
// DataManager or GameRes and re-read with Refresh, or a button is tapped by its path, and the
// widgets are read back directly.
class ProfileTest : public ScreensTest {
 protected:
  ProfileUI* Open() {
    Start();
    Manager().ShowUI(UIName::PROFILE);
    Tick();
    return Screen<ProfileUI>(UIName::PROFILE);
  }
  static std::string TextOf(engine::Text* label) { return label ? label->text : std::string("<none>"); }
  // Looks at the object's own flag and not at its parents, so a button can read as shown while its
  // panel is hidden. A null pointer reads as not shown.
  static bool ShownSelf(engine::Object* object) { return object && object->ActiveSelf(); }
  static bool ShownSelf(engine::Button* button) { return button && button->Obj().ActiveSelf(); }
  static std::string Sprite(const engine::Ref<engine::Image>& image) { return image.Get()->sprite.path; }
  std::string SharedToast() { return TextOf(canvas->Find("Toast/Toast/Toast/Label")->GetComponent<engine::Text>()); }
};

TEST_F(ProfileTest, AnEmptyNameReadsAsTheStandInAndAKeptNameAsTyped) {
  ProfileUI* profile = Open();
  EXPECT_EQ(TextOf(profile->playerNameText.Get()), "Player#0276");
  // The name carries markup on purpose: the label must keep the tags as plain characters, neither
  // stripping nor rewriting them.
  GameRes::SetPlayerName("<b>Rook</b>");
  profile->Refresh();
  EXPECT_EQ(TextOf(profile->playerNameText.Get()), "<b>Rook</b>");
}

// Three states are walked through: signed out shows only the sign-in button; signed in with
// nothing to pull shows the sync button locked; signed in with data to pull shows it usable.
TEST_F(ProfileTest, TheAccountButtonsFollowTheSignInAndWhetherThereIsDataToPull) {
  ProfileUI* profile = Open();
  EXPECT_TRUE(ShownSelf(profile->btnLogin.Get()));
  EXPECT_FALSE(ShownSelf(profile->btnSynData.Get()));

  // Storing an id is enough to count as signed in here, so the test needs no sign-in flow. The
  // screen is already open, hence the Refresh after the changes.
  DataManager::SetGoogleId("g-7");
  DataManager::SetCanSynData(false);
  profile->Refresh();
  EXPECT_FALSE(ShownSelf(profile->btnLogin.Get()));
  EXPECT_TRUE(ShownSelf(profile->btnSynData.Get()));
  EXPECT_FALSE(profile->btnSynData.Get()->interactable);
  EXPECT_TRUE(ShownSelf(profile->lockSynData.Get()));

  DataManager::SetCanSynData(true);
  profile->Refresh();
  EXPECT_TRUE(profile->btnSynData.Get()->interactable);
  EXPECT_FALSE(ShownSelf(profile->lockSynData.Get()));
}

TEST_F(ProfileTest, OfflineSignInSaysItFailedAndSyncFailsWithoutLeavingTheLoadingUp) {
  ProfileUI* profile = Open();
  ASSERT_TRUE(Tap("Profile/Panel/userInfo/btnLogin"));
  EXPECT_EQ(SharedToast(), MutilLanguage::getStringWithKeyNormal("key_noti_login_false", ""));
  EXPECT_FALSE(DataManager::IsLogin());

  // The sign-in just failed, so the id is stored by hand; together with data to pull it makes the
  // sync button tappable.
  DataManager::SetGoogleId("g-7");
  DataManager::SetCanSynData(true);
  profile->Refresh();
  ASSERT_TRUE(Tap("Profile/Panel/userInfo/btnSynData"));
  // After the failed sync the loading screen must be gone, the failure notice up, and the sync
  // button still there for another try.
  EXPECT_FALSE(Shown(UIName::LOADING));
  EXPECT_TRUE(Shown(UIName::NOTILOGINFALSE));
  EXPECT_TRUE(ShownSelf(profile->btnSynData.Get()));
}

TEST_F(ProfileTest, SavingSaysWhatHappensHalfASecondLaterWhetherOrNotTheUploadWent) {
  ProfileUI* profile = Open();
  ASSERT_TRUE(Tap("Profile/Panel/userInfo/btnSaveCache"));
  UIToast* toast = profile->notiLogin.Get();
  // No time has run since the tap, so the notice must still be waiting. The extra 0.1 s below
  // carries the clock just past the delay.
  EXPECT_FALSE(toast->IsPlaying());
  Run(ProfileUI::kSaveNoticeDelay + 0.1f);
  EXPECT_TRUE(toast->IsPlaying());
  EXPECT_EQ(TextOf(toast->toastText.Get()), MutilLanguage::getStringWithKeyNormal("key_noti_save_login", ""));
}

TEST_F(ProfileTest, ATappedAvatarIsKeptAtOnceAndEveryOwnAvatarFollows) {
  ProfileUI* profile = Open();
  ASSERT_TRUE(Tap("Profile/Panel/userInfo/avatarButton"));
  EXPECT_FALSE(ShownSelf(profile->userInfo.Get()));
  AvatarPopup* picker = profile->avatarPopup.Get();
  const AvatarData& pictures = AvatarData::Hub();
  // Asserted, not expected: cell 3 is indexed below, and the cells must match the pictures one to
  // one for the stored id to equal the cell index.
  ASSERT_GE(pictures.avatars.size(), 4u);
  ASSERT_EQ(picker->allAvatars.size(), pictures.avatars.size());

  // Index 3 counts from zero, so this is the fourth cell, and 3 is also the id that gets stored.
  Avatar* third = picker->allAvatars[3].Get();
  third->Obj().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(DataManager::AvatarID(), 3);
  // There is a single tick icon, moved under the chosen cell, so its parent tells which cell is
  // selected.
  EXPECT_EQ(picker->tickIcon.Get()->Obj().Parent(), &third->Obj());
  Avatar* own = profile->avatarButton.Get()->Obj().GetComponent<Avatar>();
  // Neither Refresh nor closing the picker comes before this: the profile's avatar and the preview
  // must change from the tap alone.
  EXPECT_EQ(Sprite(own->avatarIc), pictures.Avatar(3));
  EXPECT_EQ(Sprite(picker->previewAvatar.Get()->avatarIc), pictures.Avatar(3));

  // The frame tab reuses the cells and hides those its shorter list does not need.
  ASSERT_TRUE(Tap("avatarPopup/Tabs/frameButton"));
  // The check of the first surplus cell needs this: with as many frames as avatars, the index
  // frames.size() would lie past the last cell.
  ASSERT_LT(pictures.frames.size(), pictures.avatars.size());
  EXPECT_EQ(picker->allAvatars.size(), pictures.avatars.size());
  // The last cell in use is frames.size() - 1 and the first hidden one is frames.size(); with 3
  // frames, cell 2 shows and cell 3 does not.
  EXPECT_TRUE(ShownSelf(&picker->allAvatars[pictures.frames.size() - 1].Get()->Obj()));
  EXPECT_FALSE(ShownSelf(&picker->allAvatars[pictures.frames.size()].Get()->Obj()));
  // The tick now follows the frame id, still 0, and not avatar 3 chosen on the other tab.
  EXPECT_EQ(picker->tickIcon.Get()->Obj().Parent(), &picker->allAvatars[0].Get()->Obj());
  picker->allAvatars[1].Get()->Obj().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(DataManager::FrameId(), 1);
  // The same cells serve both tabs, so a tap on the frame tab must write the frame id only.
  EXPECT_EQ(DataManager::AvatarID(), 3);
  EXPECT_EQ(Sprite(own->frameIcon), pictures.Frame(1));

  ASSERT_TRUE(Tap("avatarPopup/closeButton"));
  EXPECT_TRUE(ShownSelf(profile->userInfo.Get()));
  EXPECT_FALSE(ShownSelf(&picker->Obj()));
}

TEST(CommanderRank, ThePlayerIsRankedOnceOnACopyAndTheBoardKeepsEveryoneElse) {
  auto row = [](const char* id, int elo) {
    DataUserInfor infor;
    infor.userId = id;
    infor.eloCommander = elo;
    return infor;
  };
  DataUserModeCommander board;
  board.data = {row("a", 1500), row("me", 900), row("b", 1200), row("me", 800), row("c", 1000)};
  // Kept to prove that ranking leaves the board alone: length and order are compared after each
  // case.
  const std::vector<DataUserInfor> before = board.data;
  struct Case {
    int elo;
    const char* text;
  };
  // Five rows, two of them old copies of the player: the board's length holds five places.
  for (const Case& c : {Case{1600, "1"}, Case{1200, "3"}, Case{1100, "3"}, Case{100, "4"}}) {
    // With both "me" rows dropped, 1500, 1200 and 1000 remain. 1600 goes first; 1200 ties with "b"
    // and lands behind it, third; 1100 is also third; 100 comes last, fourth.
    EXPECT_EQ(commander_rank::RankText(true, &board, row("me", c.elo), "me"), c.text) << c.elo;
    ASSERT_EQ(board.data.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(board.data[i].userId, before[i].userId);
  }
  DataUserModeCommander full;
  full.data = {row("a", 1500), row("b", 1200)};
  EXPECT_EQ(commander_rank::RankText(true, &full, row("me", 1300), "me"), "2");
  // Behind 1500 and 1200 the player would be third, but this board's length is two, so the place
  // falls off the end and reads "100+".
  EXPECT_EQ(commander_rank::RankText(true, &full, row("me", 100), "me"), "100+");
  // With the first argument false the text is "--", even though the same player and board gave "2"
  // above.
  EXPECT_EQ(commander_rank::RankText(false, &full, row("me", 1300), "me"), "--");
  EXPECT_EQ(commander_rank::RankText(true, nullptr, row("me", 1300), "me"), "100+");
  EXPECT_EQ(commander_rank::RankText(true, &board, row("me", 1300), "me"), "2");
}

}  // namespace
