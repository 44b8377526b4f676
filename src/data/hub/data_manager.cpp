/*
 * Starts the hub and turns gifts into saved counters, chests, chips and tanks. Both ReceiveGift
 * forms go through Grant, which first resolves random cards and then pays each gift by its kind;
 * the popup comes afterwards and shows the resolved list. SetResource reaches the same currency
 * operations by turning a wanted total into a change. AddCoin and AddGem announce a change before
 * they store it. Setup loads the tables and the gift-code cache, while OnStart connects the
 * subscription callbacks and reads the saved booster list.
 */
#include "data/hub/data_manager.h"

#include "data/hub/hub_screen_requests.h"
#include "data/hub/hub_tables.h"
#include "data/player/sdk_util.h"
#include "data/quests/table_screen_requests.h"
#include "engine/core/component_types.h"
#include "framework/save/binary_cache.h"

using mygame::sdk::GameRes;
using mygame::sdk::RES_type;

ENGINE_COMPONENT(DataManager);

namespace {

constexpr int kCardGroupLoopLimit = 10;
constexpr int kSpendGoldAchievement = 13;  // AchievementType::SPENDGOLD

}  // namespace

int64_t DataManager::Now() { return mygame::sdk::SdkUtil::systemCurrentMiliseconds(); }

void DataManager::OnCreate() {
  m_dicLocalLang.clear();
  // An empty cache rather than none; the saved notices arrive only with LoadCacheNotiServer.
  m_fileCacheNotiServer = FileCacheNotiServer{};
  Singleton<DataManager>::OnCreate();
}

