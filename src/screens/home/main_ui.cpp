/*
 * Runs the home screen: its buttons, the resets of a new day, and the player's tanks, shown as a
 * carousel or as one single tank depending on the config. SetUp() binds the clicks and does the
 * day's resets; Show() brings the changing parts up to date at a showing. The carousel rests on
 * three members that must agree: listTank holds the copies, pageRoster_ the roster index behind a
 * page, and tankIndex the page in view. Hide() destroys the copies and loadListTank() builds them
 * again. Arrow taps and swipes both end in SelectTank().
 */
#include "screens/home/main_ui.h"

#include <algorithm>

#include "ads/ads_helper.h"
#include "core/audio/audio_manager.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "data/config/config_stats.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/military/military_rank.h"
#include "data/player/game_res.h"
#include "data/quests/quest_manager.h"
#include "data/quests/table_screen_requests.h"
#include "data/roster/player_tank.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/page_swiper.h"
#include "platform/fir_helper.h"
#include "screens/garage/upgrade_ui.h"
#include "screens/modes/mode_ui.h"
#include "screens/promo/promo_manager.h"
#include "screens/screen_ready.h"
#include "screens/settings/military_rank_info.h"
#include "screens/shop_link.h"
#include "screens/ui_extention.h"
#include "screens/ui_manager.h"
#include "screens/widgets/skeleton_graphic.h"

ENGINE_COMPONENT(MainUI);

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;
using mygame::sdk::RES_type;
using FormatText = UIExtention::FormatText;
using StateCapText = UIExtention::StateCapText;

using screens::ScreenReady;

namespace {

constexpr const char* kEmotion = "Emotion";
constexpr const char* kIdle = "Idle";

int NormalLevel() { return GameRes::GetLevel(Level_type::Normal); }

UIManager* Screens() { return UIManager::Instance(); }

// A reference that is not set is skipped, so a layout may leave a button out. The overload below
// does the same for plain objects.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->Obj().SetActive(shown);
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

/// "3/5": the free-gem ads left today.
std::string FreeGemCount() {
  return std::to_string(DataManager::CountFreeGemInDay()) + "/" + std::to_string(MainUI::kFreeGemsADay);
}

/// A free-gem ad watched to its reward: the gems, one ad fewer today, and the daily quest.
void PayFreeGems(MainUI& home) {
  if (DataManager* hub = DataManager::Instance()) hub->AddGem(home.gemReward, 0.0f, "main", true);
  // The count is lowered before the label is written, because FreeGemCount() reads the stored
  // value: with 3 ads left, 2 is stored and the label starts with 2.
  DataManager::SetCountFreeGemInDay(DataManager::CountFreeGemInDay() - 1);
  UIExtention::SetValue(home.countFreeGem.Get(), FreeGemCount());
  QuestManager::AddDailyQuestProgress(DailyQuestType::WATCH3ADS, 1);
}

std::string ScreenSkeleton(const Tank& tank, bool second) { return SkeletonGraphic::ScreenSkeleton(tank, second); }

// A missing button is skipped. Each call adds one more listener, so binding the same button twice
// would make one tap act twice.
void BindClick(const engine::Ref<engine::Button>& button, const engine::Lifetime& owner, std::function<void()> call) {
  if (engine::Button* b = button.Get()) b->onClick.AddListener(owner, std::move(call));
}

}  // namespace

void MainUI::Describe(engine::Fields& fields) {
  UIBase::Describe(fields);
  fields("playBtn", playBtn)("modeBtn", modeBtn)("settingTbn", settingTbn)("shopTbn", shopTbn)(
      "upgradeBtn", upgradeBtn)("spinBtn", spinBtn)("dailyGift", dailyGift)("getCoin", getCoin)(
      "dailyQuestBtn", dailyQuestBtn)("removeAdsBtn", removeAdsBtn)("leaderboardBtn", leaderboardBtn)(
      "profileBtn", profileBtn)("mailButton", mailButton)("militaryButton", militaryButton)("vipButton", vipButton)(
      "techButton", techButton)("fanPageButton", fanPageButton)("eventBtn", eventBtn)("slotmachineBtn", slotmachineBtn);
  fields("gemReward", gemReward)("getCoinTxt", getCoinTxt)("countFreeGem", countFreeGem)("levelText", levelText)(
      "playerNameText", playerNameText)("playerPowerText", playerPowerText)("vipText", vipText);
  fields("militaryIcon", militaryIcon)("tutorialSpin", tutorialSpin)("modeOb", modeOb);
  fields("tankName", tankName)("tankLevel", tankLevel)("tankRality", tankRality)("mainTank", mainTank);
  fields("tankPrefab", tankPrefab)("tankContent", tankContent)("swipe", swipe);
  fields("nextTank", nextTank)("backTank", backTank)("select", select)("iconBt", iconBt)("lockOb", lockOb);
  fields("drone", drone)("fanPageUrl", fanPageUrl)("droneAt", droneAt)("nameAloneY", nameAloneY);
  fields("nameWithLevelY", nameWithLevelY);
  fields("tankScale", tankScale)("bigTankScale", bigTankScale);
  fields("notiDailyGift", notiDailyGift)("notiSpin", notiSpin)("notiDailyQuest", notiDailyQuest)("notiMail", notiMail);
  fields("notiMilitary", notiMilitary)("notiSlotMachine", notiSlotMachine)("notiEvent", notiEvent)("notiVip", notiVip);
  fields("notiTech", notiTech)("notiShop", notiShop);
  fields("holdNotiServer", holdNotiServer)("txtNotiServer", txtNotiServer)("recNotiServer", recNotiServer);
  fields("startMoveNotiX", startMoveNotiX)("endMoveNotiX", endMoveNotiX)("duMoveNoti", duMoveNoti);
  fields("easeMoveNoti", easeMoveNoti);
}

