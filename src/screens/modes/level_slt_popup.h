#pragma once
// The level popup of the adventure map: the level's three difficulties (each playable once the one
// before is cleared), the first-clear reward of the chosen one, the booster row and the fight button.
// It lives inside the map and is judged afresh every time it opens.

#include <functional>
#include <string>
#include <vector>

#include "data/level/level_diff.h"
#include "data/tables/basedata/b_data.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
namespace ui::booster {
class BoosterCtrlUI;
}
class LevelDiffGroup;

/// One difficulty button; its key is its difficulty.
class BtnChooseDiff : public master::generic::data::basedata::BDataMono<ELevelDiff> {
 public:
  void Describe(engine::Fields& fields) override;

  void SetOnClick(std::function<void()> callback);
  void UnLock();
  void Lock();
  void ActiveImageCurrentBtn(bool isActive);

  engine::Ref<engine::Object> unlockObject;  // the lock overlay
  engine::Ref<engine::Object> chooseBtn;     // the chosen marker
};

class BtnChooseDiffGroup : public master::generic::data::basedata::BDataGroupMono<BtnChooseDiff, ELevelDiff, int> {
 public:
  void Setup() override;
  /// The marker on exactly the rows of that difficulty.
  void ChooseCurrentImageBtn(ELevelDiff diff);
};

class LevelSltPopup : public engine::Component {
 public:
  static constexpr float kFightWithBoostersX = 294.0f;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

  void onClickLevelDiff(ELevelDiff diff);
  void OnClickFight();
  void OnClickClose();
  void SetUpBooster();

  /// Difficulties cleared on thisLevel, 0 to 3.
  int Cleared() const;

  engine::Ref<BtnChooseDiffGroup> GroupBtnDiff;
  std::vector<std::string> btSpr;  // fight button: 0 locked difficulty, 1 playable
  engine::Ref<engine::Image> playImg;
  engine::Ref<engine::Text> coinText, evolveText, gemText;
  engine::Ref<engine::Object> goldTickIcon, evolveTickIcon, gemTickIcon;
  engine::Ref<engine::Button> fightBtn, closeBtn;
  engine::Ref<engine::Text> header;
  int thisLevel = 1;
  engine::Ref<ui::booster::BoosterCtrlUI> boosterCtrl;
  ELevelDiff diff = ELevelDiff::EASY;
  bool isLoad = false;

 private:
  LevelDiffGroup* levelDiffGroup = nullptr;
};
