#pragma once
// The save-data hub: a scene manager that offers, mostly as static operations, every saved value of
// the player that is not a resource counter, the currency operations with the change events the top
// bar follows, and ReceiveGift, through which every reward of the game is granted.
//
// Saved values are read and written in the settings store on every access. Times are milliseconds
// since 1970-01-01 UTC from the device clock; calendar days and weeks are UTC days and weeks starting
// Monday 00:00 UTC. A boolean stored as an integer reads true only for 1.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/booster_type.h"
#include "data/gift_data.h"
#include "data/hub/data_vip.h"
#include "data/player/game_res.h"
#include "data/reward_type.h"
#include "data/sync/file_cache_noti_server.h"
#include "data/sync/gift_code_cache.h"
#include "engine/core/signal.h"
#include "framework/singleton.h"

namespace engine {
class Template;
}
class DataUserInfor;
class DataUserResources;
class DataPlayerPrefs;
struct DataTankInfor;
struct HubDrone;

class DataManager : public Singleton<DataManager> {
 public:
  static constexpr int oneMonthCycle = 28;  // gift days of a month cycle
  static constexpr std::string_view kGiftCodeCacheFile = "gift_code_cache.xyz";
  static constexpr std::string_view kNoticeCacheFile = "file_cache_noti_server.hiujh";

  // Currency change events: (old, new, delay in seconds, show animation). Static, so they outlive a
  // scene reload; their listeners are owned and end with their owners.
  static inline engine::Signal<int32_t, int32_t, float, bool> OnAddCoin;
  static inline engine::Signal<int32_t, int32_t, float, bool> OnAddGem;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  /// The start-up that the game manager runs: reward table, gift-code cache, price table.
  void Setup();

  // Currencies (2.103).
  void AddCoin(int32_t value, float delayTime, std::string_view where, bool showanim);
  void AddGem(int32_t value, float delayTime, std::string_view where, bool showanim);
  void AddTicket(int32_t value, float delayTime, std::string_view where, bool showanim);
  void AddRes(int32_t value, mygame::sdk::RES_type resType, float delayTime, std::string_view where, bool showanim);
  void AddRes(int32_t value, RewardType resType, float delayTime, std::string_view where, bool showanim);
  static void SetResource(RewardType type, int32_t newAmount, std::string_view desOnAdd);
  /// Grants every gift, then optionally shows the gift popup with the gifts as granted.
  void ReceiveGift(bool isShowPopup, bool isShowX2, std::string_view where, std::function<void()> hidePopupCb,
                   const GiftList& giftData);
  /// The same over records the caller keeps: the popup's x2 doubles their amounts after its grant.
  void ReceiveGift(bool isShowPopup, bool isShowX2, std::string_view where, std::function<void()> hidePopupCb,
                   std::shared_ptr<GiftList> records);

  // Chests and chips (2.104).
  static int32_t GetChestData(RewardType chesttype);
  static void AddChestData(RewardType chesttype, int32_t value);
  static void MinusChestData(RewardType chesttype, int32_t value);
  static int32_t GetChip(ESlotMachineChip typeChip);
  static void SetChip(ESlotMachineChip typeChip, int32_t value);
  static bool HasChipSlotMachine();
  static int32_t stepLevelDropChest();
  static void SetStepLevelDropChest(int32_t value);

