/*
 * Plays skeletal animation on objects and links bones and objects in both directions.
 * SkeletonAnimation advances its state, applies it to the skeleton, emits its posed signal and
 * then computes the world transforms; BoneDriver listens to that signal and steers a bone from its
 * object. BoneFollower and PointFollower go the other way and place their objects from the pose in
 * OnLateFrame. Build makes the skeleton and its state together, and the calls that need them build
 * on demand.
 */
#include "engine/drawing/skeleton_animation.h"

#include <glm/glm.hpp>

#include <cmath>

#include "engine/anim/skeleton_data.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace engine {

ENGINE_COMPONENT(SkeletonAnimation);
ENGINE_COMPONENT(BoneFollower);
ENGINE_COMPONENT(PointFollower);
ENGINE_COMPONENT(BoneDriver);

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;
// In the same order as a draw's corners, since SubmitSkeleton pairs the two by index.
constexpr std::array<glm::vec2, 4> kRegionUvs{glm::vec2{0.0f, 0.0f}, glm::vec2{1.0f, 0.0f}, glm::vec2{1.0f, 1.0f},
                                              glm::vec2{0.0f, 1.0f}};
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

// The angle of a direction in degrees, from 0 up to but not including 360.
float DegreesOf(glm::vec2 direction) {
  float degrees = std::atan2(direction.y, direction.x) * kRadiansToDegrees;
  if (degrees < 0.0f) degrees += 360.0f;
  // A tiny negative angle plus 360 rounds to exactly 360 in a float, which this turns into 0.
  return degrees >= 360.0f ? degrees - 360.0f : degrees;
}

// Negative for a transform that mirrors, which is how BoneFollower detects a flip.
float Determinant(const glm::mat3& m) { return m[0][0] * m[1][1] - m[0][1] * m[1][0]; }

Color ToColor(const glm::vec4& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// Adds one quad per collected draw, in the order the skeleton gives them. A draw whose sprite is
// not found is skipped and the rest still appear. The scratch vector is overwritten, so its
// contents mean nothing between calls.
void SubmitSkeleton(DrawList& list, Renderer& renderer, const Skeleton& skeleton, const Affine2& place,
                    const DrawStyle& style, std::vector<SkeletonDraw>& scratch) {
  scratch.clear();
  skeleton.CollectDraws(scratch);
  for (const SkeletonDraw& draw : scratch) {
    const Sprite sprite = renderer.FindSprite(draw.sprite);
    if (!sprite.Valid()) continue;
    std::array<Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
      vertices[i] = {place.Apply(draw.corners[i]), kRegionUvs[i], ToColor(draw.color)};
    }
    DrawStyle slotStyle = style;
    // A slot can turn additive blending on but not off: a style that is already additive stays so.
    if (draw.blend == SlotBlend::Additive) slotStyle.blend = BlendMode::Additive;
    list.AddTriangles(&sprite, vertices, kQuad, slotStyle);
  }
}

// ---------------------------------------------------------------------------------------------
// SkeletonAnimation

void SkeletonAnimation::Describe(Fields& fields) {
  Renderable::Describe(fields);
  fields("skeleton", skeleton);
  fields("skin", skin);
  fields("animation", animation);
  fields("loop", loop);
  fields("timeScale", timeScale);
  fields("defaultMix", defaultMix);
  fields("unscaledTime", unscaledTime);
  fields("color", color);
}

void SkeletonAnimation::OnCreate() {
  Renderable::OnCreate();
  // SetAnimation or SetSkin may have built it earlier, and building again would discard what they
  // set.
  if (!Valid()) Build();
}

// A listener may call this from inside the state's Update. Building at once would destroy the
// state while it runs, so the request is noted and Animate carries it out after Update returns.
void SkeletonAnimation::Initialize() {
  if (runtime->updating) {
    runtime->reinitialize = true;
    return;
  }
  Build();
}