void MainUI::OnCreate() {
  UIBase::OnCreate();
  MainUIBadges::onSetNotification.Connect(this, [this] { SetNotification(); });
  MainUITank::onChangeCurrentTank.Connect(this, [this] { PageToCurrentTank(); });
}

// Turns the carousel to the battle tank. The page is found by comparing the tanks' keys, since a
// page number and a roster position can differ.
void MainUI::PageToCurrentTank() {
  if (!ConfigStats::cfSelectTankMain()) return;
  // Hidden, the carousel is gone or asleep: the next showing pages to the battle tank.
  if (!Obj().ActiveInHierarchy() || listTank.empty()) {
    // Remembered for Show(), which calls this method again once loadListTank() has built the
    // pages.
    pageToCurrent_ = true;
    return;
  }
  pageToCurrent_ = false;
  int page = -1;
  if (DataManager* hub = DataManager::Instance())
    for (size_t i = 0; i < pageRoster_.size(); ++i)
      if (const Tank* tank = RosterTank(pageRoster_[i]); tank && tank->keyData == hub->CurrentTank())
        page = static_cast<int>(i);
  // The battle tank may have no page, because loadListTank() leaves out tanks without a screen
  // skeleton. The carousel then stays where it is.
  if (page < 0) return;
  tankIndex = page;
  if (::swipe* pager = swipe.Get()) pager->ChangePage(page, true);
  SelectTank(page);
}

// ---------------------------------------------------------------------------------------------
// Set-up and showing

void MainUI::SetUp() {
  UIBase::SetUp();
  VersionReset();

  BindClick(slotmachineBtn, *this, [this] { onClickSlotMachine(); });
  BindClick(eventBtn, *this, [this] { onClickEvent(); });
  BindClick(playBtn, *this, [this] { OnClickPlay(); });
  BindClick(modeBtn, *this, [this] { OnClickMode(); });
  BindClick(settingTbn, *this, [this] { OnClickSetting(); });
  BindClick(shopTbn, *this, [this] { OnClickShop(); });
  BindClick(upgradeBtn, *this, [this] { OnClickUpgrade(); });
  BindClick(spinBtn, *this, [this] { OnClickSpin(); });
  BindClick(dailyGift, *this, [this] { OnClickDailyGift(); });
  BindClick(getCoin, *this, [this] { OnClickGetGem(); });
  BindClick(dailyQuestBtn, *this, [this] { OnClickDailyQuest(); });
  BindClick(removeAdsBtn, *this, [this] { OnClickRemoveAds(); });
  BindClick(leaderboardBtn, *this, [this] { OnClickLeaderboard(); });
  BindClick(profileBtn, *this, [this] { OnClickProfile(); });
  BindClick(mailButton, *this, [this] { OnClickMail(); });
  BindClick(militaryButton, *this, [this] { OnClickMilitary(); });

  // This pair is worked out again in Show(), because the level can pass kSpinFromLevel after the
  // set-up; there the slot machine also asks its config switch.
  const bool spinLevel = NormalLevel() >= kSpinFromLevel;
  SetShown(spinBtn, spinLevel && ScreenReady(UIName::LUCKY_SPIN));
  SetShown(slotmachineBtn, spinLevel && ScreenReady(UIName::SLOTMACHINE));

  BindClick(vipButton, *this, [this] { onClickVip(); });
  BindClick(techButton, *this, [this] { OnClickTech(); });
  BindClick(fanPageButton, *this, [this] { FanPage(); });

  data = &PlayerTank::Hub();
  DailyGiftButtonCheck();
  UIExtention::SetValue(getCoinTxt.Get(), "+" + std::to_string(gemReward));
  SetRemoveAdsButton();
  // Comes before the free-gem label is written further down, so that the label shows the refilled
  // count and not yesterday's rest.
  if (DataManager::IsNewDay()) NewDay();
  SetShown(modeOb, !ConfigStats::cfAutoMode() && ScreenReady(UIName::MODE_SLT));
  UIExtention::SetValue(countFreeGem.Get(), FreeGemCount());

  // Buttons whose screens come with later parts of the game stay hidden, so nothing leads nowhere.
  SetShown(modeBtn, ScreenReady(UIName::MODE_SLT));
  SetShown(settingTbn, ScreenReady(UIName::SETTING));
  SetShown(shopTbn, ScreenReady(UIName::SHOP));
  SetShown(upgradeBtn, ScreenReady(UIName::UPGRADE));
  SetShown(dailyQuestBtn, ScreenReady(UIName::DAILY_QUEST));
  SetShown(leaderboardBtn, ScreenReady(UIName::LEADERBOARD) && ScreenReady(UIName::INPUT_NAME));
  // The avatar stays on show; it opens the profile once there is one.
  if (engine::Button* avatar = profileBtn.Get()) avatar->SetEnabled(ScreenReady(UIName::PROFILE));
  SetShown(mailButton, ScreenReady(UIName::MAIL));
  SetShown(militaryButton, ScreenReady(UIName::MILITARYRANK));
  SetShown(vipButton, ScreenReady(UIName::VIP));
  SetShown(techButton, ScreenReady(UIName::TECH));
  SetShown(eventBtn, ScreenReady(UIName::EVENT));
  // The free-gem button shows for good, also with no ads left today (then it does nothing); the fan
  // page needs an address to open.
  SetShown(getCoin, true);
  SetShown(fanPageButton, !fanPageUrl.empty());

  if (ConfigStats::cfSelectTankMain()) {
    // The pages must exist before ApplyCarouselButtons() runs, since it picks the arrows from the
    // number of copies and the page in view. Passing true binds the clicks; Show() passes false so
    // that they are not bound again.
    loadListTank();
    if (SkeletonGraphic* single = mainTank.Get()) single->Obj().SetActive(false);
    ApplyCarouselButtons(true);
  } else {
    ShowSingleTank();
  }
  OnNameChange();
  SetNotification();
}