  // Small saved values (2.105).
  static int32_t TutorialControl();
  static void SetTutorialControl(int32_t v);
  static int32_t TutorialUpgrade();
  static void SetTutorialUpgrade(int32_t v);
  static int32_t TutorialEvolve();
  static void SetTutorialEvolve(int32_t v);
  static bool TutorialSkin();
  static void SetTutorialSkin(bool v);
  static int32_t TutorialSpin();
  static void SetTutorialSpin(int32_t v);
  static int32_t TutorialSpinSMC();
  static void SetTutorialSpinSMC(int32_t v);
  static bool TutorialCM();
  static void SetTutorialCM(bool v);
  static int32_t CountX4WinInDay();
  static void SetCountX4WinInDay(int32_t v);
  static int32_t CountFreeGemInDay();
  static void SetCountFreeGemInDay(int32_t v);
  static int32_t CountAdsSpinInDay();
  static void SetCountAdsSpinInDay(int32_t v);
  static int32_t CountAdsWatchTankInDay();
  static void SetCountAdsWatchTankInDay(int32_t v);
  static int32_t CountShowFirstIapInDay();
  static void SetCountShowFirstIapInDay(int32_t v);
  static int32_t CountFreeGold();
  static void SetCountFreeGold(int32_t v);
  static bool isDailyGiftClaim();
  static void SetIsDailyGiftClaim(bool v);
  static bool isClaimMilitaryInDay();
  static void SetIsClaimMilitaryInDay(bool v);
  static bool firstLogin();
  static void SetFirstLogin(bool v);
  static bool isFirstBuyFlashSell();
  static void SetIsFirstBuyFlashSell(bool v);
  static int32_t SurvivalHighScore();
  static void SetSurvivalHighScore(int32_t v);
  static int32_t BossModeHighScore();
  static void SetBossModeHighScore(int32_t v);
  static int32_t ExpBossMode();
  static void SetExpBossMode(int32_t v);
  static std::string starLevel();
  static void SetStarLevel(std::string_view v);
  static int32_t FrameId();
  static void SetFrameId(int32_t v);
  static int32_t AvatarID();
  static void SetAvatarID(int32_t v);
  static std::string FacebookId();
  static void SetFacebookId(std::string_view v);
  static std::string GoogleId();
  static void SetGoogleId(std::string_view v);
  static std::string GameCenterId();
  static void SetGameCenterId(std::string_view v);
  static bool CanSynData();
  static void SetCanSynData(bool v);
  static bool CanSocialLogin();
  static void SetCanSocialLogin(bool v);
  static int32_t StatusSynData();
  static void SetStatusSynData(int32_t v);
  static int64_t lastTimePostDataUserInfor();
  static void SetLastTimePostDataUserInfor(int64_t v);
  static int64_t lastTimeSaveLogin();
  static void SetLastTimeSaveLogin(int64_t v);
  static std::string cacheMail();
  static void SetCacheMail(std::string_view v);
  static std::string listMailDelete();
  static void SetListMailDelete(std::string_view v);
  static std::string listUseBoosterData();
  static void SetListUseBoosterData(std::string_view v);
  std::string CurrentTank() const;
  void SetCurrentTank(std::string_view keyData);

  static void CloseTutorial();
  static bool IsLogin();
  void SaveLogin();
  void SaveListUseBooster();
  /// The current tank's unit template (cached by path); null when no roster tank is current.
  std::shared_ptr<engine::Template> GetCurrentTank();
  /// A tank of another player's record: its second form from evolution 2 when it has one.
  std::shared_ptr<engine::Template> GetTank(const DataTankInfor& tankInfor) const;
  /// The tank's avatar for an evolution level (1-based, bounded to its avatars); empty when none.
  std::string GetTankAva(RewardType tankType, int levelEvo) const;
  /// The current tank's drones, left then right, as drone roster indices.
  std::vector<int> GetCurrentDrone() const;
  /// The frame sprite of a rarity (0 D .. 5 SSS); the default frame for any other number.
  static std::string GetFrameCard(int rality);
  void SetupLocalLang(std::string_view languageCode4mutil, std::string_view langDefault);
  const std::map<std::string, std::string>& dicLocalLang() const { return m_dicLocalLang; }

  // Login calendar and spin timer (2.106).
  static int32_t totalDayLogin();
  static void SetTotalDayLogin(int32_t v);
  static int64_t lastDayLogin();
  static void SetLastDayLogin(int64_t v);
  static int64_t lastWeekLogin();
  static void SetLastWeekLogin(int64_t v);
  static int64_t lastMonthLogin();
  static void SetLastMonthLogin(int64_t v);
  static int32_t lastMonthLoginCount();
  static void SetLastMonthLoginCount(int32_t v);
  static int64_t lastSpinTime();
  static void SetLastSpinTime(int64_t v);
  static int32_t spinSpecialGiftIndex();
  static void SetSpinSpecialGiftIndex(int32_t v);
  static bool IsNewDay();
  static void SetNewDay();
  /// 0 Sunday .. 6 Saturday.
  static int GetWeekDays(int64_t ms);
  static int64_t StartOfWeek(int64_t ms, int dayOfWeekStart);
  static bool IsNewWeek();
  static void SetNewWeek();
  static int GetIndexDayInMonth();
  static bool IsNewMonth();
  static void SetNewMonth();
  static void SetNewDayInMonth();
  /// Milliseconds until the next monthly gift day, in (0, 24 h].
  static int64_t GetWaitTimeReceiveGiftMonth();
  static void SetLastSpin();
  static bool IsFreeSpin();
  /// Milliseconds until the free spin; negative once it is free.
  static int64_t GetWaitTimeSpin();
  static int64_t MillisecondToDateTime(int64_t ms) { return ms; }
  static int64_t MillisecondToTimeSpan(int64_t ms) { return ms; }

