#pragma once
// TankEvolutionView draws the garage's evolution panel from the TankEvolution beside it: the current
// and next look with their star rows and numbers, the card counts and the step's price, and the
// result panel with its preview, effect and close button while a step plays. Its buttons act
// through the panel.

#include <vector>

#include "data/roster/tank_look.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine
class ImageChange;
class SkeletonGraphic;

class TankEvolutionView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  /// Follows the panel's result show, which changes while a step plays.
  void OnFrame() override;
  /// Shows everything the panel holds now.
  void Refresh();

  engine::Ref<SkeletonGraphic> curTank, nextTank, evoTankPreview;
  engine::Ref<engine::Text> priceEvolve, priceEvolveCard, priceTankEvolveCard;
  std::vector<engine::Ref<ImageChange>> curStarImages, nextStarImages;
  engine::Ref<engine::Object> evolveTutorial, evoPanel, lockOb, noLockOb;
  engine::Ref<engine::Image> iconTankEvoCard;
  std::vector<engine::Ref<engine::Text>> hp, damage, speed;  // current, next
  engine::Ref<engine::Button> evolveBtn, evolveCompleteBtn;
  engine::Ref<engine::ParticleSystem> evoFx;

 private:
  void ShowLook(SkeletonGraphic* graphic, const TankLook& look, TankLook& shown);
  void ShowResult();

  TankLook shownCur_, shownNext_, shownPreview_;
};
