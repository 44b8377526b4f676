#pragma once
// The reward list that every reward screen shows: one cell a reward, copied from a hidden template
// cell under a layout that arranges them. Cells are reused and never destroyed; a list only grows.
// UIItem is one cell, tinted by the kind of its reward; GiftDataMonoUI is a passive cell that
// hand-built lists fill themselves.

#include <string>
#include <vector>

#include "data/gift_data.h"
#include "data/rewards/gift_event.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Image;
class Text;
class ParticleSystem;
}  // namespace engine

class UIItem : public engine::Component {
 public:
  static constexpr float kSecondBgAlpha = 0.56f;  // every background image after the first

  /// Cell kind of a reward: 0 gold, 1 gem, 2 spin ticket, 3 anything else.
  static int KindOf(RewardType rewardType);

  void Describe(engine::Fields& fields) override;
  void Initialized(RewardType rewardType, const std::string& ic, int amount);

  std::vector<engine::Color> bg_Color;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> amountTxt;
  std::vector<engine::Ref<engine::Image>> bg;
  engine::Ref<engine::ParticleSystem> particleSystem;
};

class RewardListUI : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kGrowStagger = 0.2f;  // seconds between two cells starting to grow

  void Describe(engine::Fields& fields) override;

  void Initialized(GiftList giftData, bool isTween);
  void Initialized(const std::vector<GiftEvent>& giftData, bool isTween);

  engine::Ref<UIItem> uiItem;
  std::vector<engine::Ref<UIItem>> allItems;

 private:
  struct Row {
    RewardType type;
    std::string icon;
    int amount;
  };
  void Fill(const std::vector<Row>& rows, bool isTween);
};

class GiftDataMonoUI : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  int giftId() const { return giftId_; }
  void SetGiftId(int id) { giftId_ = id; }

  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> amountText;

 private:
  int giftId_ = 0;
};
