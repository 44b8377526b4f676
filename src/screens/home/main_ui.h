#pragma once
// MainUI is the home screen: the hub of navigation, the player's level, name, power and rank, the
// roster of tanks as a paged carousel on the turntable in which the player picks the battle tank,
// a daily free-gem ad, and the Play button that starts the next adventure battle. Its one-time set-up
// runs the calendar roll-over of the daily, weekly and monthly counters and, for installations that
// began on a very old build, a reset of every saved setting.
//
// A button whose screen this build does not hold is hidden, so no path leads to a missing screen;
// Play then starts the next level directly.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "data/hub/hub_screen_requests.h"
#include "data/sync/file_cache_noti_server.h"
#include "engine/anim/ease.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine
class swipe;
class SkeletonGraphic;
class Tank;
class PlayerTank;

class MainUI : public UIBase {
 public:
  static constexpr int kFreeGemsADay = 5;
  static constexpr int kSpinFromLevel = 5;    // the spin and slot machine show above level 4
  static constexpr int kMapFromLevel = 4;     // Play opens the chapter map above level 3
  static constexpr int kPromoFromLevel = 11;  // the home screen asks for offers above level 10
  static constexpr int kLastLevelShown = 600;
  static constexpr int kLoginCalendarDays = 7;
  static constexpr int kResetBuildAtMost = 6;  // installations that began on build 6 or older
  static constexpr int kThisBuild = 35;
  static constexpr int kGiftLevelGold = 100000;   // AddGold's grant of gold and of gems
  static constexpr float kLockMarkDelay = 0.15f;  // seconds before a locked tank shows its lock
  static constexpr float kNameScale = 0.8f;
  static constexpr float kLevelScale = 0.85f;
  static constexpr float kPlayerLevelScale = 0.9f;
  static constexpr int kBigTankFrom = 7;  // the single-tank form draws these roster tanks at bigTankScale
  static constexpr const char* kVersionKey = "mem_ver_app_ins";
  static constexpr const char* kResetKey = "mem_hack_game";

