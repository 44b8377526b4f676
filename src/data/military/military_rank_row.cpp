/*
 * Fills one row of the rank list from the star count and the reward, and pays that reward out when
 * its claim button is pressed. Initialized sorts the row into not reached, already passed or
 * current, and just the current one can offer a claim. Whether today's claim is spent is kept by
 * DataManager, so both methods ask it instead of trusting the row's fields.
 */
#include "data/military/military_rank_row.h"

#include <fmt/format.h>

#include "data/data_hooks.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/military/military_rank.h"
#include "data/quests/table_screen_requests.h"
#include "engine/core/component_types.h"

ENGINE_COMPONENT(MilitaryRank);

namespace {

using mygame::sdk::FormatText;
using mygame::sdk::StateCapText;

// The first entry of the type decides; a reward without one counts as 0.
int AmountOf(const std::vector<GiftData>& gifts, RewardType type) {
  for (const GiftData& gift : gifts) {
    if (gift.rewardType == type) return gift.amount;
  }
  return 0;
}

}  // namespace

void MilitaryRank::Initialized(int rowIndex, int starCount, int buffDame, const std::string& icon,
                               const std::string& name, int levelRequire, const std::vector<GiftData>& reward) {
  index = rowIndex;
  rewardDaily = reward;
  iconSprite = icon;
  nameText = name;
  bonusText = MutilLanguage::getStringWithKeyNormal("Power", "Power") + fmt::format(" +{}%", buffDame);
  const int gold = AmountOf(reward, RewardType::GOLD);
  const int gems = AmountOf(reward, RewardType::GEM);
  goldText = MutilLanguage::getStringWithKey("freq_day", StateCapText::None, FormatText::F_Int, gold, "");
  gemText = MutilLanguage::getStringWithKey("freq_day", StateCapText::None, FormatText::F_Int, gems, "");

  // Cleared before the early returns, so a row filled again does not keep an old claim button.
  claimShown = false;
  if (starCount < levelRequire) {
    requireText = MutilLanguage::getStringWithKey("Require_x", StateCapText::None, FormatText::F_Int, levelRequire,
                                                  fmt::format("Require {}", levelRequire));
    requireShown = true;
    return;
  }
  requireShown = false;
  const std::vector<data::military::MilitaryRank>& rows = MilitaryRankSO::Hub().militaryRank;
  // The last row has no successor to compare with, and testing it first keeps the index below in
  // range. With requirements 0, 10 and 25 and 10 stars, row 1 is current, since 10 < 25, while row
  // 0 is passed.
  const bool last = rowIndex + 1 >= static_cast<int>(rows.size());
  const bool reached = last || starCount < rows[static_cast<size_t>(rowIndex + 1)].requireStar;
  if (!reached) return;
  goldText = std::to_string(gold);
  gemText = std::to_string(gems);
  if (!DataManager::isClaimMilitaryInDay()) {
    claimShown = true;
    claimInteractable = true;
    claimFace = kButtonClaimable;
  }
}

void MilitaryRank::OnClickClaim() {
  if (DataManager::isClaimMilitaryInDay()) return;
  if (DataManager* hub = DataManager::Instance()) hub->ReceiveGift(true, false, "military", nullptr, rewardDaily);
  DataManager::SetIsClaimMilitaryInDay(true);
  claimFace = kButtonClaimed;
  claimInteractable = false;
  claimShown = false;
  MainUIBadges::SetNotification();
  SoundRequests::Play(SoundRequests::Sound::Upgrade);
  if (const DataHooks& hooks = DataHooks::Installed(); hooks.logEvent) hooks.logEvent("get_gift_military");
}