void MainUI::VersionReset() {
  engine::SettingsStore& store = engine::Prefs();
  if (store.GetInt(kVersionKey, kThisBuild) <= kResetBuildAtMost && store.GetInt(kResetKey, 0) == 0) {
    store.SetInt(kResetKey, 1);
    // Empties every saved setting, the scrambled store's included.
    store.DeleteAll();
  }
}

// Refills the daily counters, clears the daily claims and starts the daily quests again. SetUp()
// calls it when the data manager reports a new day; the month and the week have their own checks
// inside.
void MainUI::NewDay() {
  DataManager::SetNewDayInMonth();
  QuestManager* quests = QuestManager::Instance();
  if (DataManager::IsNewMonth()) {
    DataManager::SetNewMonth();
    if (quests) quests->ResetAllMonthlyGift();
  }
  DataManager::SetNewDay();
  DataManager::SetIsDailyGiftClaim(false);
  DataManager::SetIsClaimMilitaryInDay(false);
  DataManager::SetCountX4WinInDay(ConfigStats::cfMaxCountX4WinInDay());
  DataManager::SetCountFreeGemInDay(kFreeGemsADay);
  DataManager::SetCountAdsSpinInDay(kFreeGemsADay);
  DataManager::SetCountAdsWatchTankInDay(kFreeGemsADay);
  DataManager::SetCountShowFirstIapInDay(0);
  if (quests) quests->ResetDailyAllQuestProgress();
  // Must follow the reset above, which would otherwise wipe the login that has just been counted.
  QuestManager::AddDailyQuestProgress(DailyQuestType::LOGIN, 1);
  QuestManager::AddAchievementProgress(AchievementType::LOGIN, 1, true);
  DataManager::ResetCountKillBossInDay();
  // Comes after the claim flag is cleared, so the calendar that may open here offers today's gift
  // as not yet claimed.
  FirstLoginInDay();
  DataManager::GenBossData();
  if (DataManager::IsNewWeek()) {
    DataManager::SetNewWeek();
    if (quests) quests->ResetAllWeeklyQuestProgress();
  }
  DataManager::ResetTurnAttackCMOnNewDay();
}

// The very first login gets the promo; later ones within the calendar's days get the login
// calendar. Once the calendar is over, nothing opens by itself.
void MainUI::FirstLoginInDay() {
  if (DataManager::firstLogin()) {
    DataManager::SetFirstLogin(false);
    ShowPromo();
  } else if (DataManager::totalDayLogin() <= kLoginCalendarDays) {
    // Goes through the button's own handler, so the screen must be ready and the spin tutorial
    // must not be blocking; the click event is logged as for a tap.
    OnClickDailyGift();
    // The daily gift's badge comes with its screen.
  }
}

void MainUI::DailyGiftButtonCheck() {
  const int day = DataManager::totalDayLogin();
  // On the calendar's last day the button stays until the gift is claimed; after that day it is
  // gone. Before the last day it shows even when today's gift has been taken, because more gifts
  // follow.
  bool shown = day < kLoginCalendarDays || (day == kLoginCalendarDays && !DataManager::isDailyGiftClaim());
  SetShown(dailyGift, shown && ScreenReady(UIName::DAILY_GIFT));
}

void MainUI::ShowPromo() {
  if (PromoManager* promo = PromoManager::TryInstance())
    promo->ShowPromo(DataManager::totalDayLogin(), data::promo::kTriggerDailyStep);
}

