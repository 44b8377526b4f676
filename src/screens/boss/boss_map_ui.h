#pragma once
// BossMapUI is the entry of boss-fight mode: today's bosses, one slot at a time behind the arrows,
// each with its skeleton, the fights left today and the time to the daily reset, the attack button,
// and two tabs: the reward tiers earned with boss-mode experience (BossRewardOb rows, claimed one by
// one) and the global boss ranking. It has no screen id: the mode screen makes a fresh copy on every
// visit, and the copy destroys itself when hidden. The chosen slot, curBoss, outlives the copies, and the
// battle's end counts the fight against it.

#include <string>
#include <vector>

#include "data/boss/boss_data.h"
#include "data/catalogue/boss_map_ui.h"
#include "engine/core/lifetime.h"
#include "online/player_data_rank.h"
#include "screens/ui_base.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine
class RankScrollView;
class RankObject;
class RewardListUI;
class SkeletonGraphic;

/// One reward tier of the rewards tab.
class BossRewardOb : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  /// Tier `index` (from 1) with its gifts and rank icon.
  void Initialized(int index, const BossRewardData& rewardData, const std::string& ic);
  void ClaimGift();

  engine::Ref<engine::Image> icon;
  std::vector<std::string> buttonIcon;  // claim button faces: 0 plain, 1 claimable
  engine::Ref<engine::Text> rankIndex;
  engine::Ref<RewardListUI> rewardListUI;
  BossRewardData bossRewardData;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::Object> complete;  // the claimed mark
  int id = 0;
};

// In a namespace of its own: the saved state below the screens keeps a class of the same name
// that holds curBoss.
namespace ui {

class BossMapUI : public UIBase, public ::BossMapUI {
 public:
  static constexpr int kBaseFightsInDay = 2;
  static constexpr float kRankWaitSeconds = 4.0f;
  static constexpr float kReloadSeconds = 300.0f;
  static constexpr float kReloadPanelSeconds = 8.0f;
  static constexpr float kHideAfterAttack = 0.025f;
  static constexpr float kAttackLabelY = -16.5f;

  /// Fights allowed in a slot today: two, and the VIP level's extra ones.
  static int MaxKillInDay();

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;
  void Hide(bool hasShowOutAnim) override;
  void OnFrame() override;

  /// Hides the mode and home screens, then this one.
  void OnHide();
  void LoadBossData();
  void InitializedRewardList();
  void PlayBossMode();
  void OnClickLeft();
  void OnClickRight();
  void OnClickRank();
  void OnClickReward();
  void TruthRanking(const PlayerDataRank& playerData, int defaultTop);
  int getIndexByRankBossMode(const PlayerDataRank& playerData) const;
  int getIndexByRank(const PlayerDataRank& playerData) const { return getIndexByRankBossMode(playerData); }
  /// "hh:mm:ss" to the end of the local day, plus the second the reset waits.
  static std::string ResetCountdown(int64_t localMs);

  std::vector<BossRewardData> rewardData;
  engine::Ref<BossRewardOb> bossRewardOb;
  std::vector<engine::Ref<BossRewardOb>> allBossRewardObs;
  std::vector<std::string> iconTopSprite;
  engine::Ref<RankScrollView> rankScrollView;
  engine::Ref<RankObject> user;
  engine::Ref<engine::Object> notConnect;
  engine::Ref<engine::Button> leftBtn, rightBtn, attackBtn, rankingBtn, rewardBtn;
  engine::Ref<engine::Object> rewardTab, rankingTab;
  engine::Ref<engine::Text> count;
  engine::Ref<engine::Image> progressExp;
  engine::Ref<engine::Text> exp, level, resetTime;
  engine::Ref<engine::RectTransform> attackText;
  engine::Ref<engine::Text> bossName, bossLevelPass;
  engine::Ref<SkeletonGraphic> skeletonGraphic;
  engine::Ref<engine::Object> lockObj;
  std::vector<std::string> btnSprite;  // attack button faces: 0 available, 1 spent or locked
  /// Tab header faces: 0 open, 1 closed.
  std::vector<std::string> tabSprite;
  int bossID = 0;
  float lastTimeRefresh = 0.0f;
  bool isLoading = false;
  int WaitRefreshTime = 0;

 private:
  std::vector<int> Slots() const;
  void SetTabs(bool rewards);
  void LoadRanking();
  engine::Routine WaitRanking(float started);
  void HideLoading();
};

}  // namespace ui