void SkeletonAnimation::Build() {
  Runtime& r = *runtime;
  r.state.reset();
  r.skeleton.reset();
  r.events.Clear();
  r.notices.Clear();
  r.reinitialize = false;
  const SkeletonAsset* asset = skeleton.Get();
  // Without an asset both skeleton and state stay null, which the other methods check for. An
  // unset reference is silent; one that names a skeleton that cannot be found is logged.
  if (!asset) {
    if (!skeleton.Empty()) Log::Error("{}: SkeletonAnimation: no skeleton \"{}\"", Obj().Path(), skeleton.path);
    return;
  }
  r.skeleton = std::make_unique<Skeleton>(asset->data);
  if (!skin.empty() && !r.skeleton->SetSkin(skin)) {
    Log::Error("{}: SkeletonAnimation: {} has no skin \"{}\"", Obj().Path(), skeleton.path, skin);
  }
  r.skeleton->SetSlotsToSetupPose();
  r.state = std::make_unique<AnimationState>(asset->data);
  r.state->SetDefaultMix(defaultMix);
  // Forwards every notice, and passes animation events on a second time through their own signal
  // with the event and its track entry.
  r.state->AddListener([this](const TrackNotice& notice) {
    Runtime& now = *runtime;
    now.notices.Emit(notice);
    if (notice.type == TrackNoticeType::Event && notice.event && notice.entry) {
      now.events.Emit(*notice.event, *notice.entry);
    }
  });
  if (!animation.empty()) r.state->SetAnimation(0, animation, loop);
  // Poses the skeleton right away, so bones can be read and drawn before the first Animate.
  r.state->Apply(*r.skeleton);
  r.skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::Animate() {
  Runtime& r = *runtime;
  if (!r.state) return;
  const Time& time = GetTime();
  const float dt = (unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * timeScale;
  r.updating = true;
  try {
    r.state->Update(dt);
  } catch (...) {
    // Without this, a throw would leave the flag up and Initialize would keep deferring instead of
    // building.
    r.updating = false;
    throw;
  }
  r.updating = false;
  // Build has already applied the new first pose, so this frame ends here without the posed
  // signal.
  if (r.reinitialize) {
    Build();
    return;
  }
  // The order matters: Apply writes the animated pose, the signal lets drivers override bones, and
  // the world transforms come last so that they take the overrides in.
  r.state->Apply(*r.skeleton);
  posed->Emit(*this);
  r.skeleton->UpdateWorldTransform();
}

void SkeletonAnimation::UpdateWorld() {
  if (runtime->skeleton) runtime->skeleton->UpdateWorldTransform();
}

// Builds first if needed, so it works before OnCreate. Returns null when there is no skeleton to
// animate.
TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loopIt) {
  if (!Valid()) Build();
  return runtime->state ? runtime->state->SetAnimation(track, name, loopIt) : nullptr;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loopIt, float delay) {
  if (!Valid()) Build();
  return runtime->state ? runtime->state->AddAnimation(track, name, loopIt, delay) : nullptr;
}

TrackEntry* SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
  if (!Valid()) Build();
  return runtime->state ? runtime->state->SetEmptyAnimation(track, mixDuration) : nullptr;
}

void SkeletonAnimation::ClearTrack(int track) {
  if (runtime->state) runtime->state->ClearTrack(track);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  if (!Valid()) Build();
  if (!runtime->skeleton || !runtime->skeleton->SetSkin(name)) return false;
  // Stored on success alone, so a later Build uses the new skin and a wrong name leaves the old
  // one in place.
  skin = std::string(name);
  return true;
}

glm::mat3 SkeletonAnimation::SkeletonToWorld() const { return Obj().WorldMatrix(); }

std::optional<glm::mat3> SkeletonAnimation::BoneWorldMatrix(std::string_view bone) const {
  const Skeleton* posedSkeleton = GetSkeleton();
  if (!posedSkeleton) return std::nullopt;
  const BoneData* data = posedSkeleton->Data().FindBone(bone);
  if (!data) return std::nullopt;
  // Read from right to left: the bone's matrix leads to skeleton space, and the object's leads
  // from there to the world.
  return SkeletonToWorld() * posedSkeleton->Bones()[static_cast<size_t>(data->index)].WorldMatrix();
}