void MainUI::SetRemoveAdsButton() {
  // Shown while ads are on and the popup that removes them is in the build.
  SetShown(removeAdsBtn, ScreenReady(UIName::REMOVEADS) && AdsHelper::isRemoveAds() != 1);
}

void MainUI::ShowBattleLog() {
  // The commander battle log comes with commander mode.
}

// Brings up to date what may have changed while the screen was away: level, rank, tank, badges and
// music. It may run many times, so it binds no clicks of its own.
void MainUI::Show() {
  UIBase::Show();
  SetShown(spinBtn, NormalLevel() >= kSpinFromLevel && ScreenReady(UIName::LUCKY_SPIN));
  SetShown(slotmachineBtn,
           ConfigStats::cfEnableSlotMachine() && NormalLevel() >= kSpinFromLevel && ScreenReady(UIName::SLOTMACHINE));
  // The number shown is held to the range 0 to kLastLevelShown, so a player past the last level
  // still sees that one.
  UIExtention::SetText(levelText.Get(), "Level_x", kPlayerLevelScale, StateCapText::None, FormatText::F_Int,
                       std::clamp(NormalLevel(), 0, kLastLevelShown));
  if (engine::Image* icon = militaryIcon.Get())
    if (const auto* rank = MilitaryRankSO::Hub().CurrentMilitaryRank()) icon->sprite.path = rank->militaryIcon;
  data = &PlayerTank::Hub();
  // Minus one means no particular tank: ChangeTank() then takes the page in view, or the battle
  // tank when there is no carousel.
  ChangeTank(-1);
  SetShown(tutorialSpin, DataManager::TutorialSpin() == 1);
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->PlayUIBg();
  SetShown(holdNotiServer, false);
  SetNotification();
  AdsHelper::hideBanner(0);
  if (audio) audio->PlayGameplayBg(0);
  // Must come before the branch below. It may build the carousel and show its container even when
  // the single tank is in use, and ShowSingleTank() then hides the container again.
  TutorialSkinTank();
  if (ConfigStats::cfSelectTankMain()) {
    loadListTank();
    SetShown(tankContent, true);
    // Makes up for a change of battle tank that came while the carousel was hidden or empty.
    if (pageToCurrent_) PageToCurrentTank();
    ApplyCarouselButtons(false);
    if (SkeletonGraphic* single = mainTank.Get()) single->Obj().SetActive(false);
  } else {
    ShowSingleTank();
  }
  if (NormalLevel() >= kPromoFromLevel)
    if (PromoManager* promo = PromoManager::TryInstance()) promo->CheckActiveIfHome();
  ShowBattleLog();
}

// Hands the player the first skin: once Tank_1 has evolved past level 1 and at least one
// SKIN_TANK_1_0 is owned, that tank becomes the battle tank and wears skin 0. The stored flag
// makes this happen once; until the conditions hold, a later showing tests them again.
void MainUI::TutorialSkinTank() {
  if (DataManager::TutorialSkin()) return;
  PlayerTank& roster = PlayerTank::Hub();
  const auto first = std::find_if(roster.playerTank.begin(), roster.playerTank.end(),
                                  [](const Tank& tank) { return tank.keyData == "Tank_1"; });
  if (first == roster.playerTank.end()) return;
  if (first->evolveLevel() > 1 && GameRes::getRes(RewardType::SKIN_TANK_1_0, 0) >= 1) {
    DataManager::SetTutorialSkin(true);
    if (DataManager* hub = DataManager::Instance()) hub->SetCurrentTank(first->keyData);
    first->SetSkinSelected(0);
    // With the pages already built this rebuilds nothing, but it still runs UpdateSkin(), which
    // draws the newly chosen skin.
    loadListTank();
  }
}

void MainUI::Hide(bool hasShowOutAnim) {
  UIBase::Hide(hasShowOutAnim);
  for (const auto& tank : listTank)
    if (SkeletonGraphic* graphic = tank.Get()) GetScene().Destroy(&graphic->Obj());
  // loadListTank() builds only into an empty list, so clearing it is what makes the next showing
  // create new copies.
  listTank.clear();
  if (engine::Object* copy = droneClone.Get()) GetScene().Destroy(copy);
  // The drone is a child of the last copy and goes with it. The reference must be empty again,
  // because loadListTank() makes a new drone only when it finds none.
  droneClone.Reset();
}

void MainUI::OnNameChange() {
  const std::string name = GameRes::PlayerName();
  // An empty name leaves the text as it stands; the power below is written in either case.
  if (!name.empty()) UIExtention::SetValue(playerNameText.Get(), name);
  UIExtention::SetValue(playerPowerText.Get(), ": " + std::to_string(PlayerTank::SumPower()));
}

void MainUI::AddGold() {
  GameRes::AddRes(RES_type::GOLD, kGiftLevelGold, "", true);
  GameRes::AddRes(RES_type::CRYSTAL, kGiftLevelGold, "", true);
}

// ---------------------------------------------------------------------------------------------
// Buttons