  /// Pages the carousel to the current battle tank. The data hub calls it when it grants a tank,
  /// holding no screen, so it goes out as an event that the live home screen follows.
  static void ChangeCurrentTank() { MainUITank::ChangeCurrentTank(); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;
  /// The news ticker.
  void OnFrame() override;

  void OnNameChange();
  /// Tank texts and intro for roster index, or the current tank with -1.
  void ChangeTank(int index);
  void DailyGiftButtonCheck();
  void ShowPromo();
  void SetRemoveAdsButton();
  /// Lights each button's badge exactly when something behind it can be claimed.
  void SetNotification();
  void ShowBattleLog();
  /// A live-event reward tier or a monthly login gift waits.
  static bool hasNotiEvent();
  /// A VIP level's one-time gift up to the player's level was not received.
  static bool canReceiveVip();
  /// The next tech of the tree is open to the player's rank and within the gold held.
  static bool hasTech();
  void AddGold();

  // Button handlers.
  void OnClickPlay();
  void OnClickMode();
  void OnClickSetting();
  void OnClickShop();
  void OnClickUpgrade();
  void OnClickLockTank();
  void OnClickSpin();
  void OnClickDailyGift();
  void OnClickDailyQuest();
  void OnClickGetGem();
  void OnClickRemoveAds();
  void OnClickLeaderboard();
  void OnClickProfile();
  void OnClickMail();
  void OnClickMilitary();
  void onClickVip();
  void OnClickTech();
  void onClickEvent();
  void onClickSlotMachine();
  void FanPage();
  void SelectClick();
  void NextTankClick();
  void BackTankClick();

  /// Pages the carousel to the battle tank now, or at the next showing while the home screen is hidden.
  void PageToCurrentTank();

  /// The carousel page of a roster tank; -1 when the carousel does not show it.
  int PageOf(int rosterIndex) const;

  engine::Ref<engine::Button> playBtn, modeBtn, settingTbn, shopTbn, upgradeBtn, spinBtn, dailyGift, getCoin,
      dailyQuestBtn, removeAdsBtn, leaderboardBtn, profileBtn, mailButton, militaryButton, vipButton, techButton,
      fanPageButton, eventBtn, slotmachineBtn;

  int gemReward = 5;
  engine::Ref<engine::Text> getCoinTxt, countFreeGem, levelText, playerNameText, playerPowerText, vipText;
  engine::Ref<engine::Image> militaryIcon;
  engine::Ref<engine::Object> tutorialSpin, modeOb;

  engine::Ref<engine::Text> tankName, tankLevel;
  std::vector<engine::Ref<engine::Object>> tankRality;
  engine::Ref<SkeletonGraphic> mainTank;
  engine::Ref<SkeletonGraphic> tankPrefab;
  engine::Ref<engine::Object> tankContent;
  engine::Ref<::swipe> swipe;
  std::vector<engine::Ref<SkeletonGraphic>> listTank;
  /// The carousel page on show: an index into listTank.
  int tankIndex = 0;
  Tank* currentTank = nullptr;
  engine::Ref<engine::Button> nextTank, backTank, select;
  std::vector<std::string> iconBt;
  engine::Ref<engine::Button> lockOb;
  engine::Ref<engine::Object> drone, droneClone;
  /// What the layout says of the parts that the code moves: where the drone's picture stands on the
  /// last carousel page, how high the tank's name sits alone and once its level shows under it, and
  /// the scale of the single-tank form.
  glm::vec2 droneAt{0.0f};
  float nameAloneY = 0.0f, nameWithLevelY = 0.0f;
  float tankScale = 1.0f, bigTankScale = 1.0f;
  PlayerTank* data = nullptr;
  // Badges: a Kit badge on each button, shown or hidden by SetNotification.
  engine::Ref<engine::Object> notiDailyGift, notiSpin, notiDailyQuest, notiMail, notiMilitary, notiSlotMachine,
      notiEvent, notiVip, notiTech;
  /// The shop's badge: a chest waits to be opened in its chest tab.
  engine::Ref<engine::Object> notiShop;

  // The news ticker: a strip whose line passes twice from startMoveNotiX to endMoveNotiX.
  engine::Ref<engine::Object> holdNotiServer;
  engine::Ref<engine::Text> txtNotiServer;
  engine::Ref<engine::RectTransform> recNotiServer;
  float startMoveNotiX = 0.0f, endMoveNotiX = 0.0f, duMoveNoti = 8.0f;
  engine::EaseKind easeMoveNoti = engine::EaseKind::Linear;
  /// Seconds until the next line.
  float curTime = 5.0f;
  /// The notice on show, as a position in the notice cache; -1 once none is pending, which stops the
  /// ticker for the life of this screen.
  int16_t idxNoti = 0;
  /// The language of the lines on show, and the lines of the notice not shown yet.
  std::string curKey;
  NotiFromServer::Lines cuDicNoti;
  /// The address that FanPage opens.
  std::string fanPageUrl;

 private:
  void VersionReset();
  void ShowNextNoti();
  void ScrollNoti();
  void MoveNoti(int passesLeft);
  void NewDay();
  void FirstLoginInDay();
  void loadListTank();
  void UpdateSkin();
  void TutorialSkinTank();
  void SelectTank(int id);
  void ApplyCarouselButtons(bool bind);
  /// Without the carousel: the chosen tank alone, none of the carousel's controls.
  void ShowSingleTank();
  void RefreshSelect();
  Tank* RosterTank(int rosterIndex) const;
  int RosterOfPage(int page) const;
  /// A blocked handler returns at once while the spin tutorial's hand shows.
  bool Blocked() const;
  void ShowScreen(UIName id, bool hasTopUI = true);
  /// A menu button's way to its screen: nothing while the home screen is blocked, else the screen
  /// and the button's analytics event.
  void OpenFromButton(UIName id, const char* clickEvent, bool hasTopUI = true);
  /// The same for a screen that is drawn afresh at every opening; a screen that is missing sends
  /// no event either.
  void OpenRefreshed(UIName id, const char* clickEvent);
  engine::Routine LockMark(bool locked);
  engine::Routine Intro(int page);

  /// Roster index of each carousel page: the models whose look the game has.
  std::vector<int> pageRoster_;
  engine::RoutineHandle introRoutine;
  engine::RoutineHandle lockRoutine_;
  engine::TweenHandle notiTween_;
  bool pageToCurrent_ = false;
};
