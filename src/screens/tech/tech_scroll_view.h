#pragma once
// TechScrollView fills the tech tree's scroll list: each cell the list shows is bound to its tech,
// and the progress bar under the cells fills from the first cell shown up to the last tech bought.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class LoopScrollList;
class Object;
class RectTransform;
}  // namespace engine

class TechScrollView : public engine::Component {
 public:
  static constexpr float kCellPitch = 406.0f;  // canvas units from one cell to the next
  static constexpr float kFillSeconds = 0.5f;

  void Describe(engine::Fields& fields) override;
  /// Follows the list as it lays its cells out: the bar moves with the first cell shown.
  void OnFrame() override;

  void Initialized();
  void ProvideData(engine::Object& cell, int idx);
  void OnValueChange();
  void RefreshFillBar();
  void LerpFillBar();
  void RefreshAll();
  /// The bar's fill for the cells shown now: the share of them up to the last tech bought.
  float FillTarget() const;

  engine::Ref<engine::LoopScrollList> list;
  std::string hideBgSprites;
  std::vector<std::string> ralityBgSprites;  // rank badge: 0 not yet unlocked, 1 unlocked
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::RectTransform> fillBar;
  engine::Ref<engine::RectTransform> fillBarRoot;
  engine::TweenHandle fillTw;

 private:
  /// The first data index shown and how many cells are shown.
  std::pair<int, int> ShownSpan() const;
  void PlaceFillBar();

  bool subscribed_ = false;
  std::pair<int, int> placedSpan_{-1, -1};
};