bool MainUI::Blocked() const {
  const engine::Object* hand = tutorialSpin.Get();
  return hand && hand->ActiveInHierarchy();
}

// Puts away all that belongs to the carousel, the lock mark included, and shows the one tank in
// its place.
void MainUI::ShowSingleTank() {
  SetShown(tankContent, false);
  SetShown(nextTank, false);
  SetShown(select, false);
  SetShown(backTank, false);
  SetShown(lockOb, false);
  if (SkeletonGraphic* single = mainTank.Get()) single->Obj().SetActive(true);
}

void MainUI::ShowScreen(UIName id, bool hasTopUI) {
  if (UIManager* manager = Screens(); manager && ScreenReady(id)) manager->ShowUI(id, hasTopUI);
}

// Three ways lead on from here: the mode screen in auto mode, the chapter map from kMapFromLevel
// on when the config wants it, or else straight into the adventure battle. The first two need the
// mode screen to be ready and fall through to the next way when it is not.
void MainUI::OnClickPlay() {
  if (Blocked()) return;
  if (ConfigStats::cfAutoMode() && ScreenReady(UIName::MODE_SLT)) {
    OnClickMode();
    return;
  }
  GameManager* game = GameManager::Instance();
  if (!game) return;
  game->gameMode = GameMode::ADVENTURE;
  const int level = NormalLevel();
  if (level >= kMapFromLevel && ConfigStats::cfMapLevelUIInMain() && ScreenReady(UIName::MODE_SLT)) {
    // The chapter map opens from the mode screen, which stays under it.
    if (auto* modes = Screens()->ShowUI<ModeUI>(UIName::MODE_SLT)) modes->ClickButtonAdventure();
    return;
  }
  // The difficulty is set before PlayGame() starts the level. The home screen hides itself last,
  // and that also destroys the carousel's copies.
  if (LevelManager* levels = LevelManager::Instance()) levels->ChooseDiffLevel(GameMode::ADVENTURE, ELevelDiff::EASY);
  game->PlayGame(level, false);
  Hide(false);
}

void MainUI::OnClickMode() { OpenFromButton(UIName::MODE_SLT, "click_mode_button"); }

void MainUI::OpenFromButton(UIName id, const char* clickEvent, bool hasTopUI) {
  if (Blocked()) return;
  ShowScreen(id, hasTopUI);
  FIRhelper::logEvent(clickEvent);
}

void MainUI::OnClickSetting() { OpenFromButton(UIName::SETTING, "click_setting_button", false); }

void MainUI::OnClickShop() {
  if (Blocked()) return;
  shop_link::OpenShop(shop_link::kPacksTab);
  FIRhelper::logEvent("click_shop_button");
}

void MainUI::OnClickUpgrade() { OpenFromButton(UIName::UPGRADE, "click_upgrade_button"); }

void MainUI::OnClickLockTank() {
  if (!ScreenReady(UIName::UPGRADE)) return;
  // The garage opens on the tank touched, not on the battle tank.
  if (UpgradeUI* garage = Screens()->GetUI<UpgradeUI>(UIName::UPGRADE))
    garage->OnSetSelectTank(RosterOfPage(tankIndex));
  ShowScreen(UIName::UPGRADE);
  FIRhelper::logEvent("click_upgrade_button");
}

void MainUI::OnClickSpin() {
  // Moves the tutorial from step 1 to step 2, so Show() does not bring the hand back. Hiding the
  // hand also ends Blocked() and frees the other buttons.
  if (DataManager::TutorialSpin() == 1) DataManager::SetTutorialSpin(2);
  SetShown(tutorialSpin, false);
  ShowScreen(UIName::LUCKY_SPIN);
  FIRhelper::logEvent("click_spin_button");
}

void MainUI::OnClickDailyGift() { OpenRefreshed(UIName::DAILY_GIFT, "click_dailygift_button"); }

void MainUI::OnClickDailyQuest() { OpenRefreshed(UIName::DAILY_QUEST, "click_dailyquest_button"); }

void MainUI::OpenRefreshed(UIName id, const char* clickEvent) {
  if (Blocked() || !ScreenReady(id)) return;
  ShowScreen(id);
  // Show() is called on the screen itself as well, so that its contents are drawn from the current
  // data.
  if (UIBase* screen = Screens()->GetUI(id)) screen->Show();
  FIRhelper::logEvent(clickEvent);
}

void MainUI::OnClickGetGem() {
  if (DataManager::CountFreeGemInDay() <= 0) return;
  // Only an ad watched to its reward pays; a failed or skipped one keeps the day's count.
  const int started = AdsHelper::showGift(GameRes::GetLevel(Level_type::Common), "main_ui",
                                          [ref = engine::Ref<MainUI>(this)](AD_State state) {
                                            if (MainUI* self = ref.Get(); self && state == AD_State::AD_REWARD_OK)
                                              PayFreeGems(*self);
                                          });
  // Without an ad to show the tap would seem lost: say so.
  if (started != 0)
    if (UIManager* ui = Screens()) ui->ShowToast(MutilLanguage::getStringWithKeyNormal("ad_not_ready", "ad_not_ready"));
  FIRhelper::logEvent("click_ads_5_gem");
}

