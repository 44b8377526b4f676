#pragma once
// Small pieces that garage layouts may carry: a roster button that shows a model's lock and rarity
// (SelectTank), a row of rarity stars (TankStar), a tank cell that knows its garage (TankSltBtn),
// and the popup of a tank won in battle that leads into the garage (TankGift).

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine
class SkeletonGraphic;
class Tank;
class UpgradeUI;

class SelectTank : public engine::Component {
 public:
  static constexpr int kEffects = 4;

  void Describe(engine::Fields& fields) override;
  /// The lock shows on a locked model; the button takes its rarity's colour.
  void Initialized(const Tank& tank);
  /// Only the effect of the model's rarity shows.
  void Select(const Tank& tank);
  void UnSelect(const Tank& tank);

  engine::Ref<engine::Image> icon, bg;
  engine::Ref<engine::Object> lockOb;
  std::vector<engine::Color> btnColor;  // one a rarity
  std::vector<engine::Ref<engine::Object>> effectBtn;
};

class TankStar : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Child i shows when i ≤ rality + 1; the evolution level is not used.
  void SetStar(int elvove, int rality);

  std::vector<std::string> starSpite;
};

class TankSltBtn : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void SetUp(UpgradeUI* upgradeUI);
  void OnClickBtn() {}

  engine::Ref<engine::Object> thisTank;
  engine::Ref<engine::Image> tankAvatar;
  engine::Ref<UpgradeUI> upgradeUI;
};

class TankGift : public UIBase {
 public:
  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Hide(bool hasShowOutAnim) override;
  /// Leaves the battle for the garage.
  void ReceiveTank();

  engine::Ref<engine::Button> receiveBt;
  engine::Ref<SkeletonGraphic> skeletonGraphic;
};
