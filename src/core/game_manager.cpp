#include "core/game_manager.h"

#include <cmath>

#include "ads/ads_helper.h"
#include "commander/fac_ai_character.h"
#include "core/flow/gameplay_ctrl.h"
#include "core/flow/layer_tag_ctrl.h"
#include "core/framework/save/binary_cache.h"
#include "data/hub/data_manager.h"
#include "data/player/game_res.h"
#include "data/player/sdk_util.h"
#include "engine/core/component_types.h"
#include "engine/physics/physics_world.h"
#include "events/gift_code_game.h"
#include "online/api_manager.h"
#include "online/data_base_ctrl.h"
#include "online/mail_data.h"
#include "online/player_data_rank.h"
#include "platform/fir_helper.h"

ENGINE_COMPONENT(GameManager);

using mygame::sdk::GameRes;
using mygame::sdk::Level_type;

namespace {
// Calendar ticks (100 ns) from 0001-01-01 to the Unix epoch, and ticks a millisecond.
constexpr int64_t kEpochTicks = 621355968000000000LL;
constexpr int64_t kTicksPerMs = 10000;
}  // namespace

GameManager::GameManager()
    : databaseCtrl(std::make_unique<DataBaseCtrl>()),
      mailData(std::make_unique<MailData>()),
      rankSurvival(std::make_unique<PlayerDataRank>()),
      m_fac_character(std::make_unique<Fac_AICharacter>()) {}

// A copy from the scene template starts afresh, as a new manager would.
GameManager::GameManager(const GameManager& other) : GameManager() {
  gameMode = other.gameMode;
  gameState = other.gameState;
  IsCacheLoad = other.IsCacheLoad;
}

GameManager::~GameManager() = default;

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  layertag::LayerTagCtrl::SetUpCollisions(GetScene().System<engine::PhysicsWorld>());
  gameMode = GameMode::ADVENTURE;
  gameState = GameState::MENU;
}

void GameManager::Describe(engine::Fields& fields) { fields("IsCacheLoad", IsCacheLoad); }

void GameManager::OnStart() {
  if (DataManager* hub = DataManager::Instance()) hub->Setup();
  // The engine ticks at a fixed 60 a second; there is no other frame rate to set.
  if (!MailData::ListFromJsonText(DataManager::cacheMail(), mailData->allMails)) mailData->allMails.clear();
  databaseCtrl->GetALLDataFromSever();
  if (DropExpiredMails()) SaveMailData();
  getTimeServer();
}

bool GameManager::DropExpiredMails() {
  const int64_t nowSeconds = GetCurrentUtcTime() / 1000;
  auto& mails = mailData->allMails;
  const size_t before = mails.size();
  std::erase_if(mails,
                [&](const MailData::MailInfo& mail) { return nowSeconds - mail.mailCreateDate > kMailLifeSeconds; });
  return mails.size() != before;
}

void GameManager::getTimeServer() {
  engine::Ref<GameManager> self(this);
  ApiManager::Instance().getTimeOnline([self](bool status, int64_t time) {
    GameManager* manager = self.Get();
    if (!manager) return;
    if (status) {
      loginServerTime = time;
      loginClientTime = GetCurrentUtcTime();
      return;
    }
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
  const int offsetMinutes = scene ? scene->Clock().UtcOffsetMinutes() : engine::SystemClock().UtcOffsetMinutes();
  return static_cast<int64_t>(offsetMinutes) * 60000 + GetCurrentUtcTime();
}

void GameManager::CheckTimeSync() {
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
  manager->StartRoutine([](std::function<void()> call, float seconds) -> engine::Routine {
    co_await engine::Seconds(seconds);
    if (call) call();
  }(std::move(callBack), duration));
}

// --- Leaderboards and mail ------------------------------------------------------------------------

PlayerDataRank& GameManager::CachedRank(std::unique_ptr<PlayerDataRank>& slot, const char* file) {
  if (!slot) {
    auto loaded = Master::SaveLoad::S_BinaryU::LoadClassData<PlayerDataRank>(file);
    slot = std::make_unique<PlayerDataRank>(loaded ? std::move(*loaded) : PlayerDataRank{});
  }
  return *slot;
}

void GameManager::SaveRank(std::unique_ptr<PlayerDataRank>& slot, const PlayerDataRank& value, const char* file) {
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
  return GameRes::GetLevel(gameMode == GameMode::SURVIVAL ? Level_type::Survival : Level_type::Normal);
}

bool GameManager::CheckMailIsRead() const {
  for (const auto& mail : mailData->allMails) {
    if (!mail.isRead) return true;
  }
  return false;
}

void GameManager::SaveMailData() { DataManager::SetCacheMail(MailData::ListToJsonText(mailData->allMails)); }

// --- Battle flow ----------------------------------------------------------------------------------

void GameManager::PlayGame(int32_t level, bool showAd) {
  gameState = GameState::PLAYING;
  if (level <= 0) level = GameRes::GetLevel(Level_type::Normal);
  if (GameplayCtrl* gameplay = GameplayCtrl::Instance()) gameplay->StartGame(level);
  if (showAd)
    AdsHelper::showFull(false, GameRes::GetLevel(Level_type::Normal), false, false, "start_level", false, true,
                        nullptr);
}

void GameManager::StartGame() { gameState = GameState::PLAYING; }

void GameManager::GameWin(int32_t) {}
void GameManager::EndBossMode() {}
void GameManager::EndSurvival() {}
void GameManager::GameLose() {}

void GameManager::ShowFullWin() {
  AdsHelper::showFull(false, GameRes::GetLevel(Level_type::Normal) - 1, false, false, "win_level", false, true,
                      nullptr);
}

void GameManager::ShowRevive() {
  if (gameState == GameState::GAMEOVER) return;
  AdsHelper::hideBanner(0);
}

void GameManager::NextLevel() { PlayGame(CurrLevel(), false); }

void GameManager::Retry() {}

void GameManager::BackMenu(bool isShowAds) {
  gameState = GameState::MENU;
  if (GameplayCtrl* gameplay = GameplayCtrl::Instance()) gameplay->clearMapToNewGame();
  if (isShowAds)
    AdsHelper::showFull(false, GameRes::GetLevel(Level_type::Normal), false, false, "back_menu", false, true, nullptr);
}