void MainUI::OnClickRemoveAds() { ShowScreen(UIName::REMOVEADS); }

void MainUI::OnClickLeaderboard() {
  if (Blocked()) return;
  // The leaderboard needs a player name. Without one the name input opens instead, and the click
  // event is not logged.
  if (GameRes::PlayerName().empty()) {
    ShowScreen(UIName::INPUT_NAME);
    return;
  }
  ShowScreen(UIName::LEADERBOARD);
  FIRhelper::logEvent("click_leadboard_button");
}

void MainUI::OnClickProfile() { OpenFromButton(UIName::PROFILE, "click_profile_button"); }

void MainUI::OnClickMail() {
  ShowScreen(UIName::MAIL);
  FIRhelper::logEvent("click_mail");
}

void MainUI::OnClickMilitary() {
  UIManager* manager = Screens();
  if (!manager || !ScreenReady(UIName::MILITARYRANK)) return;
  if (auto* ranks = manager->ShowUI<ui::MilitaryRankInfo>(UIName::MILITARYRANK)) ranks->Initialized();
}

void MainUI::onClickVip() { OpenFromButton(UIName::VIP, "click_vip_button"); }

void MainUI::OnClickTech() { OpenFromButton(UIName::TECH, "click_tech_button"); }

void MainUI::onClickEvent() { OpenFromButton(UIName::EVENT, "click_event_button"); }

void MainUI::onClickSlotMachine() { OpenFromButton(UIName::SLOTMACHINE, "click_slotmachine_button"); }

void MainUI::FanPage() {
  QuestManager::AddAchievementProgress(AchievementType::FOLLOWFANPAGE, 1, true);
  // Opening the page in the system browser is the platform layer's, which comes later.
}

// ---------------------------------------------------------------------------------------------
// The tank carousel

Tank* MainUI::RosterTank(int rosterIndex) const {
  // Falls back to the shared roster as long as SetUp() has not filled data. An index outside the
  // roster gives null, so callers can pass on the -1 of RosterOfPage() untested.
  PlayerTank& roster = data ? *data : PlayerTank::Hub();
  if (rosterIndex < 0 || rosterIndex >= static_cast<int>(roster.playerTank.size())) return nullptr;
  return &roster.playerTank[static_cast<size_t>(rosterIndex)];
}

// Turns a page into a roster index, and PageOf() turns it back. If roster tank 1 has no screen
// skeleton, pageRoster_ is {0, 2, 3}: page 1 is roster tank 2, and PageOf(1) gives -1.
int MainUI::RosterOfPage(int page) const {
  return page >= 0 && page < static_cast<int>(pageRoster_.size()) ? pageRoster_[static_cast<size_t>(page)] : -1;
}

int MainUI::PageOf(int rosterIndex) const {
  const auto it = std::find(pageRoster_.begin(), pageRoster_.end(), rosterIndex);
  return it == pageRoster_.end() ? -1 : static_cast<int>(it - pageRoster_.begin());
}