std::optional<glm::vec2> SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
  const std::optional<glm::mat3> m = BoneWorldMatrix(bone);
  if (!m) return std::nullopt;
  // The third column of the matrix is the translation, hence the bone's origin.
  return glm::vec2((*m)[2]);
}

std::optional<SkeletonPoint> SkeletonAnimation::WorldPoint(std::string_view slot, std::string_view point) const {
  const Skeleton* posedSkeleton = GetSkeleton();
  if (!posedSkeleton) return std::nullopt;
  std::optional<SkeletonPoint> found = posedSkeleton->FindPoint(slot, point);
  if (!found) return std::nullopt;
  const glm::mat3 toWorld = SkeletonToWorld();
  const float radians = found->rotation / kRadiansToDegrees;
  // The angle is carried over as a direction, not by adding rotations, so mirroring and uneven
  // scale come out right. Under an object mirrored in x, a point at 30 degrees ends up at 150.
  const glm::vec2 direction = glm::mat2(toWorld) * glm::vec2(std::cos(radians), std::sin(radians));
  return SkeletonPoint{glm::vec2(toWorld * glm::vec3(found->position, 1.0f)), DegreesOf(direction)};
}

void SkeletonAnimation::Submit(const DrawContext& context) const {
  const Skeleton* posedSkeleton = GetSkeleton();
  if (!posedSkeleton) return;
  SubmitSkeleton(context.list, context.renderer, *posedSkeleton, ToAffine(SkeletonToWorld()), Style(color, false),
                 *scratch);
}

