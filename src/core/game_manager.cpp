/*
 * Moves the game between the menus and a battle by setting the state that battle code polls and
 * then calling GameplayCtrl, the battle screens and the ad helper. The win, boss and survival
 * endings take their rewards from ConfigStats and log the result; a loss shows a share of the gold
 * and raises no level counter. Progress counters live in GameRes while the level being played
 * lives in LevelManager, so the two differ when an older level is replayed. Start-up restores and
 * prunes the cached mail, then asks for the online time.
 */
#include "core/game_manager.h"

#include <memory>
#include <utility>

#include <cmath>

#include "ads/ads_helper.h"
#include "core/boosters/booster_data.h"
#include "core/fac_ai_character.h"
#include "core/flow/battle_screens.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/level/level_manager.h"
#include "data/catalogue/boss_map_ui.h"
#include "data/config/config_stats.h"
#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/player/sdk_util.h"
#include "data/quests/quest_manager.h"
#include "engine/core/component_types.h"
#include "engine/physics/physics_world.h"
#include "events/gift_code_game.h"
#include "framework/save/binary_cache.h"
#include "online/api_manager.h"
#include "online/data_base_ctrl.h"
#include "online/log_event_api.h"
#include "online/mail_data.h"
#include "online/player_data_rank.h"
#include "platform/fir_helper.h"

ENGINE_COMPONENT(GameManager);

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

namespace {
// Calendar ticks (100 ns) from 0001-01-01 to the Unix epoch, and ticks a millisecond.
constexpr int64_t kEpochTicks = 621355968000000000LL;
// Worked example: kEpochTicks + 25000 ticks gives 25000 / 10000 = 2 ms, since the integer division
// drops the remainder.
constexpr int64_t kTicksPerMs = 10000;
}  // namespace

GameManager::GameManager()
    : databaseCtrl(std::make_unique<DataBaseCtrl>()),
      mailData(std::make_unique<MailData>()),
      rankSurvival(std::make_unique<PlayerDataRank>()),
      m_fac_character(std::make_unique<Fac_AICharacter>()) {}

// A copy from the scene template starts afresh, as a new manager would, with the scene's values.
GameManager::GameManager(const GameManager& other)
    : Singleton<GameManager>(other),
      databaseCtrl(std::make_unique<DataBaseCtrl>()),
      mailData(std::make_unique<MailData>()),
      rankSurvival(std::make_unique<PlayerDataRank>()),
      m_fac_character(std::make_unique<Fac_AICharacter>()) {
  // Members not copied here or built above keep their header defaults: no player or drone, no
  // tutorial step, and leaderboard slots that are null until first asked for.
  gameMode = other.gameMode;
  gameState = other.gameState;
  IsCacheLoad = other.IsCacheLoad;
}

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the full definitions included above.
GameManager::~GameManager() = default;

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  layertag::LayerTagCtrl::SetUpCollisions(GetScene().System<engine::PhysicsWorld>());
  // Overrides the mode and state the copy constructor took from the template, so of the copied
  // values IsCacheLoad alone keeps what the scene set.
  gameMode = GameMode::ADVENTURE;
  gameState = GameState::MENU;
}

void GameManager::Describe(engine::Fields& fields) { fields("IsCacheLoad", IsCacheLoad); }

void GameManager::OnStart() {
  if (DataManager* hub = DataManager::Instance()) hub->Setup();
  // The engine ticks at a fixed 60 a second; there is no other frame rate to set.
  if (!MailData::ListFromJsonText(DataManager::cacheMail(), mailData->allMails)) mailData->allMails.clear();
  databaseCtrl->GetALLDataFromSever();
  // The mail cache is rewritten only when a mail was dropped; otherwise the stored text stays as
  // it was.
  if (DropExpiredMails()) SaveMailData();
  getTimeServer();
}

bool GameManager::DropExpiredMails() {
  // Mail dates are compared in seconds, hence the division. A mail aged exactly 604800 s stays,
  // and one second more removes it.
  const int64_t nowSeconds = GetCurrentUtcTime() / 1000;
  auto& mails = mailData->allMails;
  const size_t before = mails.size();
  std::erase_if(mails,
                [&](const MailData::MailInfo& mail) { return nowSeconds - mail.mailCreateDate > kMailLifeSeconds; });
  return mails.size() != before;
}