void DataManager::OnStart() {
  InappRequests::SubCallback.Connect(this, [this](const std::string& sku, int daily) { OnReceiveSub(sku, daily); });
  InappRequests::FakeSubDailyCallback.Connect(
      this, [this](const std::string& sku, int daily) { OnReceiveDailySub(sku, daily); });
  HubTables::Installed().UpdateTankData();
  m_dataVipSO = DataVipSO::Load();
  subscription = SubscriptionData::Load();
  listUseBooster.clear();
  std::string saved = listUseBoosterData();
  if (!saved.empty()) {
    size_t start = 0;
    // After a trailing comma start equals the size, which substr still accepts and answers with an
    // empty part. "A,B" yields A, then B, and the loop ends where no further comma is found.
    while (start <= saved.size()) {
      size_t end = saved.find(',', start);
      std::string_view part = std::string_view(saved).substr(start, end == std::string::npos ? end : end - start);
      // A name that is not a booster kind (an edited or older list) is skipped rather than raising.
      if (auto booster = ParseBoosterType(part)) listUseBooster.push_back(*booster);
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

void DataManager::OnDestroy() { Singleton<DataManager>::OnDestroy(); }

void DataManager::Setup() {
  HubTables::Installed().SetupTables();
  auto loaded = Master::SaveLoad::S_BinaryU::LoadClassData<GiftCodeCache>(kGiftCodeCacheFile);
  if (loaded) {
    m_giftCodeCache = std::move(*loaded);
    m_giftCodeCache->Setup();
  } else {
    // Without a loadable file an empty cache is set up and written at once. The first-create flag
    // stays as it was, so CanReceiveGiftCode can still tell a lost list from a new player's.
    m_giftCodeCache = GiftCodeCache{};
    m_giftCodeCache->Setup();
    m_giftCodeCache->SaveCache(kGiftCodeCacheFile);
  }
}

void DataManager::AddCoin(int32_t value, float delayTime, std::string_view where, bool showanim) {
  // Spending arrives as a negative value and is counted as a positive amount: -300 adds 300 to the
  // achievement.
  if (value < 0) HubTables::Installed().AddAchievement(kSpendGoldAchievement, -value);
  int32_t before = GameRes::getRes(RES_type::GOLD, 0);
  // Listeners run before the counter moves, so they must use the two totals passed here; reading
  // GOLD in a listener still gives the old one.
  OnAddCoin.Emit(before, before + value, delayTime, showanim);
  GameRes::AddRes(RES_type::GOLD, value, where);
}

void DataManager::AddGem(int32_t value, float delayTime, std::string_view where, bool showanim) {
  int32_t before = GameRes::getRes(RES_type::CRYSTAL, 0);
  OnAddGem.Emit(before, before + value, delayTime, showanim);
  GameRes::AddRes(RES_type::CRYSTAL, value, where);
}

void DataManager::AddTicket(int32_t value, float, std::string_view where, bool) {
  GameRes::AddRes(RES_type::SPINTICKET, value, where);
}

void DataManager::AddRes(int32_t value, RES_type resType, float, std::string_view where, bool) {
  GameRes::AddRes(resType, value, where);
}

void DataManager::AddRes(int32_t value, RewardType resType, float, std::string_view where, bool) {
  GameRes::AddRes(resType, value, where);
}

// Works out the difference to the amount held and applies that: with 800 gold and a target of 500,
// AddCoin gets -300, which also counts as spending. Gold, gems and tickets need a live hub and are
// left unchanged without one; the other kinds are set either way.
void DataManager::SetResource(RewardType type, int32_t newAmount, std::string_view desOnAdd) {
  DataManager* hub = Instance();
  switch (type) {
    case RewardType::GOLD:
      if (hub) hub->AddCoin(newAmount - GameRes::getRes(RES_type::GOLD, 0), 0.0f, desOnAdd, true);
      return;
    case RewardType::GEM:
      if (hub) hub->AddGem(newAmount - GameRes::getRes(RES_type::CRYSTAL, 0), 0.0f, desOnAdd, true);
      return;
    case RewardType::SpinTicket:
      if (hub) hub->AddTicket(newAmount - GameRes::getRes(RES_type::SPINTICKET, 0), 0.0f, desOnAdd, false);
      return;
    case RewardType::CHIP_SLOTMACHINE_1: return SetChip(ESlotMachineChip::CHIP_1, newAmount);
    case RewardType::CHIP_SLOTMACHINE_2: return SetChip(ESlotMachineChip::CHIP_2, newAmount);
    case RewardType::CHIP_SLOTMACHINE_3: return SetChip(ESlotMachineChip::CHIP_3, newAmount);
    default: break;
  }
  // CHEST_DROP has the prefix but is kept as a plain resource counter, so it goes on to the last
  // line.
  if (RewardTypeHasPrefix(type, "CHEST_") && type != RewardType::CHEST_DROP) {
    AddChestData(type, newAmount - GetChestData(type));
    return;
  }
  GameRes::AddRes(type, newAmount - GameRes::getRes(type, 0), desOnAdd);
}

void DataManager::GrantTank(RewardType type) {
  HubTables& tables = HubTables::Installed();
  std::vector<HubTank> tanks = tables.Tanks();
  for (size_t i = 0; i < tanks.size(); ++i) {
    if (tanks[i].rewardType != type) continue;
    // Tanks are unlocked by their place in the roster, not by reward kind, so the loop index is
    // the id. Only the first match is granted, and a kind outside the roster changes nothing.
    tables.UnLockTank(static_cast<int>(i));
    SetCurrentTank(tanks[i].keyData);
    if (type == RewardType::TANK_2) SetSpinSpecialGiftIndex(spinSpecialGiftIndex() + 1);
    UISpin::ChangeState();
    MainUITank::ChangeCurrentTank();
    return;
  }
}

void DataManager::ReceiveGift(bool isShowPopup, bool isShowX2, std::string_view where,
                              std::function<void()> hidePopupCb, const GiftList& giftData) {
  GiftList granted = Grant(where, giftData);
  if (isShowPopup) UIGiftPopup::ShowGift(std::move(hidePopupCb), isShowX2, granted);
}

// Works on a copy, so the caller's list keeps its random card kinds while the answer names the
// cards really given.
GiftList DataManager::Grant(std::string_view where, const GiftList& giftData) {
  GiftList granted = giftData;
  for (GiftData& gift : granted) {
    if (RewardTypeHasPrefix(gift.rewardType, "EVOLUTION_CARD_TYPE_")) {
      std::optional<GiftData> card = HubTables::Installed().GetLoopGiftDataRandom(gift.rewardType, kCardGroupLoopLimit);
      // With no group for the kind the card stays unresolved and is counted under its own name.
      if (card) {
        // The drawn card brings its own amount, which must give way to the amount of the gift
        // before the record is replaced.
        card->amount = gift.amount;
        gift = *card;
      }
    }
    const RewardType type = gift.rewardType;
    // Each continue moves on to the next gift; only kinds without a case of their own reach the
    // prefix checks below.
    switch (type) {
      case RewardType::GOLD: AddCoin(gift.amount, 0.0f, where, true); continue;
      case RewardType::GEM: AddGem(gift.amount, 0.0f, where, true); continue;
      case RewardType::SpinTicket: AddTicket(gift.amount, 0.0f, where, false); continue;
      case RewardType::CHIP_SLOTMACHINE_1:
        SetChip(ESlotMachineChip::CHIP_1, GetChip(ESlotMachineChip::CHIP_1) + gift.amount);
        continue;
      case RewardType::CHIP_SLOTMACHINE_2:
        SetChip(ESlotMachineChip::CHIP_2, GetChip(ESlotMachineChip::CHIP_2) + gift.amount);
        continue;
      case RewardType::CHIP_SLOTMACHINE_3:
        SetChip(ESlotMachineChip::CHIP_3, GetChip(ESlotMachineChip::CHIP_3) + gift.amount);
        continue;
      default: break;
    }
    if (RewardTypeHasPrefix(type, "CHEST_")) {
      AddChestData(type, gift.amount);
    } else if (RewardTypeHasPrefix(type, "TANK_")) {
      GrantTank(type);
    } else {
      if (type == RewardType::EVOLUTION_CARD_TANK) {
        // The count is read before AddRes, so the card text gets the old and the new total.
        int32_t count = GameRes::getRes(type, 0);
        TopUICards::SetEvoCardText(count, count + gift.amount, 0.0f, true);
      }
      GameRes::AddRes(type, gift.amount, where);
    }
  }
  return granted;
}

void DataManager::ReceiveGift(bool isShowPopup, bool isShowX2, std::string_view where,
                              std::function<void()> hidePopupCb, std::shared_ptr<GiftList> records) {
  if (!records) return;
  // Grant only reads the records; the popup then receives the shared list itself, still with its
  // original kinds and amounts, beside the resolved copy.
  const GiftList granted = Grant(where, *records);
  if (isShowPopup) UIGiftPopup::ShowKeptGift(std::move(hidePopupCb), isShowX2, granted, std::move(records));
}