  // Boss of the day (2.107).
  static std::vector<int32_t> listBossActive();
  static void SetListBossActive(const std::vector<int32_t>& ids);
  static void GenBossData();
  static int32_t GetCountKillBossInDay(int32_t id);
  static void AddCountKillBossInDay(int32_t id);
  static void ResetCountKillBossInDay();

  // VIP (2.108).
  static int32_t Vip();
  static void SetVip(int32_t v);
  static int32_t PointVip();
  static void SetPointVip(int32_t v);
  void AddPointVip(float price);
  static bool IsUnclockVip(int vipLevel);
  static void UnclockVip(int vipLevel);
  static bool IsReceiveFirstUnlockVip(int vipLevel);
  static void ReceiveFirstVip(int vipLevel);
  static void NonReceiveFirstVip(int vipLevel);
  static void DefaultVip(int vipLevel);
  float GetRateBuffDame() const;
  int32_t GetBonusAttackBoss() const;
  const DataVipSO& dataVipSO() const { return m_dataVipSO; }
  void SetDataVipSO(DataVipSO table) { m_dataVipSO = std::move(table); }

  // Commander mode (2.109).
  static int32_t eloRankCommander();
  static void SetEloRankCommander(int32_t v);
  static int32_t winStreakCM();
  static void SetWinStreakCM(int32_t v);
  static int32_t loseStreakCM();
  static void SetLoseStreakCM(int32_t v);
  static std::string currentListCardTankPlayer();
  static void SetCurrentListCardTankPlayer(std::string_view v);
  static int32_t CountTurnFreeAttackCMInDay();
  static void SetCountTurnFreeAttackCMInDay(int32_t v);
  static int32_t CountAdsWatchAttackCMInDay();
  static void SetCountAdsWatchAttackCMInDay(int32_t v);
  static int32_t CountTurnAttackByGemInDay();
  static void SetCountTurnAttackByGemInDay(int32_t v);
  static int32_t GetAddEloCM(int32_t curElo, int32_t enemyElo);
  static int32_t GetMinusEloCM(int32_t curElo, int32_t enemyElo);
  static void ResetElo();
  static int32_t GetBonusGoldCM();
  static std::vector<int32_t> GetCurrentListCardTank();
  static void SetCurrentListCardTank(const std::vector<RewardType>& tanks);
  static void ResetTurnAttackCMOnNewDay();

  // Notices and gift codes (2.110).
  static int32_t isFirstCreateCache();
  static void SetIsFirstCreateCache(int32_t v);
  void LoadCacheNotiServer();
  void AddCacheNotiServer(const FileCacheNotiServer& data);
  void SaveCacheNotiServer();
  int16_t GetCurNotiServer() const;
  bool CanReceiveGiftCode(std::string_view input);
  void AddGiftCode(std::string_view giftCodeId);
  const std::optional<FileCacheNotiServer>& cacheNotiServer() const { return m_fileCacheNotiServer; }
  /// The notice cache as the news ticker marks what it showed.
  std::optional<FileCacheNotiServer>& cacheNotiServer() { return m_fileCacheNotiServer; }
  const std::optional<GiftCodeCache>& giftCodeCache() const { return m_giftCodeCache; }

  // Subscription gifts (2.111).
  void OnReceiveSub(const std::string& skuId, int daily);
  void OnReceiveDailySub(const std::string& skuId, int daily);
  void ReceiveSubGift(bool isShowPopup, bool isShowX2, std::string_view where, std::function<void()> hidePopupCb,
                      int dayTotal, int daily, const GiftList& giftData);
  SubscriptionData subscription;

  // Cloud sync (2.112).
  DataUserInfor GetDataUserInfor() const;
  DataUserResources GetDataResources() const;
  DataPlayerPrefs GetDataPlayerPrefs() const;
  void DataSynchronization(DataUserInfor& newData);

  std::vector<EBoosterType> listUseBooster;

 private:
  /// Unlocks a granted tank, makes it current and refreshes the screens that show it.
  void GrantTank(RewardType type);
  /// Grants every gift and answers them as granted, random cards resolved.
  GiftList Grant(std::string_view where, const GiftList& giftData);
  static int64_t Now();

  std::shared_ptr<engine::Template> curTankTemplate;
  std::string curTankDir;
  std::map<std::string, std::string> m_dicLocalLang;
  DataVipSO m_dataVipSO;
  std::optional<GiftCodeCache> m_giftCodeCache;
  std::optional<FileCacheNotiServer> m_fileCacheNotiServer;
};