void GameManager::getTimeServer() {
  // The reply may arrive after this manager is gone, so the callback holds a Ref and gives up when
  // it no longer resolves.
  engine::Ref<GameManager> self(this);
  ApiManager::Instance().getTimeOnline([self](bool status, int64_t time) {
    GameManager* manager = self.Get();
    if (!manager) return;
    if (status) {
      loginServerTime = time;
      // The device time is stored together with the server time, because the pair is what
      // CheckTimeSync works from.
      loginClientTime = GetCurrentUtcTime();
      return;
    }
    // With a limit of 4, a run of failures makes five requests in total, each retry 60 s after the
    // failure before it. The counter is not reset on success.
    if (manager->countTryCheckTimeServer < kTimeServerRetries) {
      ++manager->countTryCheckTimeServer;
      manager->Invoke("getTimeServer", kTimeServerRetrySeconds, [manager] { manager->getTimeServer(); });
    }
  });
}

// --- Time ---------------------------------------------------------------------------------------

int64_t GameManager::GetCurrentUtcTime() { return mygame::sdk::SdkUtil::systemCurrentMiliseconds(); }

int64_t GameManager::GetTimestamp(int64_t ticks) { return (ticks - kEpochTicks) / kTicksPerMs; }

int64_t GameManager::GetCurrentTime() {
  const engine::Scene* scene = engine::Scene::Current();
  // Without a current scene the system clock supplies the offset. An offset of 120 minutes adds
  // 120 * 60000 = 7200000 ms.
  const int offsetMinutes = scene ? scene->Clock().UtcOffsetMinutes() : engine::SystemClock().UtcOffsetMinutes();
  return static_cast<int64_t>(offsetMinutes) * 60000 + GetCurrentUtcTime();
}

void GameManager::CheckTimeSync() {
  // Stops while the online time is still unknown (-1), and also once the flag is set, which keeps
  // the event from being logged again.
  if (isFakeTime || loginServerTime == -1) return;
  const int64_t now1 = GetCurrentUtcTime();
  const int64_t now2 = GetCurrentUtcTime();
  const int64_t d = (now1 - loginClientTime + loginServerTime) - now2;
  if (std::fabs(static_cast<float>(d)) > kFakeTimeLimitMs) {
    FIRhelper::logEvent("user_fake_time");
    isFakeTime = true;
  }
}

void GameManager::DelayStartLauncher(std::function<void()> callBack, float duration) {
  GameManager* manager = Instance();
  if (!manager) return;
  // The callback and delay are passed as parameters, not captured: a coroutine keeps its
  // parameters in its own frame, while captures would die with this temporary lambda before the
  // wait ends.
  manager->StartRoutine([](std::function<void()> call, float seconds) -> engine::Routine {
    co_await engine::Seconds(seconds);
    if (call) call();
  }(std::move(callBack), duration));
}

// --- Leaderboards and mail ------------------------------------------------------------------------

PlayerDataRank& GameManager::CachedRank(std::unique_ptr<PlayerDataRank>& slot, const char* file) {
  // The file is read on first use only. If nothing loads, an empty leaderboard fills the slot, so
  // later calls do not try the file again.
  if (!slot) {
    auto loaded = Master::SaveLoad::S_BinaryU::LoadClassData<PlayerDataRank>(file);
    slot = std::make_unique<PlayerDataRank>(loaded ? std::move(*loaded) : PlayerDataRank{});
  }
  return *slot;
}

void GameManager::SaveRank(std::unique_ptr<PlayerDataRank>& slot, const PlayerDataRank& value, const char* file) {
  // The copy is made before the old object is freed, so value may refer to the one in the slot.
  // References handed out earlier by CachedRank dangle afterwards.
  slot = std::make_unique<PlayerDataRank>(value);
  Master::SaveLoad::S_BinaryU::SaveClassData(*slot, file);
}

PlayerDataRank& GameManager::rankLevelGlobal() { return CachedRank(m_rankCacheLV, kRankLevelFile); }
void GameManager::SetRankLevelGlobal(const PlayerDataRank& value) { SaveRank(m_rankCacheLV, value, kRankLevelFile); }
PlayerDataRank& GameManager::rankPowerGlobal() { return CachedRank(m_rankCachePower, kRankPowerFile); }
void GameManager::SetRankPowerGlobal(const PlayerDataRank& value) { SaveRank(m_rankCachePower, value, kRankPowerFile); }
PlayerDataRank& GameManager::rankBossMode() { return CachedRank(m_rankBossMode, kRankBossModeFile); }
void GameManager::SetRankBossMode(const PlayerDataRank& value) { SaveRank(m_rankBossMode, value, kRankBossModeFile); }

int32_t GameManager::CurrLevel() const {
  // Survival has its own counter; every other mode, boss fights included, reads the normal one.
  return GameRes::GetLevel(gameMode == GameMode::SURVIVAL ? Level_type::Survival : Level_type::Normal);
}