bool SkeletonAnimation::Bounds(float, WorldRect& bounds) const {
  const Skeleton* posedSkeleton = GetSkeleton();
  if (!posedSkeleton) return false;
  // Shares the scratch vector with Submit, which is possible because both refill it before
  // reading.
  std::vector<SkeletonDraw>& draws = *scratch;
  draws.clear();
  posedSkeleton->CollectDraws(draws);
  if (draws.empty()) return false;
  const Affine2 place = ToAffine(SkeletonToWorld());
  bool first = true;
  for (const SkeletonDraw& draw : draws) {
    for (glm::vec2 corner : draw.corners) {
      const glm::vec2 p = place.Apply(corner);
      // The first corner replaces whatever the caller's rectangle held; the others widen it.
      bounds = first ? WorldRect{p, p} : bounds.Union({p, p});
      first = false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// BoneFollower

void BoneFollower::Describe(Fields& fields) {
  fields("skeleton", skeleton);
  fields("bone", bone);
  fields("followPosition", followPosition);
  fields("followRotation", followRotation);
  fields("followFlip", followFlip);
}

SkeletonAnimation* BoneFollower::Target() const {
  // An explicit reference wins over the search through the parents.
  if (SkeletonAnimation* given = skeleton.Get()) return given;
  return Obj().GetComponentInParent<SkeletonAnimation>();
}

void BoneFollower::OnLateFrame() {
  SkeletonAnimation* target = Target();
  if (!target) return;
  const std::optional<glm::mat3> world = target->BoneWorldMatrix(bone);
  if (!world) return;
  Object& self = Obj();
  if (followPosition) self.SetPosition(glm::vec2((*world)[2]));
  if (!followRotation && !followFlip) return;
  const bool boneMirrored = Determinant(*world) < 0.0f;
  // Flips when exactly one of bone and object is mirrored. Negating x changes the sign of the
  // determinant, so a scale of (2, 2) becomes (-2, 2), and the next frame finds them in agreement.
  if (followFlip && (Determinant(self.WorldMatrix()) < 0.0f) != boneMirrored) {
    glm::vec3 scale = self.LocalScale();
    scale.x = -scale.x;
    self.SetLocalScale(scale);
  }
  if (followRotation) {
    // Rotation() of a mirrored object is the angle of its flipped x axis.
    const glm::vec2 axis{(*world)[0][0], (*world)[0][1]};
    // Measured anew, because the flip above may just have changed it.
    const bool selfMirrored = Determinant(self.WorldMatrix()) < 0.0f;
    // With the bone's axis at 30 degrees, a mirrored object is set to 210, so that its flipped x
    // axis points along the bone.
    self.SetRotation(DegreesOf(selfMirrored ? -axis : axis));
  }
}

// ---------------------------------------------------------------------------------------------
// PointFollower

void PointFollower::Describe(Fields& fields) {
  fields("skeleton", skeleton);
  fields("slot", slot);
  fields("point", point);
}

// An empty point name falls back to the slot's name. When the point is missing, found turns false
// and the object stays where it was. The point's rotation is not used.
void PointFollower::OnLateFrame() {
  SkeletonAnimation* target = skeleton.Get() ? skeleton.Get() : Obj().GetComponentInParent<SkeletonAnimation>();
  const std::optional<SkeletonPoint> at =
      target ? target->WorldPoint(slot, point.empty() ? slot : point) : std::nullopt;
  found = at.has_value();
  if (found) Obj().SetPosition(at->position);
}

// ---------------------------------------------------------------------------------------------
// BoneDriver

void BoneDriver::Describe(Fields& fields) {
  fields("skeleton", skeleton);
  fields("bone", bone);
  fields("drivePosition", drivePosition);
  fields("driveRotation", driveRotation);
}

SkeletonAnimation* BoneDriver::Target() const {
  if (SkeletonAnimation* given = skeleton.Get()) return given;
  // The search begins at the parent, so a skeleton on this object itself has to be given
  // explicitly.
  const Object* parent = Obj().Parent();
  return parent ? parent->GetComponentInParent<SkeletonAnimation>() : nullptr;
}

// Remembers the skeleton it connects to, so OnDisable leaves that same one even if the reference
// or the parent has changed since. Without a target nothing is connected until the next enable.
void BoneDriver::OnEnable() {
  SkeletonAnimation* target = Target();
  if (!target) return;
  *connectedTo = Ref<SkeletonAnimation>(target);
  *connection = target->Posed().Connect(this, [this](SkeletonAnimation& animation) { Drive(animation); });
}

void BoneDriver::OnDisable() {
  SkeletonAnimation* target = connectedTo->Get();
  if (!target) return;
  target->Posed().Disconnect(*connection);
  if (Skeleton* posedSkeleton = target->GetSkeleton()) {
    // Releases the bone, which would otherwise keep its last follow target.
    if (Bone* driven = posedSkeleton->FindBone(bone)) driven->StopFollowing();
  }
  connectedTo->Reset();
}

// Runs inside the posed signal, before the world transforms are computed, so the bone takes its
// target in the same frame. With neither flag set the bone is left alone.
void BoneDriver::Drive(SkeletonAnimation& animation) const {
  Skeleton* posedSkeleton = animation.GetSkeleton();
  Bone* driven = posedSkeleton ? posedSkeleton->FindBone(bone) : nullptr;
  if (!driven) return;
  // Bones follow targets in skeleton space, so the object's position and x axis are brought there
  // from the world.
  const glm::mat3 toSkeleton = glm::inverse(animation.SkeletonToWorld());
  const glm::vec2 position = glm::vec2(toSkeleton * glm::vec3(glm::vec2(Obj().Position()), 1.0f));
  const glm::vec2 axis = glm::mat2(toSkeleton) * Obj().Right();
  if (drivePosition && driveRotation) {
    driven->FollowWorld(position, DegreesOf(axis));
  } else if (driveRotation) {
    driven->FollowWorldRotation(DegreesOf(axis));
  } else if (drivePosition) {
    // Keep the rotation the bone's own: the pose it would take without following.
    driven->StopFollowing();
    // Recomputed so that WorldRotation below reads the bone's own rotation for this frame, not one
    // left over from following.
    posedSkeleton->UpdateWorldTransform();
    driven->FollowWorld(position, driven->WorldRotation());
  }
}

}  // namespace engine
