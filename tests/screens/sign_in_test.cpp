// The sign-in screens as they behave offline: the login screen with the account kinds this device
// offers, the failed-login notice whose try-again repeats the request, and the cloud-data choice.

#include <gtest/gtest.h>

#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "screens/online/ui_login.h"
#include "screens/online/ui_not_login_success.h"
#include "screens/online/ui_noti_syn_data.h"
#include "screens/profile/profile_ui.h"
#include "screens/widgets/ui_toast.h"
#include "screens_fixture.h"
#include "text_check.h"

namespace {

// Plays the sign-in screens with no server or social app to answer, so each request ends in a
// failure the player must be told about. The tests write linked account ids straight into the data
// manager, reach the screens through the profile or the screen manager, and then read labels,
// visibility and sync flags. The loading screen is checked after the failed requests because it
// would block the player if it stayed up.
class SignInTest : public ScreensTest {
 protected:
  ProfileUI* OpenProfile() {
    Manager().ShowUI(UIName::PROFILE);
    Tick();
    return Screen<ProfileUI>(UIName::PROFILE);
  }
  static std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label.Get() ? label.Get()->text : std::string("<none>");
  }
  // The expected text comes from the game's own language table, so the tests check which key a
  // label uses and a reworded text does not break them.
  static std::string Key(const char* key) { return MutilLanguage::getStringWithKeyNormal(key, ""); }
  static bool ShownSelf(const engine::Ref<engine::Object>& object) {
    return object.Get() && object.Get()->ActiveSelf();
  }
  static bool ShownSelf(const engine::Ref<engine::Button>& button) {
    return button.Get() && button.Get()->Obj().ActiveSelf();
  }
};

TEST_F(SignInTest, TheLoginScreenOffersTheDesktopsAccountKindAndSaysWhenSigningInFailed) {
  Start();
  // Whether the Facebook button is offered depends on this setting, so it is set before the login
  // screen opens.
  ConfigStats::SetCfLoginFb(true);
  OpenProfile();
  ASSERT_TRUE(Tap("Profile/Panel/userInfo/btnLogin"));
  ASSERT_TRUE(Shown(UIName::LOGIN));
  auto* login = Screen<UILogin>(UIName::LOGIN);
  EXPECT_TRUE(ShownSelf(login->btnLoginFB));
  EXPECT_FALSE(ShownSelf(login->btnLoginGoogle));
  EXPECT_FALSE(ShownSelf(login->btnLoginGameCenter));
  EXPECT_FALSE(ShownSelf(login->lockFB));

  // No social-network app answers on a desktop: the screen stays and says so.
  ASSERT_TRUE(Tap("Buttons/btnLoginFB"));
  EXPECT_TRUE(Shown(UIName::LOGIN));
  EXPECT_FALSE(Shown(UIName::LOADING));
  // A failed login must not leave the game believing it may sync.
  EXPECT_FALSE(DataManager::CanSynData());
  EXPECT_EQ(TextOf(login->notiLogin.Get()->toastText), Key("key_noti_login_false"));

  ASSERT_TRUE(Tap("LoginUI/Panel/closeBtn"));
  EXPECT_FALSE(Shown(UIName::LOGIN));
  EXPECT_TRUE(Shown(UIName::PROFILE));

  // A linked kind carries the lock.
  DataManager::SetFacebookId("fb-3");
  Manager().ShowUI(UIName::LOGIN);
  Tick();
  EXPECT_TRUE(ShownSelf(login->lockFB));
}

TEST_F(SignInTest, AFailedSyncShowsTheNoticeWhoseTryAgainAsksOnceMoreAndNeverLeavesTheLoadingUp) {
  Start();
  // The linked account and the permission to sync are both in place before the profile opens, so
  // its sync button can be tapped.
  DataManager::SetGoogleId("g-7");
  DataManager::SetCanSynData(true);
  OpenProfile();
  ASSERT_TRUE(Tap("Profile/Panel/userInfo/btnSynData"));
  ASSERT_TRUE(Shown(UIName::NOTILOGINFALSE));
  EXPECT_FALSE(Shown(UIName::LOADING));
  auto* notice = Screen<UINotLoginSuccess>(UIName::NOTILOGINFALSE);
  EXPECT_EQ(notice->stateNoti, UINotLoginSuccess::kSyncFailed);
  // Offline the notice names the missing connection, whatever failed.
  EXPECT_EQ(TextOf(notice->txtNoti), Key("no_connect"));
  EXPECT_EQ(TextOf(notice->txtBtnLogin), Key("key_try_again"));
  EXPECT_EQ(TextOf(notice->txtCancel), Key("key_cancel"));

  int tries = 0;
  // Takes a copy of the notice's own action before it is replaced. The wrapper counts the tap and
  // then runs this copy, so the real retry still happens.
  const auto again = notice->onTryAgain;
  notice->AddOnClickTryAgain([&] {
    ++tries;
    again();
  });
  ASSERT_TRUE(Tap("NotiLoginFalse/Panel/btnTryAgain"));
  // One tap makes exactly one try. The retry fails as well, so the notice has to be up again with
  // no loading screen behind it.
  EXPECT_EQ(tries, 1);
  EXPECT_TRUE(Shown(UIName::NOTILOGINFALSE));
  EXPECT_FALSE(Shown(UIName::LOADING));

  ASSERT_TRUE(Tap("NotiLoginFalse/Panel/btnCancel"));
  EXPECT_FALSE(Shown(UIName::NOTILOGINFALSE));
  EXPECT_TRUE(Shown(UIName::PROFILE));
}

