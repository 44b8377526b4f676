#pragma once
// The shared, read-only description of a cut-out skeleton: its bones, slots, skins and animations, as a
// skeleton file gives them (see docs/skeletons.md). One SkeletonData serves every Skeleton instance and
// AnimationState of that kind; loading checks every name, so instances never meet a dangling reference.
// Units are world units, seconds and degrees (counter-clockwise, y up).

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"

namespace engine {

struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // always an earlier bone, or -1 for a root
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;  // degrees
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float length = 0.0f;  // for tools and debug drawing; the pose does not use it
};

enum class SlotBlend { Normal, Additive };

struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty for none
  glm::vec4 color{1.0f};
  SlotBlend blend = SlotBlend::Normal;
  int order = 0;  // setup draw order: lower first, ties in file order
};

enum class AttachmentType { Region, Point };

/// What a slot shows. A region is a sprite placed on its bone; a point marks a place and a direction
/// (a muzzle) and draws nothing.
struct Attachment {
  AttachmentType type = AttachmentType::Region;
  std::string name;
  std::string sprite;  // region only; resolved by the renderer
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float width = 0.0f;  // world units, region only
  float height = 0.0f;
  /// Region corners in the bone's space: bottom-left, bottom-right, top-right, top-left of the sprite.
  std::array<glm::vec2, 4> corners{};
};

/// A set of attachments by slot and name. Skeletons look attachments up in their skin, then in the
/// default skin.
struct SkinData {
  std::string name;
  std::vector<std::vector<Attachment>> slots;  // by slot index

  const Attachment* Find(int slot, std::string_view attachment) const;
};

/// How a key gets to the next one: eased (Linear by default) or held until the next key's time.
struct KeyCurve {
  bool stepped = false;
  EaseKind ease = EaseKind::Linear;
};

struct FloatKey {
  float time = 0.0f;
  float value = 0.0f;
  KeyCurve curve;
};

struct Vec2Key {
  float time = 0.0f;
  glm::vec2 value{0.0f};
  KeyCurve curve;
};

struct ColorKey {
  float time = 0.0f;
  glm::vec4 value{1.0f};
  KeyCurve curve;
};

struct AttachmentKey {
  float time = 0.0f;
  std::string name;  // empty shows nothing
};

struct DrawOrderKey {
  float time = 0.0f;
  std::vector<int> order;  // slot indices back to front; empty means the setup order
};

/// A named moment in an animation, with an optional payload.
struct AnimationEvent {
  float time = 0.0f;
  std::string name;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

/// Keys of one bone. Rotation is added to the setup rotation, translation to the setup position, and
/// scale multiplies the setup scale, so one animation fits rigs with other proportions.
struct BoneTimeline {
  int bone = 0;
  std::vector<FloatKey> rotate;
  std::vector<Vec2Key> translate;
  std::vector<Vec2Key> scale;
};

/// Keys of one slot: which attachment it shows, and its colour (which replaces the setup colour).
struct SlotTimeline {
  int slot = 0;
  std::vector<AttachmentKey> attachment;
  std::vector<ColorKey> color;
};

struct AnimationData {
  std::string name;
  float duration = 0.0f;  // seconds; every key lies in [0, duration]
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  std::vector<DrawOrderKey> drawOrder;
  std::vector<AnimationEvent> events;  // in time order
};

struct SkeletonData {
  std::string name;             // the source it was loaded from, for messages
  std::vector<BoneData> bones;  // parents before children
  std::vector<SlotData> slots;
  std::vector<int> drawOrder;  // setup draw order: slot indices back to front
  std::vector<SkinData> skins;
  int defaultSkin = -1;  // the skin named "default", if any
  std::vector<AnimationData> animations;

  const BoneData* FindBone(std::string_view boneName) const;
  const SlotData* FindSlot(std::string_view slotName) const;
  const SkinData* FindSkin(std::string_view skinName) const;
  const AnimationData* FindAnimation(std::string_view animationName) const;
  const SkinData* DefaultSkin() const;

  /// Fills the name indices; the loader calls it, and so must anyone who builds data by hand.
  void Index();

 private:
  std::map<std::string, int, std::less<>> boneIndex;
  std::map<std::string, int, std::less<>> slotIndex;
  std::map<std::string, int, std::less<>> animationIndex;
};

/// The corners of a region of this size and placement, in its bone's space.
std::array<glm::vec2, 4> RegionCorners(const Attachment& region);

}  // namespace engine
