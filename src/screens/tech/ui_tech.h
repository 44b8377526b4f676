#pragma once
// UITech is the tech tree screen (TECH): the techs in a horizontal scroll list with the progress bar
// under the cells, and the info panel that opens above a tapped cell and offers the purchase. A tap
// outside the panel, a scroll or a new showing closes it.

#include <glm/vec3.hpp>

#include "data/tech/tech_data.h"
#include "engine/core/lifetime.h"
#include "screens/ui_base.h"

namespace engine {
class EventTrigger;
}
class TechInfo;
class TechItem;
class TechScrollView;

class UITech : public UIBase {
 public:
  static constexpr float kInfoDrop = 80.0f;  // canvas units the panel sits below the tapped point

  /// The cached tech screen, or null.
  static UITech* Cached();

  void Describe(engine::Fields& fields) override;
  void SetUp() override;
  void Show() override;

  void Initialized();
  void HideTechInf();
  void ShowTechInf(int index, const glm::vec3& worldPosition, const TechData::TechDataInfo& dataInfo, TechItem* item);
  /// After a purchase: the last active index moves on, the bar fills to it, every cell redraws.
  void ActiveNewItem();

  engine::Ref<engine::EventTrigger> hideInf;
  engine::Ref<TechScrollView> techScrollView;
  engine::Ref<TechInfo> techInfo;
};