TEST_F(SignInTest, KeepingTheDevicesDataIsRememberedUntilTheServerHearsItAndTakingTheCloudFailsOffline) {
  Start();
  DataManager::SetGoogleId("g-7");
  OpenProfile();
  Manager().ShowUI(UIName::NOTISYNDATA);
  Tick();
  auto* choice = Screen<UINotiSynData>(UIName::NOTISYNDATA);
  EXPECT_EQ(TextOf(choice->txtNoti), Key("key_noti_confirm_syn_data"));
  ASSERT_TRUE(Tap("NotiSynData/Panel/btnCancel"));
  EXPECT_FALSE(Shown(UIName::NOTISYNDATA));
  // Keeping the device's data leaves the sync status at 0 and sets a separate flag to 1, which
  // stays set because no server has confirmed the choice.
  EXPECT_EQ(DataManager::StatusSynData(), 0);
  EXPECT_EQ(UINotiSynData::SuccessNotSynData(), 1);

  Manager().ShowUI(UIName::NOTISYNDATA);
  Tick();
  ASSERT_TRUE(Tap("NotiSynData/Panel/btnConfirm"));
  // Choosing the cloud copy moves the status to 1 even though the request then fails, so the
  // choice itself is remembered.
  EXPECT_EQ(DataManager::StatusSynData(), 1);
  ASSERT_TRUE(Shown(UIName::NOTILOGINFALSE));
  EXPECT_FALSE(Shown(UIName::LOADING));
  auto* notice = Screen<UINotLoginSuccess>(UIName::NOTILOGINFALSE);
  EXPECT_EQ(notice->stateNoti, UINotLoginSuccess::kSyncFailed);
  // Try-again asks for the cloud copy again, and fails the same way.
  ASSERT_TRUE(Tap("NotiLoginFalse/Panel/btnTryAgain"));
  EXPECT_TRUE(Shown(UIName::NOTILOGINFALSE));
  EXPECT_FALSE(Shown(UIName::NOTISYNDATA));
  EXPECT_FALSE(Shown(UIName::LOADING));
}

// Reuses the sign-in helpers, once per language.
class SignInTexts : public SignInTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SignInTexts, NothingIsClippedOrTooSmall) {
  Start(GetParam());
  engine::UiSystem& ui = scene.System<engine::UiSystem>();
  text_check::AtEachShape(
      ui, *canvas, GetParam(), [&] { Tick(); },
      [&](const auto& check) {
        for (UIName id : {UIName::LOGIN, UIName::NOTISYNDATA, UIName::NOTILOGINFALSE}) {
          Manager().ShowUI(id);
          // The enum's own name labels the check, so a failure says which screen it came from.
          check(std::string(DescribeEnum(id).NameOf(static_cast<int64_t>(id))->c_str()));
          // Each screen is hidden before the next is shown, so that none is measured underneath
          // another.
          Manager().GetUI(id)->Hide(false);
        }
        // The login screen with every kind of account, as a phone may show it.
        Manager().ShowUI(UIName::LOGIN);
        Tick();
        auto* login = Screen<UILogin>(UIName::LOGIN);
        // The desktop keeps this button hidden, so it is switched on by hand to measure the fuller
        // layout.
        login->btnLoginGoogle.Get()->Obj().SetActive(true);
        check("LOGIN with game services");
        // Put back because this body runs again for the next shape, which must start from the
        // desktop's layout.
        login->btnLoginGoogle.Get()->Obj().SetActive(false);
        login->Hide(false);
      });
}

INSTANTIATE_TEST_SUITE_P(Languages, SignInTexts, ::testing::Values("default", "es", "vi"));

}  // namespace