bool GameManager::CheckMailIsRead() const {
  for (const auto& mail : mailData->allMails) {
    // Returns true when at least one mail is still unread, and false for an empty list.
    if (!mail.isRead) return true;
  }
  return false;
}

void GameManager::SaveMailData() { DataManager::SetCacheMail(MailData::ListToJsonText(mailData->allMails)); }

// --- Battle flow ----------------------------------------------------------------------------------

void GameManager::PlayGame(int32_t level, bool showAd) {
  gameState = GameState::PLAYING;
  if (level <= 0) level = GameRes::GetLevel(Level_type::Normal);
  // Boosters are settled before the battle is built, so by then the chosen list holds no kind that
  // was found out of stock.
  if (gameMode == GameMode::ADVENTURE) TakeBoostersForBattle();
  if (GameplayCtrl* gameplay = GameplayCtrl::Instance()) gameplay->StartGame(level);
  if (showAd)
    AdsHelper::showFull(false, GameRes::GetLevel(Level_type::Normal), false, false, "start_level", false, true,
                        nullptr);
}

void GameManager::TakeBoostersForBattle() {
  DataManager* hub = DataManager::Instance();
  if (!hub) return;
  // Every chosen booster is looked at once, in list order: one is taken when held, otherwise the
  // battle starts without it.
  auto& chosen = hub->listUseBooster;
  // The loop runs over a copy because erasing from the chosen list would invalidate the iterators
  // of a loop over it.
  const std::vector<EBoosterType> examined = chosen;
  for (EBoosterType type : examined) {
    const auto* booster = data::item::booster::BoosterDataSO::Hub().Find(type);
    if (booster && booster->HasBooster())
      booster->Use(1);
    else
      std::erase(chosen, type);
  }
}

// Only switches the state; building a battle is PlayGame's work.
void GameManager::StartGame() { gameState = GameState::PLAYING; }

void GameManager::GameWin(int32_t) {
  LevelManager* levels = LevelManager::TryInstance();
  if (!levels) return;
  const bool firstDifficulty = levels->PassLevelDiff();
  bool newLevel = false;
  // Progress moves only when the level won is the player's current one: at level 7, winning 7
  // raises the counter to 8, while winning a replayed 5 leaves it at 7.
  if (levels->levelIndex == GameRes::GetLevel(Level_type::Normal)) {
    GameRes::IncreaseLevel(Level_type::Normal);
    QuestManager::AddAchievementProgress(AchievementType::PASSADVENTURE, 1, true);
    newLevel = true;
  }
  const ELevelDiff diff = levels->currentLeveDiff ? levels->currentLeveDiff->dataType : ELevelDiff::EASY;
  if (BattleScreens* screens = BattleScreens::Find()) {
    // Rewards use the level that was played, not the counter, which may just have gone up. The
    // last argument is true for a first pass of this difficulty or a newly reached level.
    screens->ShowWin(ConfigStats::GetGoldPassLevel(levels->levelIndex, diff),
                     ConfigStats::GetGemPassLevel(levels->levelIndex),
                     ConfigStats::GetEvolveCardLevel(levels->levelIndex), firstDifficulty || newLevel);
  }
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::PASSCAMPAIN, 1);
  LogEventApi::logLevel(levels->levelIndex, "campaign", TypeDif::Easy, LevelPassStatus::Win, "");
  LogEventApi::logSessionMode(levels->levelIndex, "campaign");
  Invoke("ShowFullWin", kShowFullWinDelay, [this] { ShowFullWin(); });
}

void GameManager::EndBossMode() {
  LevelManager* levels = LevelManager::TryInstance();
  if (!levels) return;
  BattleScreens* screens = BattleScreens::Find();
  // A missing screen skips the display alone; the kill, the experience and the level counter are
  // still recorded.
  if (screens) screens->ShowBossFightEnd();
  DataManager::AddCountKillBossInDay(BossMapUI::curBoss + 1);
  if (screens)
    screens->SetBossFightEarn(ConfigStats::GetGoldPassBossLevel(levels->chestAmount),
                              ConfigStats::GetGemPassBossLevel(levels->chestAmount));
  DataManager::SetExpBossMode(DataManager::ExpBossMode() + kBossModeExp);
  GameRes::IncreaseLevel(Level_type::BossFight);
  LogEventApi::logLevel(levels->levelIndex, "boss_mode", TypeDif::Easy, LevelPassStatus::Win, "");
  LogEventApi::logSessionMode(levels->levelIndex, "boss_fight");
}

