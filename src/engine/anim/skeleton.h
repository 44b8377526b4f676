#pragma once
// One posed instance of a SkeletonData: bones with local values that animations and game code set,
// world transforms computed from them, slots that show attachments from the chosen skin, and the
// regions to draw in draw order. A frame goes: AnimationState::Apply, then any game changes to local
// values, then UpdateWorldTransform, then reading bones and drawing.

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace engine {

/// A bone of a skeleton instance. The local values are public: animations write them, and so may game
/// code after the animation is applied. A bone can follow an outside transform instead of its parent:
/// it then takes that world position and rotation, and its children follow it.
class Bone {
 public:
  Bone(const BoneData& data, Bone* parent);

  const BoneData& Data() const { return *data; }
  const std::string& Name() const { return data->name; }
  int Index() const { return data->index; }
  Bone* Parent() const { return parent; }

  void SetToSetupPose();

  /// Skeleton space to world: columns are the bone's x axis, y axis and origin. Valid after
  /// Skeleton::UpdateWorldTransform.
  const glm::mat3& WorldMatrix() const { return world; }
  glm::vec2 WorldPosition() const { return glm::vec2(world[2]); }
  /// Direction of the bone's x axis, degrees in [0, 360).
  float WorldRotation() const;
  /// Lengths of the bone's axes in world units per local unit.
  glm::vec2 WorldScale() const;
  /// True when the bone's axes are mirrored (an odd number of flips above it).
  bool IsMirrored() const;
  glm::vec2 LocalToWorld(glm::vec2 local) const;
  glm::vec2 WorldToLocal(glm::vec2 worldPoint) const;

  /// From now on the bone sits at this world position with this world rotation (degrees), whatever
  /// its parent and local values say; its scale and mirroring still come from them.
  void FollowWorld(glm::vec2 worldPosition, float worldRotation);
  /// As FollowWorld, but only the rotation is taken from outside (aiming a barrel).
  void FollowWorldRotation(float worldRotation);
  void StopFollowing();
  bool IsFollowing() const { return followPosition || followRotation; }

  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;  // degrees
  float scaleX = 1.0f;
  float scaleY = 1.0f;

 private:
  friend class Skeleton;
  void UpdateWorld(const glm::mat3& parentWorld);

  const BoneData* data;
  Bone* parent;
  glm::mat3 world{1.0f};
  bool followPosition = false;
  bool followRotation = false;
  glm::vec2 followedPosition{0.0f};
  float followedRotation = 0.0f;
};

/// A slot of a skeleton instance: its colour and the attachment it shows now.
class Slot {
 public:
  Slot(const SlotData& data, Bone& bone);

  const SlotData& Data() const { return *data; }
  const std::string& Name() const { return data->name; }
  int Index() const { return data->index; }
  Bone& GetBone() const { return *bone; }
  /// What the slot shows, from the skeleton's skin or the default skin; null for nothing.
  const Attachment* GetAttachment() const { return attachment; }
  /// The attachment name the slot asks for, even when the current skin has no such attachment.
  std::string_view AttachmentName() const { return attachmentName ? std::string_view(*attachmentName) : ""; }

  glm::vec4 color{1.0f};

 private:
  friend class Skeleton;
  const SlotData* data;
  Bone* bone;
  const std::string* attachmentName = nullptr;  // owned by the skeleton data
  const Attachment* attachment = nullptr;
};

/// One region to draw, in world space.
struct SkeletonDraw {
  int slot = 0;
  std::string_view sprite;
  std::array<glm::vec2, 4> corners{};  // bottom-left, bottom-right, top-right, top-left of the sprite image
  glm::vec4 color{1.0f};               // slot colour times skeleton colour
  SlotBlend blend = SlotBlend::Normal;
};

/// A point attachment in world space.
struct SkeletonPoint {
  glm::vec2 position{0.0f};
  float rotation = 0.0f;  // degrees in [0, 360)
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(Skeleton&&) = default;
  Skeleton& operator=(Skeleton&&) = default;
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& Data() const { return *data; }
  const std::shared_ptr<const SkeletonData>& SharedData() const { return data; }

  std::vector<Bone>& Bones() { return bones; }
  const std::vector<Bone>& Bones() const { return bones; }
  std::vector<Slot>& Slots() { return slots; }
  const std::vector<Slot>& Slots() const { return slots; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  /// Slot indices back to front. Animations with draw-order keys rewrite it; game code may too, as long
  /// as it stays a permutation.
  std::vector<int>& DrawOrder() { return drawOrder; }
  const std::vector<int>& DrawOrder() const { return drawOrder; }

  /// Chooses the skin by name; slots keep their attachment names and look them up again. An empty name
  /// leaves only the default skin. False (and no change) for an unknown skin.
  bool SetSkin(std::string_view skinName);
  const SkinData* Skin() const { return skin; }
  /// The attachment of this name for the slot, in the skin or else the default skin.
  const Attachment* FindAttachment(int slot, std::string_view attachmentName) const;
  /// Shows this attachment in the slot; an empty name shows nothing. False when the slot or an
  /// attachment of that name (in any skin) does not exist.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
  bool SetAttachment(int slot, std::string_view attachmentName);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  /// Colours, attachments and draw order.
  void SetSlotsToSetupPose();

  /// Where skeleton space sits in the world (the owner's transform); identity by default.
  void SetTransform(const glm::mat3& skeletonToWorld) { transform = skeletonToWorld; }
  const glm::mat3& Transform() const { return transform; }
  /// Mirrors the skeleton about its own vertical axis (x = 0 in skeleton space).
  void SetFlipX(bool flip) { flipX = flip; }
  bool FlipX() const { return flipX; }
  /// Multiplies every slot colour when drawing.
  glm::vec4 color{1.0f};

  void UpdateWorldTransform();

  /// Appends the visible regions in draw order.
  void CollectDraws(std::vector<SkeletonDraw>& out) const;
  /// A point attachment of this slot (from the skin or the default skin) in world space; none when
  /// the slot or the point does not exist.
  std::optional<SkeletonPoint> FindPoint(std::string_view slotName, std::string_view pointName) const;

 private:
  void ShowAttachment(Slot& slot, const std::string* name);
  const std::string* FindAttachmentName(int slot, std::string_view attachmentName) const;

  std::shared_ptr<const SkeletonData> data;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<int> drawOrder;
  const SkinData* skin = nullptr;
  glm::mat3 transform{1.0f};
  bool flipX = false;

  friend class AnimationState;
};

}  // namespace engine
