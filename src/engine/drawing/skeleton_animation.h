#pragma once
// Cut-out skeletons on scene objects.
//
//   "SkeletonAnimation": { "skeleton": "Test/Turret", "skin": "desert", "animation": "Idle",
//                          "loop": true, "sortingLayer": "Units" }
//
// SkeletonAnimation owns a posed skeleton and its AnimationState. In the frame phase it
// advances the state by the frame's game time (times timeScale), applies it, lets game code aim
// bones (Posed), and computes the bones' transforms; drawing only reads them. The skeleton's
// own space is the owner object's local space, so the owner's transform places, scales and
// mirrors it (an x scale of -1 faces it the other way); the world queries here go through it.
//
// Game code drives it with SetAnimation and AddAnimation, and hears events through Events() and
// Notices(), whose listeners end with their owner. Initialize starts over: a fresh skeleton and
// state, the initial animation again, and no animation listeners.
//
// BoneFollower puts its object on a bone every late frame, PointFollower on a point attachment;
// BoneDriver makes a bone follow its object instead of the animation.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/core/assets.h"
#include "engine/core/signal.h"
#include "engine/drawing/renderable.h"
#include "engine/drawing/sprite_asset.h"

namespace engine {

class Renderer;

/// Adds a posed skeleton's regions to a draw list; `place` maps skeleton space to the list's
/// units, and the style's colour tints every slot. For the world pass and for screens.
void SubmitSkeleton(DrawList& list, Renderer& renderer, const Skeleton& skeleton, const Affine2& place,
                    const DrawStyle& style, std::vector<SkeletonDraw>& scratch);

class SkeletonAnimation : public Renderable {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  bool Animates() const override { return true; }
  void Animate() override;
  void Submit(const DrawContext& context) const override;
  bool Bounds(float unitsPerPixel, WorldRect& bounds) const override;

  /// Builds a fresh skeleton and state from the data, with the skin and the initial animation
  /// posed at its start, and drops every animation listener. Asked for from a listener, it
  /// happens once that notice is over.
  void Initialize();
  bool Valid() const { return runtime->skeleton != nullptr; }

  /// Null until the data is loaded (a missing skeleton stays null).
  Skeleton* GetSkeleton() { return runtime->skeleton.get(); }
  const Skeleton* GetSkeleton() const { return runtime->skeleton.get(); }
  AnimationState* State() { return runtime->state.get(); }

  TrackEntry* SetAnimation(int track, std::string_view name, bool loopIt);
  TrackEntry* AddAnimation(int track, std::string_view name, bool loopIt, float delay = 0.0f);
  TrackEntry* SetEmptyAnimation(int track, float mixDuration);
  void ClearTrack(int track);
  bool SetSkin(std::string_view name);

  /// Keyed events, with the entry that played them.
  Signal<const AnimationEvent&, TrackEntry&>& Events() { return runtime->events; }
  /// Every notice of every entry: start, interrupt, end, complete, dispose, event.
  Signal<const TrackNotice&>& Notices() { return runtime->notices; }
  /// After the animation is applied and before bone transforms are computed: aim bones here.
  /// Kept over Initialize.
  Signal<SkeletonAnimation&>& Posed() { return *posed; }

  /// Recomputes the bones' transforms after game code changed bone values outside Posed.
  void UpdateWorld();

  /// A bone's transform from its own space to the world, through the owner object.
  std::optional<glm::mat3> BoneWorldMatrix(std::string_view bone) const;
  std::optional<glm::vec2> BoneWorldPosition(std::string_view bone) const;
  /// A point attachment in the world.
  std::optional<SkeletonPoint> WorldPoint(std::string_view slot, std::string_view point) const;
  /// Skeleton space to the world: the owner's transform.
  glm::mat3 SkeletonToWorld() const;

  Asset<SkeletonAsset> skeleton;
  std::string skin;
  std::string animation;  // played on track 0 from the start; empty for the setup pose
  bool loop = true;
  float timeScale = 1.0f;
  float defaultMix = 0.0f;    // crossfade seconds between animations without their own mix
  bool unscaledTime = false;  // real seconds, for screens that play during a pause
  Color color = colors::kWhite;

 private:
  struct Runtime {
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    Signal<const AnimationEvent&, TrackEntry&> events;
    Signal<const TrackNotice&> notices;
    bool updating = false;
    bool reinitialize = false;
  };
  void Build();

  Uncopied<Runtime> runtime;
  Uncopied<Signal<SkeletonAnimation&>> posed;
  mutable Uncopied<std::vector<SkeletonDraw>> scratch;
};

/// Puts its object on a bone of a skeleton every late frame: a muzzle flash on a barrel, a
/// wheel's dust on its bone. With followFlip the object mirrors when the bone does.
class BoneFollower : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;

  Ref<SkeletonAnimation> skeleton;  // none: the first one in this object's parents
  std::string bone;
  bool followPosition = true;
  bool followRotation = true;
  bool followFlip = true;

 private:
  SkeletonAnimation* Target() const;
};

/// Puts its object on a point attachment of the skeleton's current skin every late frame: a
/// weapon at the tip of whichever spike or prow the skin wears. Only the position follows, so the
/// object keeps the facing and tilt of its parents. A skin without the point leaves the object
/// where it was; Found() says whether the last late frame saw the point.
class PointFollower : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;

  bool Found() const { return found; }

  Ref<SkeletonAnimation> skeleton;  // none: the first one in this object's parents
  std::string slot;
  std::string point;  // empty: named like its slot

 private:
  bool found = false;
};

/// Makes a bone follow its object, whatever the animation says: a wheel bone on a physics wheel,
/// a barrel aimed by game code. Its children go along.
class BoneDriver : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<SkeletonAnimation> skeleton;  // none: the first one in this object's parents
  std::string bone;
  bool drivePosition = true;
  bool driveRotation = true;

 private:
  void Drive(SkeletonAnimation& animation) const;
  SkeletonAnimation* Target() const;
  Uncopied<Ref<SkeletonAnimation>> connectedTo;
  Uncopied<uint64_t> connection;
};

}  // namespace engine
