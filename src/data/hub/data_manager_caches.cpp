// Server notices and redeemed gift codes, and the subscription gifts.
#include "data/hub/data_manager.h"
#include "data/hub/hub_screen_requests.h"
#include "data/store/player_prefs_base.h"
#include "framework/save/binary_cache.h"

using Master::SaveLoad::S_BinaryU;
using mygame::sdk::GameRes;
using mygame::sdk::PlayerPrefsBase;

int32_t DataManager::isFirstCreateCache() {
  return PlayerPrefsBase::Instance().getInt("key_first_create_cache_gift_code", 0);
}
void DataManager::SetIsFirstCreateCache(int32_t v) {
  PlayerPrefsBase::Instance().setInt("key_first_create_cache_gift_code", v);
}

void DataManager::LoadCacheNotiServer() {
  auto loaded = S_BinaryU::LoadClassData<FileCacheNotiServer>(kNoticeCacheFile);
  // A file that loads but holds no notices is replaced by a fresh cache, just like a missing one.
  if (!loaded || loaded->listNoti.empty()) loaded = FileCacheNotiServer{};
  m_fileCacheNotiServer = std::move(*loaded);
  m_fileCacheNotiServer->Init();
  m_fileCacheNotiServer->UpdateData(Now());
}

void DataManager::AddCacheNotiServer(const FileCacheNotiServer& data) {
  if (!m_fileCacheNotiServer) m_fileCacheNotiServer = FileCacheNotiServer{};
  m_fileCacheNotiServer->AddNoti(data);
  // The list is brought up to date before saving, so the file holds the state after the update,
  // not just the added notice.
  m_fileCacheNotiServer->UpdateData(Now());
  SaveCacheNotiServer();
}

void DataManager::SaveCacheNotiServer() {
  if (m_fileCacheNotiServer) S_BinaryU::SaveClassData(*m_fileCacheNotiServer, kNoticeCacheFile);
}

// Answers the index of the first notice that is neither shown nor over, or -1. A notice whose
// timeEnd equals the current time counts as over.
int16_t DataManager::GetCurNotiServer() const {
  if (!m_fileCacheNotiServer) return -1;
  const int64_t now = Now();
  const auto& list = m_fileCacheNotiServer->listNoti;
  // The bound keeps the index within the int16_t result: the last entry looked at is 32766.
  for (size_t i = 0; i < list.size() && i < static_cast<size_t>(INT16_MAX); ++i) {
    if (!list[i].hasShow && list[i].timeEnd > now) return static_cast<int16_t>(i);
  }
  return -1;
}

// Two answers depend on the first-create flag: with no list and the flag at 0 any code passes,
// while with the flag at 1 a missing or empty list refuses them all. Otherwise the list itself
// decides.
bool DataManager::CanReceiveGiftCode(std::string_view input) {
  // Once a code has been recorded on this device, a lost list would let every code through again.
  if (isFirstCreateCache() == 1 && (!m_giftCodeCache || m_giftCodeCache->listGiftCodeCache.empty())) return false;
  return !m_giftCodeCache || m_giftCodeCache->CanReceiveGiftCode(input);
}

void DataManager::AddGiftCode(std::string_view giftCodeId) {
  if (!m_giftCodeCache) m_giftCodeCache = GiftCodeCache{};
  m_giftCodeCache->AddGiftCode(giftCodeId, kGiftCodeCacheFile);
  // Only a code the server accepted is recorded: this is the moment the list starts to matter.
  if (isFirstCreateCache() == 0) SetIsFirstCreateCache(1);
}

namespace {

// Gives the sub_ and vip_ ids of a period the same tag, which goes into the resource calls as
// their source. Every id not named here gets the three-month tag.
std::string SubscriptionTag(const std::string& skuId) {
  if (skuId == "sub_week" || skuId == "vip_week") return "sub_week";
  if (skuId == "sub_month" || skuId == "vip_month") return "sub_month";
  return "sub_three_month";
}

}  // namespace

void DataManager::OnReceiveSub(const std::string& skuId, int daily) {
  // Only daily == 1 is handled here, and it is passed on as day 0; other values keep their number
  // and go through the daily handler.
  if (daily != 1) return OnReceiveDailySub(skuId, daily);
  ReceiveSubGift(true, false, SubscriptionTag(skuId), nullptr, InappRequests::periodSub(skuId), 0,
                 subscription.subWeek);
}

void DataManager::OnReceiveDailySub(const std::string& skuId, int daily) {
  ReceiveSubGift(true, false, SubscriptionTag(skuId), nullptr, InappRequests::periodSub(skuId), daily,
                 subscription.subWeek);
}

// Pays gold, gems, spin tickets and tanks directly instead of through Grant, so no random card is
// resolved here and the popup gets the list as it came in.
void DataManager::ReceiveSubGift(bool isShowPopup, bool isShowX2, std::string_view where,
                                 std::function<void()> hidePopupCb, int dayTotal, int daily, const GiftList& giftData) {
  for (const GiftData& gift : giftData) {
    switch (gift.rewardType) {
      case RewardType::GOLD: AddCoin(gift.amount, 0.0f, where, true); break;
      case RewardType::GEM: AddGem(gift.amount, 0.0f, where, true); break;
      case RewardType::SpinTicket: AddTicket(gift.amount, 0.0f, where, false); break;
      default:
        if (RewardTypeHasPrefix(gift.rewardType, "TANK_")) GrantTank(gift.rewardType);
        break;
    }
  }
  if (isShowPopup) UISubGiftPopup::ShowGift(std::move(hidePopupCb), daily, dayTotal, isShowX2, giftData);
}
