#pragma once
// SkeletonGraphic shows a cut-out skeleton inside a screen: a tank on the home screen's turntable, a
// preview in a popup. It poses the skeleton in real seconds (screens play during a pause) and paints
// every region as a sprite of the interface, so it stacks with the panels around it in sibling
// order. For a tank it also lays the track belt round the wheels, as the battle draws it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/roster/tank_look.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/core/assets.h"
#include "engine/core/signal.h"
#include "engine/drawing/renderable.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/ui/graphic.h"

class Tank;

class SkeletonGraphic : public engine::Graphic, public SkeletonTarget {
 public:
  SkeletonGraphic() { raycastTarget = false; }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;
  void Paint(const engine::UiPaintContext& context) const override;

  /// Takes a model's look: skeleton, skin, a fresh set-up and the looping "Idle" as it says.
  void ShowLook(const TankLook& look) override;
  /// The skeleton a model shows on screen: its table's, or else its battle rig, named after its
  /// key; empty when it has neither.
  static std::string ScreenSkeleton(const Tank& tank, bool second);
  /// Shows a model at its evolution's skin, idling.
  void ShowTank(const Tank& tank);
  /// A fresh skeleton and animation state from `skeleton`; listeners of Events() end.
  void Initialize();
  bool Valid() const;
  /// False (and nothing changes) for a skin the skeleton lacks.
  bool SetSkin(std::string_view skinName);
  /// The skin at this position of the skeleton's skin list.
  bool SetSkinIndex(int index);
  /// The name of the skin at this position; empty when there is none.
  std::string SkinName(int index) const;
  void SetToSetupPose();
  /// Plays an animation on a track now; false for an unknown one.
  bool SetAnimation(int track, std::string_view animationName, bool loopIt);
  /// Seconds of the animation; 0 for an unknown one.
  float AnimationDuration(std::string_view animationName) const;
  /// Named events of the animations that play.
  engine::Signal<const engine::AnimationEvent&>& Events() { return runtime->events; }

  engine::Asset<engine::SkeletonAsset> skeleton;
  std::string skin;
  std::string animation = "Idle";  // on track 0 from the start; empty for the set-up pose
  bool loop = true;
  float unitsToCanvas = 100.0f;  // canvas units per skeleton unit, before the object's scale
  bool drawBelt = true;          // a track belt round the wheel bones, when the art set has one
  // The largest box, in canvas units before the object's scale, that the set-up pose may fill:
  // a bigger model is drawn smaller to fit, about its root. Zero in a direction leaves it free.
  glm::vec2 fitSize{0.0f, 0.0f};

 private:
  struct Runtime {
    std::unique_ptr<engine::Skeleton> skeleton;
    std::unique_ptr<engine::AnimationState> state;
    engine::Signal<const engine::AnimationEvent&> events;
  };
  /// The belt's sprite and the centre line of its tiles, in skeleton space, clockwise.
  struct Belt {
    std::string sprite;
    std::vector<glm::vec2> line;
    bool built = false;  // a model without a belt stays without one until the next rebuild
  };
  void Pose();
  void BuildBelt();

  engine::Uncopied<Runtime> runtime;
  engine::Uncopied<Belt> belt;
  mutable engine::Uncopied<std::vector<engine::SkeletonDraw>> scratch_;
  float fitScale_ = 1.0f;  // from fitSize and the set-up pose's bounds
  void Fit();
};