void GameManager::EndSurvival() {
  LevelManager* levels = LevelManager::TryInstance();
  if (!levels) return;
  // Survival rewards depend on the wave count, not on the level index.
  const int32_t waves = levels->GetWaveCount();
  if (BattleScreens* screens = BattleScreens::Find())
    screens->ShowSurvivalEnd(ConfigStats::GetGoldPassSurvival(waves), ConfigStats::GetGemPassSurvival(waves));
  GameRes::IncreaseLevel(Level_type::Survival);
  LogEventApi::logLevel(levels->levelIndex, "survival", TypeDif::Easy, LevelPassStatus::Win, "");
  LogEventApi::logSessionMode(levels->levelIndex, "survival");
}

int32_t GameManager::LostBattleGold() {
  LevelManager* levels = LevelManager::TryInstance();
  if (!levels) return 0;
  const ELevelDiff diff = levels->currentLeveDiff ? levels->currentLeveDiff->dataType : ELevelDiff::EASY;
  // The cast drops the fraction: 1234 gold * 0.2 = 246.8 pays 246.
  return static_cast<int32_t>(static_cast<float>(ConfigStats::GetGoldPassLevel(levels->levelIndex, diff)) *
                              kLostBattleShare);
}

void GameManager::GameLose() {
  const int32_t levelIndex = LevelManager::TryInstance() ? LevelManager::TryInstance()->levelIndex : 0;
  // The lose screen comes once, after the interstitial; also when the network never reports the
  // end of it, so that a silent network cannot leave the player without a way on.
  auto shownLose = std::make_shared<bool>(false);
  // Worked out now and captured by value, because the ad callback may run later, when the level
  // manager could hold another level.
  const int32_t coin = LostBattleGold();
  auto showLose = [shownLose, coin] {
    // Copies of this lambda share one flag through the shared_ptr. The exchange sets it and
    // returns the old value, so the second caller leaves here.
    if (std::exchange(*shownLose, true)) return;
    if (BattleScreens* screens = BattleScreens::Find()) screens->ShowLose(coin);
  };
  const bool shown = AdsHelper::showFull(
      false, GameRes::GetLevel(Level_type::Normal) - 1, false, false, "lose_level", false, true,
      [showLose](AD_State state) {
        if (state == AD_State::AD_CLOSE || state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_SHOW_MISS_CB)
          showLose();
      });
  // A false result means no ad was shown, so the lose screen opens at once.
  if (!shown) showLose();
  LogEventApi::logSessionMode(levelIndex, "campaign");
  LogEventApi::logLevel(levelIndex, "campaign", TypeDif::Easy, LevelPassStatus::Lose, "");
}

void GameManager::ShowFullWin() {
  // GameWin may already have raised the counter: after winning level 7 it reads 8, and subtracting
  // one passes 7.
  AdsHelper::showFull(false, GameRes::GetLevel(Level_type::Normal) - 1, false, false, "win_level", false, true,
                      nullptr);
}

void GameManager::ShowRevive() {
  // Once the battle is over, a late revive request neither hides the banner nor opens the screen.
  if (gameState == GameState::GAMEOVER) return;
  AdsHelper::hideBanner(0);
  if (BattleScreens* screens = BattleScreens::Find()) screens->ShowRevive();
}

// A first win has already raised the counter, so the current level is the next one to play.
void GameManager::NextLevel() { PlayGame(CurrLevel(), false); }

void GameManager::Retry() {
  // Replays the level last played, which can be below the player's current level; without a level
  // manager nothing happens.
  if (LevelManager* levels = LevelManager::TryInstance()) PlayGame(levels->levelIndex, true);
}

void GameManager::BackMenu(bool isShowAds) {
  // The state leaves PLAYING before the map is destroyed, so battle code that polls it stops
  // acting first.
  gameState = GameState::MENU;
  BattleScreens* screens = BattleScreens::Find();
  if (screens) screens->HideBattleHud();
  if (GameplayCtrl* gameplay = GameplayCtrl::Instance()) gameplay->clearMapToNewGame();
  if (screens) screens->ShowHome();
  if (isShowAds)
    AdsHelper::showFull(false, GameRes::GetLevel(Level_type::Normal), false, false, "back_menu", false, true, nullptr);
}

namespace {

// The player data asks the game flow which mode is played and whether models keep their templates.
const bool kFillsDataHooks = [] {
  // This runs during static initialisation, before any manager exists, so each hook looks the
  // manager up when called and answers with no mode, or false, if there is none.
  DataHooks& hooks = DataHooks::Installed();
  hooks.playedMode = []() -> std::optional<GameMode> {
    GameManager* game = GameManager::Instance();
    if (!game) return std::nullopt;
    return game->gameMode;
  };
  hooks.keepsLoadedTemplates = [] {
    GameManager* game = GameManager::Instance();
    return game && game->IsCacheLoad;
  };
  return true;
}();

}  // namespace