void MainUI::loadListTank() {
  SkeletonGraphic* prefab = tankPrefab.Get();
  engine::Object* content = tankContent.Get();
  // Builds just once per showing, since Hide() empties the list. With copies already there, the
  // call only refreshes the looks and sets up the pager again.
  if (listTank.empty() && prefab && content) {
    pageRoster_.clear();
    PlayerTank& roster = data ? *data : PlayerTank::Hub();
    // Tanks without a screen skeleton get no page, as there would be nothing to draw.
    for (size_t i = 0; i < roster.playerTank.size(); ++i)
      if (!ScreenSkeleton(roster.playerTank[i], false).empty()) pageRoster_.push_back(static_cast<int>(i));
    const std::string current = DataManager::Instance() ? DataManager::Instance()->CurrentTank() : std::string();
    const bool garage = ScreenReady(UIName::UPGRADE);
    for (size_t page = 0; page < pageRoster_.size(); ++page) {
      SkeletonGraphic* copy = engine::Instantiate(*prefab, content);
      if (!copy) continue;
      copy->Obj().SetActive(true);
      listTank.emplace_back(copy);
      const Tank& tank = roster.playerTank[static_cast<size_t>(pageRoster_[page])];
      // The drone hangs on the last page's tank and so moves with it. The second test keeps it to
      // a single copy.
      if (page + 1 == pageRoster_.size() && !droneClone.Get())
        if (engine::Object* picture = drone.Get()) {
          engine::Object* clone = engine::Instantiate(*picture, &copy->Obj());
          clone->SetActive(true);
          if (auto* rect = clone->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(droneAt);
          clone->SetLocalScale(glm::vec3(1.0f));
          droneClone.Reset(clone);
        }
      if (auto* button = copy->Obj().GetComponent<engine::Button>()) {
        // The copies share one handler that takes no page of its own: it opens the garage on
        // tankIndex, the page in view.
        button->onClick.AddListener(*this, [this] { OnClickLockTank(); });
        // Touching a tank opens the garage; without one the tank is only shown.
        button->SetInteractable(garage);
      }
      // A freshly built carousel opens on the battle tank. If that tank has no page, the old
      // tankIndex stays and is clamped below.
      if (tank.keyData == current) tankIndex = static_cast<int>(page);
    }
  }
  UpdateSkin();
  if (listTank.empty()) return;
  tankIndex = std::clamp(tankIndex, 0, static_cast<int>(listTank.size()) - 1);
  ::swipe::Carousel(content, swipe, tankIndex, [this](int page) { SelectTank(page); });
  SetShown(tankContent, true);
}

// Picks skeleton and skin for each page from the tank's evolve level; a tank at level 3 normally
// wears "Level_3". The roster's first tank is the exception and has two branches of its own.
void MainUI::UpdateSkin() {
  for (size_t page = 0; page < listTank.size() && page < pageRoster_.size(); ++page) {
    SkeletonGraphic* graphic = listTank[page].Get();
    const Tank* tank = RosterTank(pageRoster_[page]);
    if (!graphic || !tank) continue;
    TankLook look;
    // The second skeleton is used for the first roster tank alone, when it has evolved past level
    // 1 and a second skeleton is set for it. Otherwise the first skeleton stays.
    const bool second = pageRoster_[page] == 0 && tank->evolveLevel() > 1 && !ScreenSkeleton(*tank, true).empty();
    look.skeleton = ScreenSkeleton(*tank, second);
    look.initialise = true;
    if (second) {
      look.skin = "Level_2";
      if (tank->skinSelected() != -1) look.skinIndex = 2;
    } else if (pageRoster_[page] == 0 && !tank->skeletonDataVer2.empty()) {
      look.skin = "default";
    } else {
      look.skin = "Level_" + std::to_string(tank->evolveLevel());
    }
    look.playIdle = true;
    graphic->ShowLook(look);
  }
}

void MainUI::ApplyCarouselButtons(bool bind) {
  const int count = static_cast<int>(listTank.size());
  RefreshSelect();
  // An arrow shows only when there is a page on its side. With 3 pages, page 0 has just the next
  // arrow, page 1 has both and page 2 has just the back arrow.
  SetShown(backTank, tankIndex > 0);
  SetShown(nextTank, tankIndex < count - 1);
  if (!bind) return;
  BindClick(select, *this, [this] { SelectClick(); });
  BindClick(nextTank, *this, [this] { NextTankClick(); });
  BindClick(backTank, *this, [this] { BackTankClick(); });
  BindClick(lockOb, *this, [this] { OnClickLockTank(); });
}

void MainUI::RefreshSelect() {
  const Tank* tank = RosterTank(RosterOfPage(tankIndex));
  const DataManager* hub = DataManager::Instance();
  const bool isCurrent = tank && hub && tank->keyData == hub->CurrentTank();
  // The button offers a change of battle tank, so it is hidden for a locked tank, for the one
  // already in use, and when the page has no tank.
  SetShown(select, tank && tank->isUnlock() && !isCurrent);
  engine::Button* button = select.Get();
  if (!button) return;
  engine::Object* face = button->Obj().Child(0);
  // The face is the button's first child and the label the first child of the face. A layout built
  // otherwise is tolerated and just keeps its picture or text. The picture needs both entries of
  // iconBt: 0 for the battle tank, 1 for another one.
  if (auto* image = face ? face->GetComponent<engine::Image>() : nullptr; image && iconBt.size() >= 2)
    image->sprite.path = iconBt[isCurrent ? 0 : 1];
  engine::Object* label = face ? face->Child(0) : nullptr;
  if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
    UIExtention::SetText(text, isCurrent ? "Selected" : "Select");
}

// Makes page id the one in view: name and level, arrows, lock mark and select button all follow
// it. It changes only what is looked at; the battle tank changes in SelectClick().
void MainUI::SelectTank(int id) {
  ChangeTank(RosterOfPage(id));
  tankIndex = id;
  const int count = static_cast<int>(listTank.size());
  SetShown(backTank, id > 0);
  SetShown(nextTank, id < count - 1);
  const Tank* tank = RosterTank(RosterOfPage(id));
  // The lock mark comes with a delay, so a mark still on its way for the previous page must be
  // stopped, or it would appear over an unlocked tank after a quick swipe.
  StopRoutine(lockRoutine_);
  lockRoutine_ = StartRoutine(LockMark(tank && !tank->isUnlock()));
  RefreshSelect();
  // Points into the roster's own vector and is what SelectClick() uses; it would dangle if the
  // roster's tanks were ever moved in memory.
  currentTank = RosterTank(RosterOfPage(id));
  FIRhelper::logEvent("upgrade_view_tank_" + std::to_string(RosterOfPage(id)));
}

engine::Routine MainUI::LockMark(bool locked) {
  // An unlocked tank loses the mark at once; the wait below is for locked ones only.
  if (!locked) {
    SetShown(lockOb, false);
    co_return;
  }
  co_await engine::RealSeconds(kLockMarkDelay);
  SetShown(lockOb, true);
}

void MainUI::NextTankClick() {
  // Stops at the last page: with 3 pages and tankIndex 2, 3 >= 3 returns before the index can run
  // past the list.
  if (tankIndex + 1 >= static_cast<int>(listTank.size())) return;
  ++tankIndex;
  if (::swipe* pager = swipe.Get()) pager->ChangePage(tankIndex, false);
  SelectTank(tankIndex);
}

void MainUI::BackTankClick() {
  if (tankIndex <= 0) return;
  --tankIndex;
  if (::swipe* pager = swipe.Get()) pager->ChangePage(tankIndex, false);
  SelectTank(tankIndex);
}

void MainUI::SelectClick() {
  DataManager* hub = DataManager::Instance();
  // currentTank is filled by SelectTank(), so there is nothing to choose before a page has been
  // selected.
  if (!hub || !currentTank) return;
  hub->SetCurrentTank(currentTank->keyData);
  // The tank in view is now the battle tank, so this call hides the select button.
  RefreshSelect();
}

// Writes the tank's name, rarity mark and level, then restarts its intro. An index is a roster
// position, not a page. Minus one stands for the page in view with the carousel and for the battle
// tank without it; page stays -1 in the second case, which tells Intro() to use the single tank.
void MainUI::ChangeTank(int index) {
  if (!Obj().ActiveInHierarchy()) return;
  const bool carousel = ConfigStats::cfSelectTankMain();
  int page = -1;
  if (index != -1 || carousel) {
    const int roster = index == -1 ? RosterOfPage(tankIndex) : index;
    const Tank* tank = RosterTank(roster);
    page = PageOf(roster);
    if (tank) {
      UIExtention::SetValue(tankName.Get(), tank->name, kNameScale);
      // The marks are ordered by rarity: the one whose position equals the tank's value is shown,
      // and the others go off.
      for (size_t i = 0; i < tankRality.size(); ++i)
        if (engine::Object* mark = tankRality[i].Get())
          mark->SetActive(static_cast<int>(i) == static_cast<int>(tank->rality));
      auto* nameRect = tankName.Get() ? tankName->Obj().GetComponent<engine::RectTransform>() : nullptr;
      if (tank->isUnlock()) {
        UIExtention::SetText(tankLevel.Get(), "Level_x", kLevelScale, StateCapText::None, FormatText::F_Int,
                             tank->level());
        if (nameRect) nameRect->SetAnchoredPosition({0.0f, nameWithLevelY});
      } else {
        // A locked tank has no level to show, so its text is emptied and the name moves to the
        // height meant for a name alone.
        UIExtention::SetValue(tankLevel.Get(), "");
        if (nameRect) nameRect->SetAnchoredPosition({0.0f, nameAloneY});
      }
    }
  } else if (Tank* tank = PlayerTank::GetCurrentTank()) {
    if (SkeletonGraphic* single = mainTank.Get()) {
      single->ShowTank(*tank);
      const auto& roster = PlayerTank::Hub().playerTank;
      const auto at =
          std::find_if(roster.begin(), roster.end(), [&](const Tank& t) { return t.keyData == tank->keyData; });
      // Roster positions from kBigTankFrom on use their own scale. The position is counted in the
      // whole roster, not in carousel pages.
      const float scale = at - roster.begin() >= kBigTankFrom ? bigTankScale : tankScale;
      single->Obj().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
    UIExtention::SetValue(tankName.Get(), tank->name, kNameScale);
    for (size_t i = 0; i < tankRality.size(); ++i)
      if (engine::Object* mark = tankRality[i].Get())
        mark->SetActive(static_cast<int>(i) == static_cast<int>(tank->rality));
    UIExtention::SetText(tankLevel.Get(), "Level_x", kLevelScale, StateCapText::None, FormatText::F_Int, tank->level());
  }
  // The skins first, so the intro's hop is not cut short by the looks' idle.
  UpdateSkin();
  // Stopped first, because an older intro still waiting would switch the tank to its idle in the
  // middle of the new greeting.
  StopRoutine(introRoutine);
  introRoutine = StartRoutine(Intro(page));
  OnNameChange();
}

// Plays the greeting animation once, waits for its length and then loops the idle. It ends at once
// when the page has no copy, for instance while the carousel is empty.
engine::Routine MainUI::Intro(int page) {
  SkeletonGraphic* graphic =
      page == -1 ? mainTank.Get()
                 : (page < static_cast<int>(listTank.size()) ? listTank[static_cast<size_t>(page)].Get() : nullptr);
  if (!graphic) co_return;
  // Hide() may destroy the copy during the wait, so the graphic is reached through this reference
  // afterwards and not through the plain pointer.
  engine::Ref<SkeletonGraphic> shown(graphic);
  graphic->SetAnimation(0, kEmotion, false);
  co_await engine::RealSeconds(graphic->AnimationDuration(kEmotion));
  if (SkeletonGraphic* still = shown.Get()) still->SetAnimation(0, kIdle, true);
}
